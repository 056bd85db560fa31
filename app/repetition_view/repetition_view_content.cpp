/*
 * Turns a working text and its standard model into what the repetition view shows: the lists, the
 * text as the text box holds it, and ranges measured in that text. The analysis gives byte
 * offsets, while the text box counts characters, so echoes and occurrences both pass through
 * shownRanges(). repetitionViewContent() does the costly part once; shownOccurrences() then works
 * from the stored content for a chosen entry.
 */
#include "repetition_view_content.h"

#include <QLocale>
#include <algorithm>

#include "analysis/document_figures.h"
#include "analysis/repetition/repetition_counter.h"
#include "app/widgets/text_box_lines.h"

namespace vorlane::app {

namespace {

// Serves as the CSV header's first field and, with a capital, as the column caption, so a change
// here reaches the exported files too.
const char* entryKey(RepetitionList list)
{
    switch (list) {
    case RepetitionList::Phrases:
        return "phrase";
    case RepetitionList::Openers:
        return "opener";
    case RepetitionList::Words:
        break;
    }
    return "word";
}

} // namespace

RepetitionViewContent repetitionViewContent(std::string workingText, std::shared_ptr<const StandardText> model,
    std::uint64_t memoryBudget, std::string_view language)
{
    RepetitionViewContent content;
    content.workingText = std::move(workingText);
    content.model = std::move(model);
    // UINT64_MAX stands for "no budget given" and is replaced by the one for the text's size; any
    // other value is passed on as it is.
    content.lists = repetitionLists(*content.model,
        memoryBudget != UINT64_MAX ? memoryBudget : repetitionMemoryBudget(content.workingText.size()), nullptr,
        language);

    // Both words of every echo, found in one walk: the echoes come in the order of their first
    // words, and each second word lies at most EchoDistance words further on.
    const std::vector<StandardWord>& modelWords = content.model->words;
    // One flag per word, so a word in two echoes gives one range. If words 3, 7 and 10 are the
    // same, the echoes 3-7 and 7-10 flag word 7 twice, but it is listed once.
    std::vector<char> echoed(modelWords.size(), 0);
    std::size_t at = 0;
    for (const Echo& echo : content.lists.echoes) {
        // `at` only moves forward and is not reset between echoes, which works because their first
        // words come in rising order. An echo starting at the same word as the one before finds
        // `at` already there.
        while (at < modelWords.size() && modelWords[at].start < echo.first)
            ++at;
        // An echo whose start matches no word of the model is left out.
        if (at == modelWords.size() || modelWords[at].start != echo.first)
            continue;
        echoed[at] = 1;
        for (std::size_t later = at + 1; later < modelWords.size() && later <= at + EchoDistance; ++later) {
            if (modelWords[later].start == echo.second) {
                echoed[later] = 1;
                break;
            }
        }
    }
    std::vector<TextRange> words;
    // Going through the flags in word order keeps the ranges sorted, which the marker's binary
    // search over the echoes needs.
    for (std::size_t i = 0; i < modelWords.size(); ++i) {
        if (echoed[i])
            words.push_back({modelWords[i].start, modelWords[i].length});
    }
    content.echoes = shownRanges(content.workingText, words);
    content.text = textBoxLines(content.workingText);
    return content;
}

namespace {

// "1 repeated word", "2 echoes": the count agrees with its noun.
QString counted(const QLocale& locale, std::size_t count, const char* one, const char* many)
{
    // The digits are grouped as the locale has it, and only 1 takes the singular: "0 echoes", "1
    // echo".
    return locale.toString(static_cast<qulonglong>(count)) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
}

} // namespace

QString repetitionSummaryText(const RepetitionLists& lists)
{
    const QLocale locale;
    QString summary
        = QStringLiteral("%1, %2, %3, %4.")
              .arg(counted(locale, lists.words.size(), "repeated word", "repeated words"),
                  counted(locale, lists.phrases.size(), "repeated phrase", "repeated phrases"),
                  counted(locale, lists.openers.size(), "repeated sentence opener", "repeated sentence openers"),
                  counted(locale, lists.echoes.size(), "echo", "echoes"));
    if (lists.stoppedAt) {
        summary += QStringLiteral(" Only the text before byte %1 is counted: the rest would take the lists past "
                                  "the memory they may use.")
                       .arg(locale.toString(static_cast<qulonglong>(*lists.stoppedAt)));
    }
    return summary;
}

std::vector<ShownRange> shownRanges(std::string_view bytes, const std::vector<TextRange>& ranges)
{
    std::vector<std::uint64_t> offsets;
    offsets.reserve(ranges.size() * 2);
    for (const TextRange& range : ranges) {
        // Range i puts its start at 2 * i and its end at 2 * i + 1. Ranges {0, 3} and {4, 2} give
        // 0, 3, 4, 6, which is sorted; the overlapping {0, 5} and {3, 4} give 0, 5, 3, 7 and need
        // the longer way below.
        offsets.push_back(range.start);
        offsets.push_back(range.start + range.length);
    }
    std::vector<ShownRange> shown;
    shown.reserve(ranges.size());
    if (std::is_sorted(offsets.begin(), offsets.end())) {
        // Ranges in order that do not overlap (words, as a rule): one walk.
        ShownPositions walk(bytes);
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            const qsizetype start = walk.at(offsets[2 * i]);
            // The length is the distance between two shown positions, not the byte length, which
            // differs where a character takes several bytes.
            shown.push_back({start, walk.at(offsets[2 * i + 1]) - start});
        }
        return shown;
    }
    // Overlapping or unordered ranges: the offsets are walked in sorted order, then each range
    // looks up its two ends, so the result keeps the order of `ranges`.
    std::vector<std::uint64_t> sorted = offsets;
    std::sort(sorted.begin(), sorted.end());
    std::vector<qsizetype> positions;
    positions.reserve(sorted.size());
    ShownPositions walk(bytes);
    for (const std::uint64_t offset : sorted)
        positions.push_back(walk.at(offset));
    const auto positionOf = [&](std::uint64_t offset) {
        // Each offset asked for is in `sorted`, so the search always finds it; equal offsets share
        // one position, and the first will do.
        return positions[static_cast<std::size_t>(
            std::lower_bound(sorted.begin(), sorted.end(), offset) - sorted.begin())];
    };
    for (const TextRange& range : ranges) {
        const qsizetype start = positionOf(range.start);
        shown.push_back({start, positionOf(range.start + range.length) - start});
    }
    return shown;
}

std::vector<ShownRange> shownOccurrences(
    const RepetitionViewContent& content, RepetitionList list, const std::string& entry)
{
    return shownRanges(content.workingText, repetitionOccurrences(*content.model, list, entry));
}

QString entryCaption(RepetitionList list)
{
    QString caption = QString::fromLatin1(entryKey(list));
    caption[0] = caption[0].toUpper();
    return caption;
}

std::string repetitionCsvText(RepetitionList list, const std::vector<RepeatedText>& entries)
{
    // An empty list gives this header line alone.
    std::string text = std::string(entryKey(list)) + ",count\r\n";
    for (const RepeatedText& entry : entries)
        text += csvField(entry.text) + ',' + std::to_string(entry.count) + "\r\n";
    return text;
}

} // namespace vorlane::app
