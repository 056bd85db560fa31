#pragma once
// The marks' counts as a block of the statistics report, in its mark-up (report_printer.h): a
// heading in bold underline, one "Name: count" line per kind the language gets, and the gap
// the other blocks leave after them. Plain C++: texts are UTF-8 bytes.

#include <string>

#include "analysis/findings/marks.h"

namespace vorlane::print {

// "<b/><u/>|Marks" CR LF, then markCountLines() each followed by CR LF, then three CR LF; the
// composition appends it where the marks' counts go (after the standard block).
std::string markCountsBlock(const MarkCounts& counts, const MarkOptions& options);

} // namespace vorlane::print
