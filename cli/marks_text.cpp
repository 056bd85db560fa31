/*
 * Turns the marks that renderMarks finds into JSON or into tab-separated lines. In both forms one
 * callback formats a piece's marks into a string and a second one writes that string to the
 * stream. The JSON form also has its own small buffer for the text around the marks, which must be
 * flushed before a piece is written past it. The line form first indexes the line feeds of the
 * whole text, so that each piece can find its starting line without counting from the top.
 */
#include "marks_text.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/display_text.h"
#include "json_text.h"

namespace vorlane::cli {

namespace {

// Output is handed to the stream in pieces of about this size.
constexpr std::size_t FlushSize = 1 << 16;

// Holds text in front of the stream. Anything written straight to the stream must come after a
// flush(), or it would overtake the text still held here.
class Buffer {
public:
    explicit Buffer(std::ostream& out) : m_out(out) { m_text.reserve(FlushSize + 4096); }
    // Whatever is still held goes out here, so the stream must outlive the buffer.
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

MarkStreamSettings streamSettings(unsigned threads, const TextLanguage& language)
{
    MarkStreamSettings settings;
    settings.threads = threads;
    settings.language = language;
    return settings;
}

MarkOptions markOptions(const TextLanguage& language)
{
    MarkOptions options;
    options.language = language.code;
    return options;
}

// Tells the 1-based line and character column of offsets asked in rising order: a valid
// UTF-8 sequence is one character, any other byte one (a Windows-1252 character).
class LinePositions {
public:
    // The given line and column must be those of offset itself, since everything later is counted
    // on from them.
    explicit LinePositions(
        std::string_view text, std::size_t offset = 0, std::uint64_t line = 1, std::uint64_t column = 1)
        : m_text(text), m_offset(offset), m_line(line), m_column(column)
    {
    }

    void moveTo(std::uint64_t offset)
    {
        const std::size_t target = static_cast<std::size_t>(std::min<std::uint64_t>(offset, m_text.size()));
        while (m_offset < target) {
            // Whole lines are skipped by searching for line feeds; characters are counted only on
            // the line that holds the target, as the column starts again at 1 after each line
            // feed.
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
            // ASCII skips the UTF-8 check. An invalid byte has length 0 there and is raised to 1,
            // without which the loop would never advance. A target inside a sequence leaves the
            // position after that sequence.
            const std::size_t length = static_cast<unsigned char>(m_text[m_offset]) < 0x80
                ? 1
                : std::max<std::size_t>(validUtf8Length(m_text, m_offset), 1);
            m_offset += length;
            ++m_column;
        }
    }

    std::string_view m_text;
    std::size_t m_offset;
    std::uint64_t m_line;
    std::uint64_t m_column;
};

// The line feeds before every block of BlockSize bytes, counted once, so that a worker finds
// the line of any offset with one short count.
class LineIndex {
public:
    explicit LineIndex(std::string_view text) : m_text(text)
    {
        std::uint64_t lineFeeds = 0;
        for (std::size_t block = 0; block < text.size(); block += BlockSize) {
            // Pushed before this block is counted, so an entry covers only the blocks ahead of its
            // own.
            m_lineFeedsBefore.push_back(lineFeeds);
            const std::string_view part = text.substr(block, BlockSize);
            lineFeeds += static_cast<std::uint64_t>(std::count(part.begin(), part.end(), '\n'));
        }
    }

