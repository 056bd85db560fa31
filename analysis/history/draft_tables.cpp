/*
 * Turns recorded drafts, and a comparison of two of them, into tables of text cells and short
 * captions. A figure's text follows its format in the measure table: figureText settles absent and
 * non-finite values first and leaves the rest to numberText, which figureChangeText shares, so a
 * value and its change are rounded by the same rule. The table builders keep the order of their
 * input and sort nothing, so a draft's number is its position in the span passed in.
 */
#include "draft_tables.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "analysis/display_text.h"
#include "analysis/standard/measure_table.h"
#include "analysis/standard/standard_output.h"

namespace vorlane::history {

namespace {

constexpr char NoneText[] = "none";

MeasureFormat formatOf(std::string_view measure)
{
    if (const Measure* row = findStandardMeasure(measure))
        return row->format;
    // A figure the table no longer has (a draft of an older program): as a score.
    return MeasureFormat::Score;
}

std::string wholeNumber(double value)
{
    // Halves round away from zero: 2.5 gives "3" and -2.5 gives "-3". The value has to be finite,
    // which both callers of numberText test beforehand.
    return std::to_string(std::llround(value));
}

std::string numberText(std::string_view measure, double value)
{
    switch (formatOf(measure)) {
    case MeasureFormat::Count:
    case MeasureFormat::GraphGrade: // a draft keeps the zone's grade (a reason as none)
        return wholeNumber(value);
    case MeasureFormat::Flag:
        return value != 0 ? "yes" : "no";
    case MeasureFormat::Score:
    case MeasureFormat::Text: // no draft keeps one: the history's figures are numbers
        break;
    }
    return twoDecimals(value);
}

std::string gradeList(const std::vector<DraftSentence>& sentences)
{
    std::string text;
    for (const DraftSentence& sentence : sentences) {
        if (!text.empty())
            text += " and ";
        text += twoDecimals(sentence.grade);
    }
    return text;
}

// The sentences' texts for one cell: shown as text, on one line.
std::string sentenceTexts(const std::vector<DraftSentence>& sentences)
{
    std::string text;
    for (const DraftSentence& sentence : sentences) {
        if (!text.empty())
            text += ' ';
        // A sentence without its text still takes a place, so the cell has as many entries as
        // gradeList writes grades for the same list.
        if (!sentence.text) {
            text += "(text not kept)";
            continue;
        }
        // A line break inside a sentence (CR LF in the working text), or a tab, is one space.
        bool spaced = false;
        for (const char c : displayUtf8(*sentence.text)) {
            const bool space = c == '\r' || c == '\n' || c == '\t';
            if (!space)
                text += c;
            else if (!spaced)
                text += ' ';
            // Only the three characters above count as a break, so "\r\n\t" gives one space, while
            // a plain space is ordinary text and " \n" gives two.
            spaced = space;
        }
    }
    return text;
}

std::string draftNumber(std::size_t index)
{
    return std::to_string(index + 1);
}

} // namespace

std::vector<std::string> chartableFigures()
{
    std::vector<std::string> figures;
    // The figures a draft keeps (standardDraftFigures()) that are more than a yes or no.
    for (const Measure& measure : standardMeasures()) {
        // Names the formats let in, so a GraphGrade or Text measure stays out as well as a Flag.
        if (measure.inStandard && (measure.format == MeasureFormat::Count || measure.format == MeasureFormat::Score))
            figures.emplace_back(measure.key);
    }
    return figures;
}

std::vector<std::string> defaultChartFigures()
{
    return {std::string(ConsensusGradeKey), "flesch_reading_ease"};
}

std::string figureCaption(std::string_view measure)
{
    // An empty caption counts as no row, so the column header shows the key instead of nothing.
    if (const Measure* row = findStandardMeasure(measure); row != nullptr && !row->caption.empty())
        return std::string(row->caption);
    return std::string(measure);
}

std::string figureText(std::string_view measure, std::optional<double> value)
{
    return value && std::isfinite(*value) ? numberText(measure, *value) : NoneText;
}

std::string figureChangeText(std::string_view measure, std::optional<double> change)
{
    // A Flag has no sign to show: numberText would write "yes" for a change of 1 and of -1 alike.
    if (!change || !std::isfinite(*change) || formatOf(measure) == MeasureFormat::Flag)
        return {};
    const std::string text = numberText(measure, *change);
    // The sign is decided on the rounded text, not on the number: a score change of 0.004 has
    // become "0.00" and gets no plus. A negative text carries its minus already.
    return text.starts_with('-') || text == "0" || text == "0.00" ? text : "+" + text;
}

std::string localTimeText(std::int64_t time)
{
    // Rounds down on both sides of 1970: -1 ms gives (-1 - 999) / 1000 = -1 second, where plain
    // division would cut it to 0.
    const auto seconds = static_cast<std::time_t>(time >= 0 ? time / 1000 : (time - 999) / 1000);
    std::tm local{};
    if (::localtime_r(&seconds, &local) == nullptr)
        return std::to_string(time);
    char buffer[32];
    const std::size_t length = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(buffer, length);
}

std::string optionsCaption(std::string_view options)
{
    std::string caption;
    std::size_t start = 0;
    while (start < options.size()) {
        std::size_t end = options.find('\n', start);
        if (end == std::string_view::npos)
            end = options.size();
        std::string line(options.substr(start, end - start));
        const std::size_t equals = line.find('=');
        // Only the name before '=' changes: "a_b=c_d" becomes "a b=c_d". Without a '=', find gives
        // npos, which min cuts to the line's length, so the whole line is treated as a name and
        // the iterator stays in range.
        std::replace(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(std::min(equals, line.size())), '_', ' ');
        if (!line.empty()) {
            if (!caption.empty())
                caption += ", ";
            caption += line;
        }
        // Steps over the line break. After a last line without one, start passes the size and the
        // loop ends.
        start = end + 1;
    }
    return displayUtf8(caption);
}

PictureTable draftChartTable(std::span<const DraftEntry> drafts, std::span<const std::string> figures)
{
    PictureTable table;
    table.header = {"Draft", "Recorded"};
    for (const std::string& figure : figures)
        table.header.push_back(figureCaption(figure));
    for (std::size_t i = 0; i < drafts.size(); ++i) {
        std::vector<std::string> row = {draftNumber(i), localTimeText(drafts[i].time)};
        // Walks `figures` in the header's order, so cell j + 2 belongs to figure j; a missing
        // value fills its cell with "none" and shifts nothing.
        for (const std::string& figure : figures)
            row.push_back(figureText(figure, figureValue(drafts[i].figures, figure)));
        table.rows.push_back(std::move(row));
    }
    return table;
}

PictureTable draftsTable(std::span<const DraftEntry> drafts)
{
    PictureTable table;
    table.header = {"Draft", "Recorded", "Size (bytes)", "Words", "Sentences", figureCaption(ConsensusGradeKey),
        figureCaption("flesch_reading_ease"), "Options"};
    for (std::size_t i = 0; i < drafts.size(); ++i) {
        const DraftEntry& draft = drafts[i];
        // The cells match the header by position alone, so a column added or moved there has to be
        // added or moved here too.
        table.rows.push_back({draftNumber(i), localTimeText(draft.time), std::to_string(draft.size),
            figureText("words", figureValue(draft.figures, "words")),
            figureText("sentences", figureValue(draft.figures, "sentences")),
            figureText(ConsensusGradeKey, figureValue(draft.figures, ConsensusGradeKey)),
            figureText("flesch_reading_ease", figureValue(draft.figures, "flesch_reading_ease")),
            optionsCaption(draft.options)});
    }
    return table;
}

PictureTable figureChangesTable(const DraftComparison& comparison)
{
    PictureTable table;
    table.header = {"Figure", "Before", "After", "Change"};
    for (const FigureChange& change : comparison.figures) {
        // The change is the comparison's own number, rounded by itself, so it can differ from the
        // two cells beside it: 1.004 and 1.006 read "1.00" and "1.01", a change of 0.002 "0.00".
        table.rows.push_back({figureCaption(change.measure), figureText(change.measure, change.before),
            figureText(change.measure, change.after), figureChangeText(change.measure, change.change)});
    }
    return table;
}

std::string sentenceChangeName(const SentenceChange& change)
{
    switch (change.kind) {
    case SentenceChangeKind::Added:
        return "added";
    case SentenceChangeKind::Removed:
        return "removed";
    case SentenceChangeKind::Changed:
        break;
    }
    // Only the Changed kind gets this far. One sentence against two is a split and two against one
    // a join; other sizes, such as one against one or two against two, stay "changed".
    if (change.before.size() == 1 && change.after.size() == 2)
        return "split";
    if (change.before.size() == 2 && change.after.size() == 1)
        return "joined";
    return "changed";
}

PictureTable sentenceChangesTable(const DraftComparison& comparison)
{
    PictureTable table;
    table.header = {"Change", "Grade before", "Grade after", "Before", "After"};
    for (const SentenceChange& change : comparison.sentences) {
        table.rows.push_back({sentenceChangeName(change), gradeList(change.before), gradeList(change.after),
            sentenceTexts(change.before), sentenceTexts(change.after)});
    }
    return table;
}

std::string sentenceChangesSummary(const DraftComparison& comparison)
{
    // Tested before counting, since an empty list would otherwise read as "No sentence changed."
    if (!comparison.sentencesCompared)
        return "The sentences were not compared: a draft of a text this long keeps its figures alone.";
    std::size_t counts[5] = {};
    // Has to hold the very words sentenceChangeName returns, as a name not found here is counted
    // nowhere. Its order is the order of the summary.
    static constexpr const char* Names[5] = {"changed", "split", "joined", "added", "removed"};
    for (const SentenceChange& change : comparison.sentences) {
        const std::string name = sentenceChangeName(change);
        for (std::size_t i = 0; i < 5; ++i) {
            if (name == Names[i])
                ++counts[i];
        }
    }
    std::string summary;
    const auto add = [&summary](std::size_t count, const char* name) {
        if (count == 0)
            return;
        // Zero counts have returned already, so the prefix goes before the first count that is
        // written: 2 changed, 1 added and 3 removed give "Sentences: 2 changed, 1 added, 3
        // removed".
        summary += summary.empty() ? "Sentences: " : ", ";
        summary += std::to_string(count) + " " + name;
    };
    for (std::size_t i = 0; i < 5; ++i)
        add(counts[i], Names[i]);
    // Moves have their own count in the comparison; added before the test for an empty summary,
    // they keep a text with moves alone from reading as unchanged.
    add(comparison.movedSentences, "moved elsewhere");
    return summary.empty() ? "No sentence changed." : summary + ".";
}

} // namespace vorlane::history
