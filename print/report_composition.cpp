/*
 * Builds the whole report as one text with CR LF breaks and cuts it into lines only at the end, so
 * captions holding several lines and table rows go through the same split. Each section is a
 * heading, its content and a run of line breaks whose length depends on whether the content
 * already ended its last line. Both word tables come from the same list, walked in two orders.
 */
#include "report_composition.h"

#include "analysis/display_text.h"
#include "analysis/line_splitting.h"
#include "print/report_closing_line.h"

namespace vorlane::print {

namespace {

constexpr std::string_view CrLf = "\r\n";

void appendHeading(std::string& report, std::string_view heading)
{
    report.append("<b/><u/>|").append(heading).append(CrLf);
}

void appendLineBreaks(std::string& report, int count)
{
    for (int i = 0; i < count; ++i)
        report.append(CrLf);
}

// The entries of the list in one order, as the tables show them.
std::vector<std::string> tableEntries(const WordCountList& words, bool byCount)
{
    std::vector<std::string> entries;
    entries.reserve(words.atoZ.size());
    words.forEach(byCount, [&](const WordCount& entry) { entries.push_back(displayUtf8(wordListLine(entry))); });
    return entries;
}

} // namespace

std::string wordTableRows(const std::vector<std::string>& entries)
{
    const std::size_t count = entries.size();
    // Rounds up: 7 entries give (7 + 2) / 3 = 3 rows, so row 0 holds entries 0, 3 and 6, and row 2
    // holds 2, 5 and an empty cell for index 8.
    const std::size_t rows = (count + 2) / 3;
    const auto cell
        = [&](std::size_t index) { return index < count ? std::string_view(entries[index]) : std::string_view(); };

    std::string table;
    for (std::size_t row = 0; row < rows; ++row) {
        table.append("<columns/>|")
            .append(cell(row))
            .append(1, '\t')
            .append(cell(row + rows))
            .append(1, '\t')
            .append(cell(row + 2 * rows))
            .append(CrLf);
    }
    return table;
}

std::vector<std::string> composeReportLines(std::string_view statisticsCaption, std::string_view readabilityCaption,
    const WordCountList& words, std::string_view siteAddress, const std::vector<ReportBlock>& blocks)
{
    std::string report;
    appendHeading(report, "Statistics");
    report.append(statisticsCaption);
    // Caption lines are separated, not ended, by CR LF, so the first of these breaks closes the
    // last line and two empty lines remain.
    appendLineBreaks(report, 3);
    appendHeading(report, "Vorlane Readability Rating");
    report.append(readabilityCaption);
    appendLineBreaks(report, 3);
    for (const ReportBlock& block : blocks) {
        appendHeading(report, block.heading);
        for (const std::string& line : block.lines)
            report.append(line).append(CrLf);
        // Two are enough here, since each block line was appended with its own break.
        appendLineBreaks(report, 2);
    }
    appendHeading(report, "Word Frequency A to Z");
    report.append(wordTableRows(tableEntries(words, false)));
    appendLineBreaks(report, 3);
    appendHeading(report, "Word Frequency");
    report.append(wordTableRows(tableEntries(words, true)));
    appendLineBreaks(report, 2);
    appendLineBreaks(report, 3);
    report.append(ReportClosingLine).append(CrLf).append(siteAddress).append(CrLf);

    std::vector<std::string> lines;
    forEachLine(report, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string reportTitle(std::string_view documentPath)
{
    const std::size_t slash = documentPath.rfind('/');
    // A path without a slash is taken whole as the name.
    const std::string_view name = slash == std::string_view::npos ? documentPath : documentPath.substr(slash + 1);
    return std::string("Vorlane: ").append(name);
}

} // namespace vorlane::print