    // The positions from `offset` on, at its line and column.
    LinePositions positionsFrom(std::size_t offset) const
    {
        // Offset 70000 lies in block 1, so only the 4464 bytes from 65536 on are searched for line
        // feeds; the stored count covers the rest.
        const std::size_t block = offset / BlockSize;
        const std::string_view before = m_text.substr(block * BlockSize, offset - block * BlockSize);
        const std::uint64_t line = (block < m_lineFeedsBefore.size() ? m_lineFeedsBefore[block] : 0)
            + static_cast<std::uint64_t>(std::count(before.begin(), before.end(), '\n')) + 1;
        // The column needs the start of the line, which may lie in an earlier block, so the search
        // runs back through the whole text before the offset. A line feed at the offset itself
        // still belongs to this line.
        const std::size_t lineFeed = m_text.substr(0, offset).rfind('\n');
        const std::size_t lineStart = lineFeed == std::string_view::npos ? 0 : lineFeed + 1;
        // Starts at column 1 of the line and lets moveTo() count the characters up to the offset.
        LinePositions positions(m_text, lineStart, line, 1);
        positions.moveTo(offset);
        return positions;
    }

private:
    static constexpr std::size_t BlockSize = std::size_t(1) << 16;
    std::string_view m_text;
    std::vector<std::uint64_t> m_lineFeedsBefore;
};

// The marked words on one line, for display: line breaks and tabs as spaces.
void appendMarkedWords(std::string& line, std::string_view text, const Mark& mark)
{
    // Start and length are cut to the text, so a mark beyond its end shows nothing.
    const std::size_t start = static_cast<std::size_t>(std::min<std::uint64_t>(mark.start, text.size()));
    const std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(mark.length, text.size() - start));
    std::string shown = displayUtf8(text.substr(start, length));
    std::size_t kept = 0;
    for (std::size_t pos = 0; pos < shown.size(); ++pos) {
        const char c = shown[pos];
        // The carriage return of a pair is dropped and its line feed becomes the space, so
        // "a\r\nb" shows as "a b" with one space.
        if (c == '\r' && pos + 1 < shown.size() && shown[pos + 1] == '\n')
            continue;
        // Compacts in place: kept never passes pos, so no character is overwritten before it is
        // read.
        shown[kept++] = (c == '\r' || c == '\n' || c == '\t') ? ' ' : c;
    }
    shown.resize(kept);
    line += shown;
}

} // namespace

void writeMarksJson(std::ostream& out, std::string_view workingText, ParagraphRule rule, const RepetitionLists& lists,
    unsigned threads, const TextLanguage& language)
{
    Buffer buffer(out);
    buffer.text() += ",\"marks\":[";
    // Each piece's marks, each with a comma before it, are written on the worker that found
    // them; the first comma of all is left out here.
    bool first = true;
    const MarkCounts counts = renderMarks(
        workingText, rule, lists, markOptions(language),
        [](const MarkedPiece& piece) {
            std::string json;
            for (const Mark& mark : piece.marks) {
                json += ",{\"kind\":\"";
                json += markKindKey(mark.kind);
                json += "\",\"start\":";
                json += std::to_string(mark.start);
                json += ",\"length\":";
                json += std::to_string(mark.length);
                json += ",\"reason\":";
                json += jsonText(mark.reason);
                json += ",\"suggestion\":";
                json += mark.suggestion.empty() ? std::string("null") : jsonText(mark.suggestion);
                json += '}';
            }
            return json;
        },
        [&](std::string& json) {
            if (json.empty())
                return;
            // Sends the opening of the array ahead of the first marks. If no piece has marks, it
            // stays in the buffer and goes out together with the closing bracket.
            buffer.flush();
            // Pieces ",{a}" and ",{b},{c}" give "{a},{b},{c}". The flag has no lock, so this
            // callback relies on being called for one piece at a time.
            out.write(json.data() + (first ? 1 : 0), static_cast<std::streamsize>(json.size() - (first ? 1 : 0)));
            first = false;
        },
        streamSettings(threads, language));
    std::string& text = buffer.text();
    text += "],\"marks_summary\":{";
    for (const MarkKindRow& row : markKinds()) {
        // The comma is left out for Band alone, which relies on Band being the first row of
        // markKinds().
        if (row.kind != MarkKind::Band)
            text += ',';
        text += '"';
        text += row.key;
        text += "\":";
        text += std::to_string(counts.of(row.kind));
    }
    // No flush is needed here: the buffer's destructor writes the closing text on return.
    text += '}';
}

void writeMarkLines(std::ostream& out, std::string_view workingText, ParagraphRule rule, const RepetitionLists& lists,
    unsigned threads, const TextLanguage& language)
{
    const LineIndex lines(workingText);
    renderMarks(
        workingText, rule, lists, markOptions(language),
        [&](const MarkedPiece& piece) {
            std::string text;
            // Each piece gets its own positions, begun where the piece begins; the shared index is
            // only read.
            LinePositions positions = lines.positionsFrom(static_cast<std::size_t>(piece.from));
            for (const Mark& mark : piece.marks) {
                // Marks must come in rising order of start within a piece, as the position never
                // moves back.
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
            }
            return text;
        },
        [&](std::string& text) { out.write(text.data(), static_cast<std::streamsize>(text.size())); },
        streamSettings(threads, language));
    out << '\n';
}

} // namespace vorlane::cli
