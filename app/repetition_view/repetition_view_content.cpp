#include "repetition_view_content.h"

#include <algorithm>

#include "analysis/display_text.h"
#include "analysis/document_figures.h"
#include "analysis/repetition/repetition_counter.h"
#include "app/occurrences/text_box_lines.h"

namespace vorlane::app {

namespace {

// The text box position of each of `offsets` (in rising order, repeats allowed): a valid UTF-8
// sequence shows as one UTF-16 unit (two past U+FFFF), any other byte as one Windows-1252
// character, a CR LF pair as one line break, as textBoxLines() decodes them.
std::vector<qsizetype> shownPositions(std::string_view bytes, const std::vector<std::uint64_t>& offsets)
{
    std::vector<qsizetype> positions;
    positions.reserve(offsets.size());
    std::size_t offset = 0;
    qsizetype position = 0;
    for (const std::uint64_t wanted : offsets) {
        const auto target = static_cast<std::size_t>(std::min<std::uint64_t>(wanted, bytes.size()));
        while (offset < target) {
            if (bytes[offset] == '\r' && offset + 1 < bytes.size() && bytes[offset + 1] == '\n') {
                offset += 2;
                ++position;
                continue;
            }
            const std::size_t length = validUtf8Length(bytes, offset);
            offset += length == 0 ? 1 : length;
            position += length == 4 ? 2 : 1;
        }
        positions.push_back(position);
    }
    return positions;
}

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

RepetitionViewContent repetitionViewContent(std::string workingText, std::shared_ptr<const StandardText> model)
{
    RepetitionViewContent content;
    content.workingText = std::move(workingText);
    content.model = std::move(model);
    content.lists = repetitionLists(*content.model);

    // Both words of every echo, found in one walk: the echoes come in the order of their first
    // words, and each second word lies at most EchoDistance words further on.
    const std::vector<StandardWord>& modelWords = content.model->words;
    std::vector<char> echoed(modelWords.size(), 0);
    std::size_t at = 0;
    for (const Echo& echo : content.lists.echoes) {
        while (at < modelWords.size() && modelWords[at].start < echo.first)
            ++at;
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
    for (std::size_t i = 0; i < modelWords.size(); ++i) {
        if (echoed[i])
            words.push_back({modelWords[i].start, modelWords[i].length});
    }
    content.echoes = shownRanges(content.workingText, words);
    content.text = textBoxLines(content.workingText);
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
    std::vector<ShownRange> shown;
    shown.reserve(ranges.size());
    if (std::is_sorted(offsets.begin(), offsets.end())) {
        // Ranges in order that do not overlap (words, as a rule): one walk.
        const std::vector<qsizetype> positions = shownPositions(bytes, offsets);
        for (std::size_t i = 0; i < ranges.size(); ++i)
            shown.push_back({positions[2 * i], positions[2 * i + 1] - positions[2 * i]});
        return shown;
    }
    std::vector<std::uint64_t> sorted = offsets;
    std::sort(sorted.begin(), sorted.end());
    const std::vector<qsizetype> positions = shownPositions(bytes, sorted);
    const auto positionOf = [&](std::uint64_t offset) {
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

QString repetitionClipboardText(RepetitionList list, const std::vector<RepeatedText>& entries)
{
    QString text = entryCaption(list) + QStringLiteral("\tCount\n");
    for (const RepeatedText& entry : entries)
        text += QString::fromStdString(entry.text) + QLatin1Char('\t') + QString::number(entry.count)
            + QLatin1Char('\n');
    return text;
}

std::string repetitionCsvText(RepetitionList list, const std::vector<RepeatedText>& entries)
{
    std::string text = std::string(entryKey(list)) + ",count\r\n";
    for (const RepeatedText& entry : entries)
        text += csvField(entry.text) + ',' + std::to_string(entry.count) + "\r\n";
    return text;
}

} // namespace vorlane::app
