#include "html_stream_converter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "analysis/char_classes.h"
#include "analysis/entities/html_entities.h"
#include "html_markup.h"

namespace vorlane {

namespace {

using namespace html;

// What the folding rules tell apart among the bytes outside a tag. Markup ('<' and '&') ends
// the plain run; as the character before another it counts as Other.
enum Kind : std::uint8_t { Other, Space, CarriageReturn, LineFeed, GreaterThan, Markup, KindCount };

struct OutsideByte {
    Kind kind;
    char emitted; // what the byte becomes when it is emitted: a CR becomes a space
};

constexpr std::array<OutsideByte, 256> makeOutsideBytes()
{
    std::array<OutsideByte, 256> bytes{};
    for (int c = 0; c < 256; ++c)
        bytes[c] = {Other, static_cast<char>(c)};
    bytes[' '] = {Space, ' '};
    bytes['\r'] = {CarriageReturn, ' '};
    bytes['\n'] = {LineFeed, '\n'};
    bytes['>'] = {GreaterThan, '>'};
    bytes['<'] = {Markup, '<'};
    bytes['&'] = {Markup, '&'};
    return bytes;
}
constexpr auto OutsideBytes = makeOutsideBytes();

// Whether a byte is emitted, by the kinds of the input byte before it and of itself: an LF
// never; a space unless after a space, CR or LF; a CR (as a space) unless after a CR, LF or
// '>'; anything else always.
constexpr std::array<std::uint8_t, KindCount * KindCount> makeEmits()
{
    std::array<std::uint8_t, KindCount * KindCount> emits{};
    for (int before = 0; before < KindCount; ++before) {
        const bool afterBreak = before == CarriageReturn || before == LineFeed;
        for (int kind = 0; kind < KindCount; ++kind) {
            bool emitted = true;
            if (kind == LineFeed)
                emitted = false;
            else if (kind == Space)
                emitted = !(afterBreak || before == Space);
            else if (kind == CarriageReturn)
                emitted = !(afterBreak || before == GreaterThan);
            emits[before * KindCount + kind] = emitted ? 1 : 0;
        }
    }
    return emits;
}
constexpr auto Emits = makeEmits();

// How many bytes at the start of a block of `PlainBlock` bytes at `text`, after `previous`,
// pass to the output as they are: up to the first markup, line break (any byte below 14 is
// left to the byte-wise rules) or space after a space, CR or LF.
#if defined(__SSE2__)
// Two vectors a block: prose stops a block only at its line ends, so the longer block halves
// the steps through a line.
constexpr std::size_t PlainBlock = 32;

// The bytes of one vector that stop a block whatever comes before them (bit i for byte i), and
// its spaces in `spaces`.
unsigned vectorStops(const char* text, unsigned& spaces)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    const __m128i below14 = _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(13)), bytes);
    const __m128i markup
        = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('<')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('&')));
    spaces = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '))));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(below14, markup)));
}

std::size_t plainPrefix(const char* text, char previous)
{
    unsigned lowSpaces = 0;
    unsigned highSpaces = 0;
    const unsigned low = vectorStops(text, lowSpaces);
    const unsigned high = vectorStops(text + 16, highSpaces);
    const std::uint64_t spaces = lowSpaces | (std::uint64_t{highSpaces} << 16);
    const bool afterBlank = previous == ' ' || previous == '\r' || previous == '\n';
    const std::uint64_t stops = low | (std::uint64_t{high} << 16) | (spaces & ((spaces << 1) | (afterBlank ? 1u : 0u)));
    return static_cast<std::size_t>(std::countr_zero(stops | (std::uint64_t{1} << PlainBlock)));
}
#else
constexpr std::size_t PlainBlock = 8;

constexpr std::uint64_t Ones = 0x0101010101010101ULL;
constexpr std::uint64_t HighBits = 0x8080808080808080ULL;
constexpr std::uint64_t LowBits = ~HighBits;

// The high bit of each byte of `word` that is zero, and of no other.
constexpr std::uint64_t zeroBytes(std::uint64_t word)
{
    return ~(((word & LowBits) + LowBits) | word | LowBits);
}

