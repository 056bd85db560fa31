#pragma once
// The statistics report as a list of marked-up lines (see report_printer.h for the mark-up):
// headings in bold underline, the two label captions, the blocks of the standard measures (and
// what else a document's report holds), and both word lists as three-column tables. Plain
// C++: texts are UTF-8 bytes.

#include <string>
#include <string_view>
#include <vector>

#include "analysis/word_frequency.h"

namespace vorlane::print {

// The rows of a word list laid out in three columns of ceil(n / 3) rows, filled column after
// column. Each row is "<columns/>|", three cells separated by two tabs, and CR LF; cells past
// the end of the list are empty. An empty list gives "".
std::string wordTableRows(const std::vector<std::string>& entries);

// A block of the report between the readability block and the word tables: its heading, bold
// and underlined, and its lines (plain, or of the mark-up), two empty lines after them.
struct ReportBlock {
    std::string heading;
    std::vector<std::string> lines;
};

// Every line of the report, in printing order, line breaks removed. The captions are the
// texts of the statistics and readability labels (lines separated by CR LF), under
// "Statistics" and "Vorlane Readability Rating"; then `blocks` in their order (report_blocks.h:
// the standard measures, the verdict, the hardest sentences, then what else the report holds);
// then the word lists, `words` A to Z and by count, an entry "word - count" with the word
// decoded for display.
std::vector<std::string> composeReportLines(std::string_view statisticsCaption, std::string_view readabilityCaption,
    const WordCountList& words, std::string_view siteAddress, const std::vector<ReportBlock>& blocks = {});

// "Vorlane: " followed by the file name of `documentPath` (after the last '/', extension kept).
std::string reportTitle(std::string_view documentPath);

} // namespace vorlane::print
