/*
 * Wraps the lines from markCountLines() in a report block, their order unchanged.
 */
#include "report_marks.h"

#include "analysis/findings/mark_summary.h"

namespace vorlane::print {

ReportBlock markCountsBlock(const MarkCounts& counts, const MarkOptions& options)
{
    return {"Marks", markCountLines(counts, options)};
}

} // namespace vorlane::print