std::size_t plainPrefix(const char* text, char previous)
{
    std::uint64_t word = 0;
    std::memcpy(&word, text, sizeof word);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word); // the first byte in the lowest bits, as below assumes
    // A borrow can flag bytes after a byte below 14, never before it: the first stop is exact.
    const std::uint64_t below14 = (word - 14 * Ones) & ~word & HighBits;
    const std::uint64_t markup = zeroBytes(word ^ ('<' * Ones)) | zeroBytes(word ^ ('&' * Ones));
    const std::uint64_t spaces = zeroBytes(word ^ (' ' * Ones));
    const bool afterBlank = previous == ' ' || previous == '\r' || previous == '\n';
    const std::uint64_t stops = below14 | markup | (spaces & ((spaces << 8) | (afterBlank ? 0x80u : 0u)));
    return stops == 0 ? PlainBlock : static_cast<std::size_t>(std::countr_zero(stops)) / 8;
}
#endif

// Inside a tag only '<' (a new look-ahead) and '>' (the end of the tag) matter.
constexpr ByteTable TagBoundaries = makeByteTable("<>");

// One call's pass over its text, step by step as htmlToText goes, writing to `out`, which has
// room for the largest growth of the text and one block more.
class Pass {
public:
    Pass(std::string_view text, bool atEnd, char* out, bool inTag, char previous)
        : m_in(text.data()), m_end(text.size()), m_atEnd(atEnd), m_out(out), m_inTag(inTag), m_previous(previous)
    {
    }

    // Returns how many characters were taken.
    std::size_t run()
    {
        while (m_read < m_end) {
            if (m_inTag) {
                if (!skipInsideTag())
                    break;
            } else {
                copyText();
                if (m_read < m_end && !convertMarkup())
                    break;
            }
        }
        return std::min(m_read, m_end);
    }

    std::size_t written() const { return m_written; }
    bool inTag() const { return m_inTag; }
    char previous() const { return m_previous; }

private:
    // Moves past `length` characters; the last of them is what the next step sees as the
    // character before it. A look-ahead at the end of the body may move past its end.
    void consume(std::size_t length)
    {
        m_read += length;
        if (m_read <= m_end)
            m_previous = m_in[m_read - 1];
    }

    void emit(std::string_view piece)
    {
        if (piece.empty())
            return; // an ordinary tag: its empty view may have no data to copy from
        std::memcpy(m_out + m_written, piece.data(), piece.size());
        m_written += piece.size();
    }

    // Whether the look-ahead at the current character can be taken now: it needs `lookAhead`
    // characters, or the end of the body.
    bool canLookAhead(std::size_t lookAhead) const { return m_atEnd || m_end - m_read >= lookAhead; }

    std::size_t window(std::size_t lookAhead) const { return std::min(lookAhead, m_end - m_read); }

    // The first `c` among the `length` characters from the current one, or nullptr. The windows
    // are a dozen characters at most: a loop costs less than a call.
    const char* findInWindow(char c, std::size_t length) const
    {
        const char* at = m_in + m_read;
        for (const char* end = at + length; at < end; ++at) {
            if (*at == c)
                return at;
        }
        return nullptr;
    }

    // The characters outside tags up to the next '&' or '<'. Runs of bytes that pass as they
    // are go in blocks; a byte the folding rules act on goes alone, without a branch on the
    // rules: it is written and the output advances when it is emitted.
    void copyText()
    {
        const char* in = m_in;
        char* out = m_out;
        std::size_t read = m_read;
        std::size_t written = m_written;
        const std::size_t end = m_end;
        char previous = m_previous;
        while (read < end) {
            if (read + PlainBlock <= end) {
                const std::size_t plain = plainPrefix(in + read, previous);
                std::memcpy(out + written, in + read, PlainBlock);
                read += plain;
                written += plain;
                if (plain == PlainBlock) {
                    previous = in[read - 1];
                    continue;
                }
                if (plain > 0)
                    previous = in[read - 1];
            }
            // The byte that stopped the block, and the blanks and control bytes right after it
            // (the line break and indentation that follow a line's end, as a rule): a block
            // would stop at each of them again.
            bool markup = false;
            do {
                const OutsideByte byte = OutsideBytes[static_cast<unsigned char>(in[read])];
                if (byte.kind == Markup) {
                    markup = true;
                    break;
                }
                out[written] = byte.emitted;
                written += Emits[OutsideBytes[static_cast<unsigned char>(previous)].kind * KindCount + byte.kind];
                previous = in[read];
                ++read;
            } while (read < end && static_cast<unsigned char>(in[read]) <= ' ');
            if (markup)
                break;
        }
        m_read = read;
        m_written = written;
        m_previous = previous;
    }

