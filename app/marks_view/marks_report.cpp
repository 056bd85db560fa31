/*
 * Marks the document's text afresh, independently of the marked-text window and of what it hides,
 * and passes the counts and options to the print code that builds the block.
 */
#include "marks_report.h"

#include "analysis/document_analysis.h"
#include "analysis/findings/marks.h"
#include "marks_view.h"
#include "print/report_marks.h"

namespace vorlane::app {

std::optional<print::ReportBlock> marksReportBlock(const DocumentAnalysis& document, std::optional<GradeRange> target)
{
    if (!marksViewAvailable(document))
        return std::nullopt;
    const MarkOptions options = markOptionsFor(document, target);
    const MarkedText marked = markedText(document.text, *document.standardModel, options);
    return print::markCountsBlock(marked.counts, options);
}

} // namespace vorlane::app
