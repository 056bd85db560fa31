/*
 * Packs a draft's sentences into one byte string and reads such a string back. Writer and reader
 * share no table of fields, so packSentences() and unpackSentences() must name the same fields in
 * the same order. Each offset is stored as the distance from the previous sentence's end, so both
 * sides carry a running previousEnd and a sentence can be decoded only after the ones before it.
 * Reading goes through a bounds-checked cursor, and input that does not fit gives no list at all
 * rather than a partial one.
 */
#include "sentence_list.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace vorlane::history {

namespace {

// Writes 7 bits a byte, the high bit meaning that more follow: 300 becomes 0xAC 0x02. Zero still
// takes one byte, which the reader's minimum size per sentence counts on.
void putNumber(std::string& out, std::uint64_t value)
{
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7f) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

// Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -3
// become 0, 1, 2, 5.
std::uint64_t zigZag(std::int64_t value)
{
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

std::int64_t unZigZag(std::uint64_t value)
{
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

// A cursor over bytes it does not own, so the blob must outlive it. m_at stays at or below the
// size, which keeps the unsigned subtractions here from wrapping.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    std::optional<std::uint64_t> number()
    {
        std::uint64_t value = 0;
        // Shifts run from 0 to 63, so at most ten bytes are read; a tenth that still announces
        // another gives none.
        for (int shift = 0; shift < 64; shift += 7) {
            if (m_at == m_bytes.size())
                return std::nullopt;
            const auto byte = static_cast<unsigned char>(m_bytes[m_at++]);
            value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if ((byte & 0x80) == 0)
                return value;
        }
        return std::nullopt;
    }

    std::optional<std::uint64_t> fixed64()
    {
        if (m_bytes.size() - m_at < 8)
            return std::nullopt;
        std::uint64_t value = 0;
        // The lowest byte was written first, so reading from the last byte down rebuilds the value
        // whatever the machine's byte order.
        for (int i = 7; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(m_bytes[m_at + static_cast<std::size_t>(i)]);
        m_at += 8;
        return value;
    }

    bool atEnd() const { return m_at == m_bytes.size(); }
    std::size_t left() const { return m_bytes.size() - m_at; }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

} // namespace

std::string packSentences(const std::vector<DraftSentence>& sentences)
{
    std::string out;
    out.reserve(4 + sentences.size() * 16);
    putNumber(out, sentences.size());
    std::uint64_t previousEnd = 0;
    for (const DraftSentence& sentence : sentences) {
        for (int i = 0; i < 8; ++i)
            out += static_cast<char>((sentence.hash >> (8 * i)) & 0xff);
        // The unsigned difference wraps when a sentence starts before the previous end, and the
        // cast makes it a small negative gap. After a sentence at 0 of length 20, one at 21 has
        // gap 1, stored as 2.
        putNumber(out, zigZag(static_cast<std::int64_t>(sentence.offset - previousEnd)));
        putNumber(out, sentence.length);
        putNumber(out, static_cast<std::uint64_t>(std::max(sentence.words, 0)));
        // Rounding to hundredths loses the rest: 8.347 is stored as 835 and comes back as 8.35.
        putNumber(out, zigZag(std::llround(sentence.grade * 100)));
        previousEnd = sentence.offset + sentence.length;
    }
    return out;
}

std::optional<std::vector<DraftSentence>> unpackSentences(std::string_view blob)
{
    Reader reader(blob);
    const auto count = reader.number();
    // Each sentence takes at least 12 bytes: a count past that is no count of this blob.
    if (!count || *count > reader.left() / 12)
        return std::nullopt;
    std::vector<DraftSentence> sentences;
    // The check above bounds this reservation by the blob's own size: with 36 bytes left, a count
    // above 3 is refused before memory is asked for.
    sentences.reserve(*count);
    std::uint64_t previousEnd = 0;
    for (std::uint64_t k = 0; k < *count; ++k) {
        const auto hash = reader.fixed64();
        const auto gap = reader.number();
        const auto length = reader.number();
        const auto words = reader.number();
        const auto grade = reader.number();
        if (!hash || !gap || !length || !words || !grade
            || *words > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        DraftSentence sentence;
        sentence.hash = *hash;
        sentence.offset = previousEnd + static_cast<std::uint64_t>(unZigZag(*gap));
        sentence.length = *length;
        sentence.words = static_cast<std::int32_t>(*words);
        sentence.grade = static_cast<double>(unZigZag(*grade)) / 100;
        previousEnd = sentence.offset + sentence.length;
        sentences.push_back(std::move(sentence));
    }
    if (!reader.atEnd())
        return std::nullopt;
    return sentences;
}

} // namespace vorlane::history
