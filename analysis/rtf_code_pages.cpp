#include "rtf_code_pages.h"

#include <algorithm>
#include <cerrno>

#include "rtf_symbol_font.h"

namespace vorlane::rtf {

namespace {

const iconv_t NoConverter = reinterpret_cast<iconv_t>(-1);

// Windows code page numbers and glibc's names for them. Only code pages in which every byte
// below 0x80 is ASCII (apart from trail bytes) are taken: the reader passes ASCII straight
// through and relies on it. UTF-16, UTF-7, ISO-2022 and GB18030 are therefore left out.
struct CodePageName {
    int number;
    const char* iconvName;
};
constexpr CodePageName KnownCodePages[] = {
    {437, "CP437"},       {737, "CP737"},         {775, "CP775"},       {850, "CP850"},
    {852, "CP852"},       {855, "CP855"},         {857, "CP857"},       {858, "CP858"},
    {860, "CP860"},       {861, "CP861"},         {862, "CP862"},       {863, "CP863"},
    {864, "CP864"},       {865, "CP865"},         {866, "CP866"},       {869, "CP869"},
    {874, "CP874"},       {932, "CP932"},         {936, "CP936"},       {949, "CP949"},
    {950, "CP950"},       {1250, "CP1250"},       {1251, "CP1251"},     {1252, "CP1252"},
    {1253, "CP1253"},     {1254, "CP1254"},       {1255, "CP1255"},     {1256, "CP1256"},
    {1257, "CP1257"},     {1258, "CP1258"},       {1361, "CP1361"},     {10000, "MACINTOSH"},
    {10007, "MACCYRILLIC"}, {10029, "MAC-CENTRALEUROPE"}, {10079, "MAC-IS"}, {20866, "KOI8-R"},
    {20932, "EUC-JP"},    {21866, "KOI8-U"},      {28591, "ISO-8859-1"}, {28592, "ISO-8859-2"},
    {28593, "ISO-8859-3"}, {28594, "ISO-8859-4"}, {28595, "ISO-8859-5"}, {28596, "ISO-8859-6"},
    {28597, "ISO-8859-7"}, {28598, "ISO-8859-8"}, {28599, "ISO-8859-9"}, {28603, "ISO-8859-13"},
    {28605, "ISO-8859-15"}, {51932, "EUC-JP"},    {51949, "EUC-KR"},    {65001, "UTF-8"},
};

const char* iconvNameOf(int number)
{
    for (const CodePageName& known : KnownCodePages) {
        if (known.number == number)
            return known.iconvName;
    }
    return nullptr;
}

// Cache keys beside the code page numbers, which are all positive.
constexpr int SymbolFontKey = -1;
constexpr int PrivateUseFontKey = -2;
constexpr int Latin1Key = -3;
constexpr int DefaultCodePage = 1252;

} // namespace

void appendUtf8(std::string& out, char32_t character)
{
    char bytes[4];
    std::size_t length = 0;
    if (character < 0x80) {
        bytes[length++] = static_cast<char>(character);
    } else if (character < 0x800) {
        bytes[length++] = static_cast<char>(0xC0 | (character >> 6));
        bytes[length++] = static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        bytes[length++] = static_cast<char>(0xE0 | (character >> 12));
        bytes[length++] = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        bytes[length++] = static_cast<char>(0x80 | (character & 0x3F));
    } else {
        bytes[length++] = static_cast<char>(0xF0 | (character >> 18));
        bytes[length++] = static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        bytes[length++] = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        bytes[length++] = static_cast<char>(0x80 | (character & 0x3F));
    }
    out.append(bytes, length);
}

CodePage::~CodePage()
{
    if (m_converter != NoConverter)
        ::iconv_close(m_converter);
}

void CodePage::setCharacter(unsigned char byte, char32_t character)
{
    // Table entries are BMP characters: three UTF-8 bytes at most.
    std::string utf8;
    appendUtf8(utf8, character < 0x10000 ? character : ReplacementCharacter);
    auto& entry = m_utf8[byte];
    utf8.copy(entry.data(), utf8.size());
    entry[3] = static_cast<char>(utf8.size());
}

std::unique_ptr<CodePage> CodePage::symbolFont()
{
    std::unique_ptr<CodePage> page(new CodePage(Kind::Symbol));
    for (int byte = 0; byte < 256; ++byte)
        page->setCharacter(static_cast<unsigned char>(byte), symbolFontCharacter(static_cast<unsigned char>(byte)));
    return page;
}

std::unique_ptr<CodePage> CodePage::privateUseFont()
{
    std::unique_ptr<CodePage> page(new CodePage(Kind::PrivateUse));
    for (int byte = 0; byte < 256; ++byte)
        page->setCharacter(static_cast<unsigned char>(byte), 0xF000 + static_cast<char32_t>(byte));
    return page;
}

std::unique_ptr<CodePage> CodePage::latin1()
{
    std::unique_ptr<CodePage> page(new CodePage(Kind::SingleByte));
    for (int byte = 0; byte < 256; ++byte)
        page->setCharacter(static_cast<unsigned char>(byte), static_cast<char32_t>(byte));
    return page;
}

std::unique_ptr<CodePage> CodePage::open(const char* iconvName)
{
    const iconv_t converter = ::iconv_open("UTF-8", iconvName);
    if (converter == NoConverter)
        return nullptr;
    std::unique_ptr<CodePage> page(new CodePage(Kind::SingleByte));
    page->m_converter = converter;
    for (int byte = 0; byte < 0x80; ++byte)
        page->setCharacter(static_cast<unsigned char>(byte), static_cast<char32_t>(byte));

    // Each upper byte alone: a character, a byte the page does not define, or the start of a
    // longer sequence. One start byte makes the page a multi-byte one.
    for (int byte = 0x80; byte < 0x100; ++byte) {
        char in = static_cast<char>(byte);
        char* inPtr = &in;
        std::size_t inLeft = 1;
        char out[16];
        char* outPtr = out;
        std::size_t outLeft = sizeof out;
        ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
        const std::size_t result = ::iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
        const int error = errno;
        // Some converters (Windows-1258) hold a character back in case a combining mark follows.
        ::iconv(converter, nullptr, nullptr, &outPtr, &outLeft);
        const auto index = static_cast<unsigned char>(byte);
        if (result == static_cast<std::size_t>(-1) && error == EINVAL) {
            page->m_leadBytes[index] = true;
            page->m_kind = Kind::MultiByte;
            page->setCharacter(index, ReplacementCharacter);
        } else if (result == static_cast<std::size_t>(-1) || outPtr == out || outPtr - out > 3) {
            page->setCharacter(index, ReplacementCharacter);
        } else {
            auto& entry = page->m_utf8[index];
            std::copy(out, outPtr, entry.data());
            entry[3] = static_cast<char>(outPtr - out);
        }
    }
    ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
    return page;
}

void CodePage::convert(std::string_view bytes, std::string& out)
{
    char* inPtr = const_cast<char*>(bytes.data()); // iconv's signature; the input is not written
    std::size_t inLeft = bytes.size();
    std::size_t used = out.size();
    // Four UTF-8 bytes per input byte cover every character (and a U+FFFD per bad byte);
    // more room is made if a converter ever asks for it.
    out.resize(used + inLeft * 4 + 16);
    ::iconv(m_converter, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        char* outPtr = out.data() + used;
        std::size_t outLeft = out.size() - used;
        const std::size_t result = ::iconv(m_converter, &inPtr, &inLeft, &outPtr, &outLeft);
        const int error = errno;
        used = static_cast<std::size_t>(outPtr - out.data());
        if (result != static_cast<std::size_t>(-1))
            break;
        if (error == E2BIG) {
            out.resize(out.size() + inLeft * 4 + 16);
            continue;
        }
        // EILSEQ: a byte that starts no character of this page; EINVAL: a character cut off
        // at the end of the run. Either way the reader sees one replacement character.
        if (out.size() - used < 4)
            out.resize(used + 16);
        constexpr char Replacement[] = "\xEF\xBF\xBD";
        std::copy(Replacement, Replacement + 3, out.data() + used);
        used += 3;
        ::iconv(m_converter, nullptr, nullptr, nullptr, nullptr);
        if (error != EILSEQ)
            break;
        ++inPtr;
        --inLeft;
    }
    // Some converters hold the last character back in case a combining mark follows.
    if (out.size() - used < 16)
        out.resize(used + 16);
    char* outPtr = out.data() + used;
    std::size_t outLeft = out.size() - used;
    ::iconv(m_converter, nullptr, nullptr, &outPtr, &outLeft);
    out.resize(static_cast<std::size_t>(outPtr - out.data()));
}

CodePage* CodePages::cached(int key, std::unique_ptr<CodePage> (*make)())
{
    for (auto& [openKey, page] : m_open) {
        if (openKey == key)
            return page.get();
    }
    m_open.emplace_back(key, make());
    return m_open.back().second.get();
}

CodePage* CodePages::tryNumber(int number)
{
    if (number <= 0)
        return nullptr;
    for (auto& [openKey, page] : m_open) {
        if (openKey == number)
            return page.get(); // null when glibc could not open it before
    }
    const char* name = iconvNameOf(number);
    if (name == nullptr)
        return nullptr;
    m_open.emplace_back(number, CodePage::open(name));
    return m_open.back().second.get();
}

CodePage& CodePages::byNumber(int number)
{
    if (CodePage* page = tryNumber(number))
        return *page;
    if (CodePage* page = tryNumber(DefaultCodePage))
        return *page;
    // glibc without its converters (a trimmed installation): Latin-1 agrees with Windows-1252
    // on every letter.
    return *cached(Latin1Key, &CodePage::latin1);
}

CodePage& CodePages::symbolFont()
{
    return *cached(SymbolFontKey, &CodePage::symbolFont);
}

CodePage& CodePages::privateUseFont()
{
    return *cached(PrivateUseFontKey, &CodePage::privateUseFont);
}

int codePageOfCharset(int charset)
{
    switch (charset) {
    case 77: return 10000;  // Mac Roman
    case 128: return 932;   // Shift-JIS
    case 129: return 949;   // Hangul
    case 130: return 1361;  // Johab
    case 134: return 936;   // GB2312 / GBK
    case 136: return 950;   // Big5
    case 161: return 1253;  // Greek
    case 162: return 1254;  // Turkish
    case 163: return 1258;  // Vietnamese
    case 177: return 1255;  // Hebrew
    case 178: return 1256;  // Arabic
    case 186: return 1257;  // Baltic
    case 204: return 1251;  // Cyrillic
    case 222: return 874;   // Thai
    case 238: return 1250;  // Central European
    case 254: return 437;   // PC 437
    case 255: return 437;   // OEM
    default: return 0;      // 0 ANSI and 1 default: the document's code page
    }
}

} // namespace vorlane::rtf
