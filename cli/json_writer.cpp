/*
 * Builds JSON in one fixed buffer and hands it to the stream whenever the next write might not
 * fit. Every write asks room() for its worst case, fills from the returned position and calls
 * commit() with the real end. A single flag tells whether the next key needs a comma, so calls
 * must come in document order: a key, then its value. What is buffered reaches the stream on
 * flush() or destruction.
 */
#include "json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "json_text.h"

namespace vorlane::cli {

namespace {

// Must hold the largest single request made of room(): half of itself in raw(), and BytesStep *
// MaxEscapedLength = 49152 bytes in bytesPiece().
constexpr std::size_t BufferSize = std::size_t{1} << 17;

// Bytes of a bytes value taken at a time: each becomes at most six bytes of JSON.
constexpr std::size_t BytesStep = 8192;
constexpr std::size_t MaxEscapedLength = 6;

// The bytes that a JSON string of raw bytes cannot carry as they are (see jsonBytes).
constexpr std::array<bool, 256> escapedBytes()
{
    std::array<bool, 256> escaped{};
    for (std::size_t c = 0; c < 256; ++c)
        escaped[c] = c < 0x20 || c == '"' || c == '\\' || c >= 0x7f;
    return escaped;
}
constexpr std::array<bool, 256> Escaped = escapedBytes();

char* putEscaped(char* out, unsigned char c)
{
    static constexpr char Hex[] = "0123456789abcdef";
    const auto pair = [&](char second) {
        out[0] = '\\';
        out[1] = second;
        return out + 2;
    };
    switch (c) {
    case '"':
        return pair('"');
    case '\\':
        return pair('\\');
    case '\b':
        return pair('b');
    case '\f':
        return pair('f');
    case '\n':
        return pair('n');
    case '\r':
        return pair('r');
    case '\t':
        return pair('t');
    default:
        break;
    }
    if (c >= 0x80) { // a raw byte stands for U+0080..U+00FF
        // Two-byte UTF-8: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
        out[0] = static_cast<char>(0xC0 | c >> 6);
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return out + 2;
    }
    std::memcpy(out, "\\u00", 4);
    out[4] = Hex[c >> 4];
    out[5] = Hex[c & 15];
    return out + 6;
}

} // namespace

// m_end is set from m_buffer, so m_buffer must stay declared before it in the class.
JsonWriter::JsonWriter(std::ostream& out)
    : m_out(out), m_buffer(std::make_unique_for_overwrite<char[]>(BufferSize)), m_end(m_buffer.get())
{
}

JsonWriter::~JsonWriter()
{
    // The stream must outlive the writer, since the last buffered bytes are written here.
    flush();
}

void JsonWriter::flush()
{
    m_out.write(m_buffer.get(), m_end - m_buffer.get());
    m_end = m_buffer.get();
}

// The size may be at most BufferSize, as a flush frees no more than that. Nothing is reserved
// until commit(), and a later flush makes the returned position stale.
char* JsonWriter::room(std::size_t size)
{
    if (static_cast<std::size_t>(m_buffer.get() + BufferSize - m_end) < size)
        flush();
    return m_end;
}

void JsonWriter::raw(std::string_view json)
{
    while (!json.empty()) {
        // Half the buffer at a time, so that room() can serve text of any length: 200000 bytes go
        // as three steps of 65536 and one of 3392.
        const std::size_t step = std::min(json.size(), BufferSize / 2);
        char* out = room(step);
        std::memcpy(out, json.data(), step);
        commit(out + step);
        json.remove_prefix(step);
    }
}

void JsonWriter::beginObject()
{
    raw("{");
    m_firstKey = true;
}

void JsonWriter::endObject()
{
    raw("}");
    m_firstKey = false; // the object was the value of a key: the next key of the one around it follows a comma
}

void JsonWriter::key(std::string_view name)
{
    // Four bytes besides the name: the comma, two quotes and the colon. The name is copied without
    // escaping.
    char* out = room(name.size() + 4);
    if (!m_firstKey)
        *out++ = ',';
    m_firstKey = false;
    *out++ = '"';
    std::memcpy(out, name.data(), name.size());
    out += name.size();
    *out++ = '"';
    *out++ = ':';
    commit(out);
}

void JsonWriter::integer(std::int64_t value)
{
    // The longest value, -9223372036854775808, has 20 characters, so to_chars cannot run out of
    // space.
    char* out = room(24);
    commit(std::to_chars(out, out + 24, value).ptr);
}

void JsonWriter::number(double value)
{
    raw(jsonNumber(value));
}

void JsonWriter::boolean(bool value)
{
    raw(value ? "true" : "false");
}

void JsonWriter::text(std::string_view value)
{
    raw(jsonText(value));
}

void JsonWriter::bytes(std::string_view value)
{
    beginBytes();
    bytesPiece(value);
    endBytes();
}

void JsonWriter::beginBytes()
{
    raw("\"");
}

// Pieces may be cut anywhere because each byte is encoded by itself, with no state carried from
// one piece to the next.
void JsonWriter::bytesPiece(std::string_view piece)
{
    while (!piece.empty()) {
        const std::size_t step = std::min(piece.size(), BytesStep);
        // Asks for the worst case, every byte becoming six, so the loop below needs no further
        // checks; commit() then counts only what was written.
        char* out = room(step * MaxEscapedLength);
        const auto* in = reinterpret_cast<const unsigned char*>(piece.data());
        const unsigned char* const end = in + step;
        while (in < end) {
            // Runs of bytes that stand as they are go over in one copy.
            const unsigned char* plain = in;
            while (plain < end && !Escaped[*plain])
                ++plain;
            std::memcpy(out, in, static_cast<std::size_t>(plain - in));
            out += plain - in;
            in = plain;
            // The run ended either at the end of the step or at a byte that needs escaping; only
            // the latter is encoded.
            if (in < end)
                out = putEscaped(out, *in++);
        }
        commit(out);
        piece.remove_prefix(step);
    }
}

void JsonWriter::endBytes()
{
    raw("\"");
}

} // namespace vorlane::cli
