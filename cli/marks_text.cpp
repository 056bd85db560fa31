#include "marks_text.h"

#include <cstring>
#include <string>

#include "analysis/display_text.h"
#include "json_text.h"

namespace vorlane::cli {

namespace {

// Output is handed to the stream in pieces of about this size.
constexpr std::size_t FlushSize = 1 << 16;

class Buffer {
public:
    explicit Buffer(std::ostream& out) : m_out(out) { m_text.reserve(FlushSize + 4096); }
    ~Buffer() { flush(); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    std::string& text() { return m_text; }
    void flushWhenFull()
    {
        if (m_text.size() >= FlushSize)
            flush();
    }
    void flush()
    {
        m_out.write(m_text.data(), static_cast<std::streamsize>(m_text.size()));
        m_text.clear();
    }

private:
    std::ostream& m_out;
    std::string m_text;
};

MarkStreamSettings streamSettings(unsigned threads)
{
    MarkStreamSettings settings;
    settings.threads = threads;
    return settings;
}

// Tells the 1-based line and character column of offsets asked in rising order: a valid
// UTF-8 sequence is one character, any other byte one (a Windows-1252 character).
class LinePositions {
public:
    explicit LinePositions(std::string_view text) : m_text(text) {}

    void moveTo(std::uint64_t offset)
    {
        const std::size_t target = static_cast<std::size_t>(std::min<std::uint64_t>(offset, m_text.size()));
        while (m_offset < target) {
            const void* found = std::memchr(m_text.data() + m_offset, '\n', target - m_offset);
            if (found == nullptr) {
                countCharacters(target);
                break;
            }
            ++m_line;
            m_column = 1;
            m_offset = static_cast<std::size_t>(static_cast<const char*>(found) - m_text.data()) + 1;
        }
    }
    std::uint64_t line() const { return m_line; }
    std::uint64_t column() const { return m_column; }

private:
    void countCharacters(std::size_t target)
    {
        while (m_offset < target) {
            const std::size_t length = static_cast<unsigned char>(m_text[m_offset]) < 0x80
                ? 1
                : std::max<std::size_t>(validUtf8Length(m_text, m_offset), 1);
            m_offset += length;
            ++m_column;
        }
    }

    std::string_view m_text;
    std::size_t m_offset = 0;
    std::uint64_t m_line = 1;
    std::uint64_t m_column = 1;
};

// The marked words on one line, for display: line breaks and tabs as spaces.
void appendMarkedWords(std::string& line, std::string_view text, const Mark& mark)
{
    const std::size_t start = static_cast<std::size_t>(std::min<std::uint64_t>(mark.start, text.size()));
    const std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(mark.length, text.size() - start));
    std::string shown = displayUtf8(text.substr(start, length));
    std::size_t kept = 0;
    for (std::size_t pos = 0; pos < shown.size(); ++pos) {
        const char c = shown[pos];
        if (c == '\r' && pos + 1 < shown.size() && shown[pos + 1] == '\n')
            continue;
        shown[kept++] = (c == '\r' || c == '\n' || c == '\t') ? ' ' : c;
    }
    shown.resize(kept);
    line += shown;
}

} // namespace

void writeMarksJson(std::ostream& out, std::string_view workingText, bool lineBreaksAreSentences,
    const RepetitionLists& lists, unsigned threads)
{
    Buffer buffer(out);
    std::string& text = buffer.text();
    text += ",\"marks\":[";
    bool first = true;
    const MarkCounts counts = forEachMark(
        workingText, lineBreaksAreSentences, lists, MarkOptions{},
        [&](const Mark& mark) {
            text += first ? "{\"kind\":\"" : ",{\"kind\":\"";
            first = false;
            text += markKindKey(mark.kind);
            text += "\",\"start\":";
            text += std::to_string(mark.start);
            text += ",\"length\":";
            text += std::to_string(mark.length);
            text += ",\"reason\":";
            text += jsonText(mark.reason);
            text += ",\"suggestion\":";
            text += mark.suggestion.empty() ? std::string("null") : jsonText(mark.suggestion);
            text += '}';
            buffer.flushWhenFull();
        },
        streamSettings(threads));
    text += "],\"marks_summary\":{";
    for (const MarkKindRow& row : markKinds()) {
        if (row.kind != MarkKind::Band)
            text += ',';
        text += '"';
        text += row.key;
        text += "\":";
        text += std::to_string(counts.of(row.kind));
    }
    text += '}';
}

void writeMarkLines(std::ostream& out, std::string_view workingText, bool lineBreaksAreSentences,
    const RepetitionLists& lists, unsigned threads)
{
    Buffer buffer(out);
    std::string& text = buffer.text();
    LinePositions positions(workingText);
    forEachMark(
        workingText, lineBreaksAreSentences, lists, MarkOptions{},
        [&](const Mark& mark) {
            positions.moveTo(mark.start);
            text += markKindKey(mark.kind);
            text += '\t';
            text += std::to_string(positions.line());
            text += ':';
            text += std::to_string(positions.column());
            text += '\t';
            appendMarkedWords(text, workingText, mark);
            text += '\t';
            text += mark.suggestion;
            text += '\n';
            buffer.flushWhenFull();
        },
        streamSettings(threads));
    text += '\n';
}

} // namespace vorlane::cli
