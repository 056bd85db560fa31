#pragma once
// The marks' counts as a block of the statistics report (report_composition.h): the heading
// "Marks" and one "Name: count" line per kind the language gets. It follows the blocks of
// report_blocks.h, before the word tables. Plain C++: texts are UTF-8 bytes.

#include "analysis/findings/marks.h"
#include "print/report_composition.h"

namespace vorlane::print {

// "Marks", then markCountLines() in their order.
ReportBlock markCountsBlock(const MarkCounts& counts, const MarkOptions& options);

} // namespace vorlane::print
