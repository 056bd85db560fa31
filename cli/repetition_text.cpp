/*
 * Turns the repetition lists into JSON or headed plain text, gathering the output in a string that
 * goes to the stream whenever it passes about 64 KB. The JSON functions share one PieceWriter and
 * append to the same string, whose last part is sent when the writer is destroyed. The plain lists
 * each fill a string of their own. Entry texts pass through jsonText for JSON and are written as
 * they are in the plain form.
 */
#include "repetition_text.h"

#include <string>
#include <vector>

#include "analysis/display_text.h"
#include "json_text.h"

namespace vorlane::cli {

namespace {

// Output is handed to the stream in pieces of about this size.
constexpr std::size_t FlushSize = 1 << 16;

// Callers hold the reference from piece() across flushes, which works because flush() empties the
// string and never replaces it. Text written straight to the stream while a piece is pending would
// come out ahead of it.
class PieceWriter {
public:
    // Fullness is checked after an entry is appended, so a piece can run past FlushSize; the 256
    // spare bytes let a short last entry fit without reallocating.
    explicit PieceWriter(std::ostream& out) : m_out(out) { m_piece.reserve(FlushSize + 256); }
    ~PieceWriter() { flush(); }

    std::string& piece() { return m_piece; }
    void flushWhenFull()
    {
        if (m_piece.size() >= FlushSize)
            flush();
    }
    void flush()
    {
        m_out.write(m_piece.data(), static_cast<std::streamsize>(m_piece.size()));
        m_piece.clear();
    }

private:
    std::ostream& m_out;
    std::string m_piece;
};

// Appends one member such as "words":[{"word":"the","count":12}], without a comma before it: the
// caller puts that. `name` and `textKey` are not escaped, so they must be plain text.
void writeCounted(PieceWriter& writer, const char* name, const char* textKey, const std::vector<RepeatedText>& list)
{
    std::string& piece = writer.piece();
    piece += '"';
    piece += name;
    piece += "\":[";
    bool first = true;
    for (const RepeatedText& entry : list) {
        piece += first ? "{\"" : ",{\"";
        first = false;
        piece += textKey;
        piece += "\":";
        piece += jsonText(entry.text);
        piece += ",\"count\":";
        piece += std::to_string(entry.count);
        piece += '}';
        writer.flushWhenFull();
    }
    piece += ']';
}

void writeLines(std::ostream& out, const char* heading, const std::vector<RepeatedText>& list)
{
    std::string lines = heading;
    lines += '\n';
    for (const RepeatedText& entry : list) {
        lines += entry.text;
        lines += " - ";
        lines += std::to_string(entry.count);
        lines += '\n';
        if (lines.size() >= FlushSize) {
            out << lines;
            lines.clear();
        }
    }
    // Written for an empty list too, which then gives its heading and an empty line.
    lines += '\n';
    out << lines;
}

} // namespace

void writeRepetitionKeys(JsonWriter& json, const RepetitionLists& lists)
{
    json.key("repetition");
    // The object bypasses the JsonWriter's own value calls, so it must be exactly one complete
    // value. Its last piece has reached the stream by the time this returns, and only then may the
    // next key follow.
    writeRepetitionJson(json.stream(), lists);
    writeRepetitionPartialKey(json, lists);
}

void writeRepetitionPartialKey(JsonWriter& json, const RepetitionLists& lists)
{
    // Tests whether a position is present, not its value, so a stop at byte 0 counts. Complete
    // lists get no key at all, rather than false.
    if (lists.stoppedAt) {
        json.key("repetition_partial");
        json.boolean(true);
    }
}

std::string repetitionPartialNote(const std::string& file, std::uint64_t stoppedAt, std::uint64_t budget)
{
    // The shift rounds down to whole units of 1048576 bytes: 268435456 gives 256, and 1572864
    // gives 1.
    return escapedControlCharacters(file) + ": the repetition lists stop at byte " + std::to_string(stoppedAt)
        + " of the text, where they reached their memory budget of " + std::to_string(budget >> 20)
        + " MB; the text after it is not counted in them\n";
}

void writeRepetitionJson(std::ostream& out, const RepetitionLists& lists)
{
    PieceWriter writer(out);
    std::string& piece = writer.piece();
    piece += '{';
    writeCounted(writer, "words", "word", lists.words);
    piece += ',';
    writeCounted(writer, "phrases", "phrase", lists.phrases);
    piece += ',';
    writeCounted(writer, "openers", "word", lists.openers);
    piece += ",\"echoes\":[";
    // The few echoing words are encoded once each.
    std::vector<std::string> words;
    words.reserve(lists.echoWords.size());
    for (const std::string& word : lists.echoWords)
        words.push_back(jsonText(word));
    bool first = true;
    for (const Echo& echo : lists.echoes) {
        piece += first ? "{\"word\":" : ",{\"word\":";
        first = false;
        // `echo.word` is an index into lists.echoWords, and `words` keeps that order. It is not
        // range-checked here.
        piece += words[echo.word];
        piece += ",\"first\":";
        piece += std::to_string(echo.first);
        piece += ",\"second\":";
        piece += std::to_string(echo.second);
        piece += '}';
        writer.flushWhenFull();
    }
    piece += "]}";
}

// The echoes appear only in the JSON form.
void writeRepetitionLists(std::ostream& out, const RepetitionLists& lists)
{
    writeLines(out, "Repeated words", lists.words);
    writeLines(out, "Repeated phrases", lists.phrases);
    writeLines(out, "Sentence openers", lists.openers);
}

} // namespace vorlane::cli
