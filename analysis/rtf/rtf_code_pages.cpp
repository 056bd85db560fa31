#include "rtf_code_pages.h"

#include <cerrno>

#include "analysis/extraction/symbol_font.h"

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
constexpr CodePageName KnownCodePages[] = {{437, "CP437"}, {737, "CP737"}, {775, "CP775"}, {850, "CP850"},
    {852, "CP852"}, {855, "CP855"}, {857, "CP857"}, {858, "CP858"}, {860, "CP860"}, {861, "CP861"}, {862, "CP862"},
    {863, "CP863"}, {864, "CP864"}, {865, "CP865"}, {866, "CP866"}, {869, "CP869"}, {874, "CP874"}, {932, "CP932"},
    {936, "CP936"}, {949, "CP949"}, {950, "CP950"}, {1250, "CP1250"}, {1251, "CP1251"}, {1252, "CP1252"},
    {1253, "CP1253"}, {1254, "CP1254"}, {1255, "CP1255"}, {1256, "CP1256"}, {1257, "CP1257"}, {1258, "CP1258"},
    {1361, "CP1361"}, {10000, "MACINTOSH"}, {10007, "MACCYRILLIC"}, {10029, "MAC-CENTRALEUROPE"}, {10079, "MAC-IS"},
    {20866, "KOI8-R"}, {20932, "EUC-JP"}, {21866, "KOI8-U"}, {28591, "ISO-8859-1"}, {28592, "ISO-8859-2"},
    {28593, "ISO-8859-3"}, {28594, "ISO-8859-4"}, {28595, "ISO-8859-5"}, {28596, "ISO-8859-6"}, {28597, "ISO-8859-7"},
    {28598, "ISO-8859-8"}, {28599, "ISO-8859-9"}, {28603, "ISO-8859-13"}, {28605, "ISO-8859-15"}, {51932, "EUC-JP"},
    {51949, "EUC-KR"}, {65001, "UTF-8"}};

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

// The characters of UCS-4LE bytes written by iconv, appended as UTF-8. Characters no Unicode
// text may hold (surrogates, numbers past U+10FFFF, which lax decoders let through) become
// U+FFFD; NUL is dropped.
void appendUcs4(const unsigned char* ucs4, std::size_t characters, std::string& out)
{
    for (std::size_t i = 0; i < characters; ++i, ucs4 += 4) {
        const char32_t character = static_cast<char32_t>(ucs4[0]) | static_cast<char32_t>(ucs4[1]) << 8
            | static_cast<char32_t>(ucs4[2]) << 16 | static_cast<char32_t>(ucs4[3]) << 24;
        if (character == 0)
            continue;
        const bool valid = character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
        appendUtf8(out, valid ? character : ReplacementCharacter);
    }
}

} // namespace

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
        page->setCharacter(
            static_cast<unsigned char>(byte), extraction::symbolFontCharacter(static_cast<unsigned char>(byte)));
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
    const iconv_t converter = ::iconv_open("UCS-4LE", iconvName);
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
        unsigned char out[16];
        char* outPtr = reinterpret_cast<char*>(out);
        std::size_t outLeft = sizeof out;
        ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
        const std::size_t result = ::iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
        const int error = errno;
        // Some converters (Windows-1258) hold a character back in case a combining mark follows.
        ::iconv(converter, nullptr, nullptr, &outPtr, &outLeft);
        const auto index = static_cast<unsigned char>(byte);
        std::string utf8;
        if (result != static_cast<std::size_t>(-1) && sizeof out - outLeft == 4)
            appendUcs4(out, 1, utf8);
        if (result == static_cast<std::size_t>(-1) && error == EINVAL) {
            page->m_leadBytes[index] = true;
            page->m_kind = Kind::MultiByte;
            page->setCharacter(index, ReplacementCharacter);
        } else if (utf8.empty() || utf8.size() > 3) {
            page->setCharacter(index, ReplacementCharacter);
        } else {
            auto& entry = page->m_utf8[index];
            utf8.copy(entry.data(), utf8.size());
            entry[3] = static_cast<char>(utf8.size());
        }
    }
    ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
    return page;
}

void CodePage::convert(std::string_view bytes, std::string& out)
{
    char* inPtr = const_cast<char*>(bytes.data()); // iconv's signature; the input is not written
    std::size_t inLeft = bytes.size();
    // No page taken here makes more than one character of a byte; a few more make room for
    // a character held back until the end.
    m_ucs4.resize(4 * (inLeft + 4));
    ::iconv(m_converter, nullptr, nullptr, nullptr, nullptr);
    for (;;) {
        char* outStart = reinterpret_cast<char*>(m_ucs4.data());
        char* outPtr = outStart;
        std::size_t outLeft = m_ucs4.size();
        const std::size_t result = ::iconv(m_converter, &inPtr, &inLeft, &outPtr, &outLeft);
        const int error = errno;
        if (result != static_cast<std::size_t>(-1))
            ::iconv(m_converter, nullptr, nullptr, &outPtr, &outLeft);
        appendUcs4(m_ucs4.data(), static_cast<std::size_t>(outPtr - outStart) / 4, out);
        if (result != static_cast<std::size_t>(-1))
            return;
        if (error == E2BIG)
            continue; // what was written is taken; the rest follows in the next round
        // EILSEQ: a byte that starts no character of this page; EINVAL: a character cut off
        // at the end of the run. Either way the reader sees one replacement character.
        appendUtf8(out, ReplacementCharacter);
        ::iconv(m_converter, nullptr, nullptr, nullptr, nullptr);
        if (error != EILSEQ)
            return;
        ++inPtr;
        --inLeft;
    }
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
    case 77:
        return 10000; // Mac Roman
    case 128:
        return 932; // Shift-JIS
    case 129:
        return 949; // Hangul
    case 130:
        return 1361; // Johab
    case 134:
        return 936; // GB2312 / GBK
    case 136:
        return 950; // Big5
    case 161:
        return 1253; // Greek
    case 162:
        return 1254; // Turkish
    case 163:
        return 1258; // Vietnamese
    case 177:
        return 1255; // Hebrew
    case 178:
        return 1256; // Arabic
    case 186:
        return 1257; // Baltic
    case 204:
        return 1251; // Cyrillic
    case 222:
        return 874; // Thai
    case 238:
        return 1250; // Central European
    case 254:
        return 437; // PC 437
    case 255:
        return 437; // OEM
    default:
        return 0; // 0 ANSI and 1 default: the document's code page
    }
}

} // namespace vorlane::rtf
