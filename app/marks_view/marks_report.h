#pragma once
// The marks' counts in the printed report: the block that follows the hardest sentences.

#include <optional>

#include "analysis/standard/verdict.h"
#include "print/report_composition.h"

namespace vorlane {
struct DocumentAnalysis;
}

namespace vorlane::app {

// "Marks" and the count of each kind the document's language gets, its marks made as the
// marked-text window makes them (markOptionsFor(), with `target`); none for a document the
// window has no marks for (marksViewAvailable()). Made on the calling thread, as the rest of
// the report is: about a tenth of a second on a document at the 2,000,000-character mark.
std::optional<print::ReportBlock> marksReportBlock(const DocumentAnalysis& document, std::optional<GradeRange> target);

} // namespace vorlane::app
