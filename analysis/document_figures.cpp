/*
 * Turns one document's figures into a CSV record and gives the matching header. figuresCsvLine()
 * writes its columns in the order figuresCsvHeader() names them, so a change to one needs the same
 * change in the other. Texts go through csvField() and fractional numbers through
 * shortestDecimal(); no state is shared.
 */
#include "document_figures.h"

#include <charconv>
#include <cmath>

#include "display_text.h"

namespace vorlane {

std::string shortestDecimal(double value)
{
    if (!std::isfinite(value))
        return {};
    // The shortest form of a double takes at most 24 characters, so the room suffices. to_chars
    // writes no terminating NUL; result.ptr marks the end.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string csvField(std::string_view text)
{
    std::string field;
    field.reserve(text.size() + 2);
    bool quoted = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto c = static_cast<unsigned char>(text[pos]);
        if (c >= 0x80) {
            // Valid sequences are copied whole. A stray 0xE9 becomes 0xC3 0xA9: 0xE9 >> 6 is 3,
            // and 0xE9 & 0x3F is 0x29.
            if (const std::size_t length = validUtf8Length(text, pos); length > 0) {
                field.append(text.substr(pos, length));
                pos += length;
            } else {
                // U+0080..U+00FF in UTF-8
                field += static_cast<char>(0xC0 | (c >> 6));
                field += static_cast<char>(0x80 | (c & 0x3F));
                ++pos;
            }
            continue;
        }
        if (c == ',' || c == '"' || c == '\r' || c == '\n')
            quoted = true;
        if (c == '"')
            field += '"';
        field += static_cast<char>(c);
        ++pos;
    }
    return quoted ? '"' + field + '"' : field;
}

std::string figuresCsvHeader()
{
    return "file,kind,chars,words,sentences,syllables,words_per_sentence,chars_per_word,syllables_per_word,"
           "reading_age,grade_level,readability,file_too_large,error\r\n";
}

std::string figuresCsvLine(const DocumentFigures& figures)
{
    std::string line = csvField(escapedControlCharacters(figures.file));
    // Thirteen commas leave the twelve columns between `file` and `error` empty, keeping the
    // header's fourteen.
    if (!figures.error.empty())
        return line + ",,,,,,,,,,,,," + csvField(escapedControlCharacters(figures.error)) + "\r\n";
    const Readability& r = figures.record;
    line += ',' + csvField(figures.kind);
    line += ',' + std::to_string(r.chars);
    line += ',' + std::to_string(r.words);
    line += ',' + std::to_string(r.sentences);
    line += ',' + std::to_string(r.syllables);
    line += ',' + shortestDecimal(r.wordsPerSentence);
    line += ',' + shortestDecimal(r.charsPerWord);
    line += ',' + shortestDecimal(r.syllablesPerWord);
    line += ',' + shortestDecimal(r.readingAge);
    line += ',' + shortestDecimal(r.gradeLevel);
    line += ',' + csvField(r.label);
    // The second comma opens the `error` column, left empty here.
    line += figures.fileTooLarge ? ",true," : ",false,";
    return line + "\r\n";
}

} // namespace vorlane