    bool convertMarkup() { return m_in[m_read] == '&' ? convertEntity() : startTag(); }

    bool skipInsideTag()
    {
        std::size_t p = m_read;
        while (p < m_end && !inTable(TagBoundaries, m_in[p]))
            ++p;
        if (p > m_read) {
            m_read = p;
            m_previous = m_in[p - 1];
        }
        if (p == m_end)
            return true;
        if (m_in[p] == '>') {
            m_inTag = false;
            consume(1);
            return true;
        }
        return startTag();
    }

    bool startTag()
    {
        if (!canLookAhead(TagLookAhead))
            return false;
        const char* close = findInWindow('>', window(TagLookAhead));
        if (close == nullptr) {
            // No '>' close enough: the look-ahead is passed over whole, still inside the tag.
            m_inTag = true;
            consume(TagLookAhead);
            return true;
        }
        const std::size_t length = static_cast<std::size_t>(close - (m_in + m_read)) + 1;
        char buffer[TagLookAhead];
        const std::string_view breaks = lineBreaksOf(lowerCopy(m_in + m_read, length, buffer));
        // Whether or not it breaks the line, a tag that closes within the look-ahead ends here.
        m_inTag = false;
        consume(length);
        emit(breaks);
        return true;
    }

    bool convertEntity()
    {
        if (!canLookAhead(EntityLookAhead))
            return false;
        const char* semicolon = findInWindow(';', window(EntityLookAhead));
        if (semicolon == nullptr) {
            consume(1);
            emit("&");
            return true;
        }
        std::size_t length = static_cast<std::size_t>(semicolon - (m_in + m_read)) + 1;
        char buffer[EntityLookAhead];
        const std::string_view candidate = lowerCopy(m_in + m_read, length, buffer);
        const entities::HtmlReaderEntity* entity = entities::htmlReaderEntityOf(candidate);
        if (entity == nullptr) {
            // Copied as written, whatever lies between the '&' and the ';'.
            emit(std::string_view(m_in + m_read, length));
            consume(length);
            return true;
        }
        // The hyphen lies within the look-ahead, so it has been seen unless the body ends.
        if (candidate == DashSwallowingHyphen && m_read + length < m_end && m_in[m_read + length] == '-')
            ++length;
        consume(length);
        emit(entity->to);
        return true;
    }

    const char* m_in;
    std::size_t m_read = 0;
    const std::size_t m_end;
    const bool m_atEnd;
    char* m_out;
    std::size_t m_written = 0;
    bool m_inTag;
    char m_previous;
};

} // namespace

HtmlStreamConverter::Result HtmlStreamConverter::convert(std::string_view text)
{
    return run(text, false);
}

std::string_view HtmlStreamConverter::finish(std::string_view text)
{
    return run(text, true).converted;
}

HtmlStreamConverter::Result HtmlStreamConverter::run(std::string_view text, bool atEnd)
{
    // Room for the largest growth, and for the block that copyText() writes ahead.
    const std::size_t room = text.size() / MaxGrowthDenominator * MaxGrowthNumerator + MaxGrowthNumerator + PlainBlock;
    if (m_output.size() < room)
        m_output.resize(room);
    Pass pass(text, atEnd, m_output.data(), m_inTag, m_previous);
    const std::size_t taken = pass.run();
    m_inTag = pass.inTag();
    m_previous = pass.previous();
    return {taken, std::string_view(m_output.data(), pass.written())};
}

} // namespace vorlane
