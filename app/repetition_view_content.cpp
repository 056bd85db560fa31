/*
 * Works out everything the repetition view shows in a single call: the model, the lists, the shown
 * text and the echoes' words as positions in that text. The echoes name their words by byte
 * offset, so each is looked up in the model, then sorted, freed of repeats and converted by
 * shownRanges(). A chosen entry's occurrences take the same conversion later, from the model and
 * bytes kept in the content. The remaining functions write a list out for the clipboard or as CSV.
 */
#include "repetition_view_content.h"

#include <algorithm>

#include "analysis/display_text.h"
#include "analysis/document_figures.h"
#include "analysis/repetition/repetition_counter.h"
#include "app/text_box_lines.h"

namespace vorlane::app {

namespace {

// The text box position of each of `offsets` (in rising order, repeats allowed): a valid UTF-8
// sequence shows as one UTF-16 unit (two past U+FFFF), any other byte as one Windows-1252
// character, a CR LF pair as one line break, as textBoxLines() decodes them.
std::vector<qsizetype> shownPositions(std::string_view bytes, const std::vector<std::uint64_t>& offsets)
{
    std::vector<qsizetype> positions;
    positions.reserve(offsets.size());
    // The byte offset and the shown position advance together and carry on from one wanted offset
    // to the next; a smaller offset after a larger one would get the position already reached.
    std::size_t offset = 0;
    qsizetype position = 0;
    for (const std::uint64_t wanted : offsets) {
        // Cutting the offset to the size of the text keeps the walk from reading past the last
        // byte.
        const auto target = static_cast<std::size_t>(std::min<std::uint64_t>(wanted, bytes.size()));
        while (offset < target) {
            // The pair is taken before the general step, which would count its two bytes as two
            // characters.
            if (bytes[offset] == '\r' && offset + 1 < bytes.size() && bytes[offset + 1] == '\n') {
                offset += 2;
                ++position;
                continue;
            }
            // "é" takes two bytes and one position, a character of four bytes takes two positions,
            // and a byte that starts no valid sequence takes one of each.
            const std::size_t length = validUtf8Length(bytes, offset);
            offset += length == 0 ? 1 : length;
            position += length == 4 ? 2 : 1;
        }
        positions.push_back(position);
    }
    return positions;
}

// Words leaves the switch by break, so the last line also answers for a value outside the three
// cases.
const char* entryKey(RepetitionList list)
{
    switch (list) {
    case RepetitionList::Phrases: return "phrase";
    case RepetitionList::Openers: return "opener";
    case RepetitionList::Words: break;
    }
    return "word";
}

// The word of `model` that starts at `offset`, as a range; empty when none does.
TextRange wordAt(const StandardText& model, std::uint64_t offset)
{
    // A binary search, which needs the model's words in rising order of their starts. It finds the
    // first word at or after the offset.
    const auto word = std::partition_point(model.words.begin(), model.words.end(),
                                           [offset](const StandardWord& w) { return w.start < offset; });
    // An offset in the middle of a word lands on the next word, so the start has to match exactly.
    // The empty range returned otherwise has length 0, which the caller tests for.
    if (word == model.words.end() || word->start != offset)
        return {};
    return {word->start, word->length};
}

} // namespace

RepetitionViewContent repetitionViewContent(std::string workingText, bool lineBreaksAreSentences)
{
    RepetitionViewContent content;
    // The model and the shown text are both made from the moved bytes, so their positions belong
    // to the same text.
    content.workingText = std::move(workingText);
    content.model = standardText(content.workingText, lineBreaksAreSentences);
    content.lists = repetitionLists(content.model);
    content.text = textBoxLines(content.workingText);

    std::vector<TextRange> words;
    words.reserve(content.lists.echoes.size() * 2);
    for (const Echo& echo : content.lists.echoes) {
        for (const std::uint64_t offset : {echo.first, echo.second}) {
            if (const TextRange word = wordAt(content.model, offset); word.length > 0)
                words.push_back(word);
        }
    }
    // Echoes can share a word: the pairs 10, 20 and 20, 30 give the starts 10, 20, 20, 30. Sorting
    // puts equal words side by side, which std::unique needs, as it drops only neighbouring
    // repeats.
    std::sort(words.begin(), words.end(), [](const TextRange& a, const TextRange& b) { return a.start < b.start; });
    words.erase(std::unique(words.begin(), words.end()), words.end());
    content.echoes = shownRanges(content.workingText, words);
    return content;
}

std::vector<ShownRange> shownRanges(std::string_view bytes, const std::vector<TextRange>& ranges)
{
    std::vector<std::uint64_t> offsets;
    offsets.reserve(ranges.size() * 2);
    for (const TextRange& range : ranges) {
        offsets.push_back(range.start);
        offsets.push_back(range.start + range.length);
    }
    // The offsets are start and end by turns and may go back where ranges overlap, while
    // shownPositions() walks only forward. The unsorted list is not used again.
    std::vector<std::uint64_t> sorted = offsets;
    std::sort(sorted.begin(), sorted.end());
    const std::vector<qsizetype> positions = shownPositions(bytes, sorted);
    const auto positionOf = [&](std::uint64_t offset) {
        // The search always hits, since both ends of each range were put into the list.
        return positions[static_cast<std::size_t>(std::lower_bound(sorted.begin(), sorted.end(), offset) - sorted.begin())];
    };
    std::vector<ShownRange> shown;
    shown.reserve(ranges.size());
    for (const TextRange& range : ranges) {
        // The length is the difference of two shown positions, because the length in bytes is
        // larger wherever a character takes several bytes.
        const qsizetype start = positionOf(range.start);
        shown.push_back({start, positionOf(range.start + range.length) - start});
    }
    return shown;
}

std::vector<ShownRange> shownOccurrences(const RepetitionViewContent& content, RepetitionList list,
                                         const std::string& entry)
{
    // The result keeps the order in which the occurrences were found.
    return shownRanges(content.workingText, repetitionOccurrences(content.model, list, entry));
}

QString entryCaption(RepetitionList list)
{
    QString caption = QString::fromLatin1(entryKey(list));
    caption[0] = caption[0].toUpper();
    return caption;
}

QString repetitionClipboardText(RepetitionList list, const std::vector<RepeatedText>& entries)
{
    // The caption heads the first column, so the phrases' text starts with "Phrase", a tab and
    // "Count".
    QString text = entryCaption(list) + QStringLiteral("\tCount\n");
    for (const RepeatedText& entry : entries)
        text += QString::fromStdString(entry.text) + QLatin1Char('\t') + QString::number(entry.count) + QLatin1Char('\n');
    return text;
}

std::string repetitionCsvText(RepetitionList list, const std::vector<RepeatedText>& entries)
{
    std::string text = std::string(entryKey(list)) + ",count\r\n";
    // The entry may hold characters that CSV has to quote, so it passes through csvField(); the
    // count needs no such step.
    for (const RepeatedText& entry : entries)
        text += csvField(entry.text) + ',' + std::to_string(entry.count) + "\r\n";
    return text;
}

} // namespace vorlane::app
