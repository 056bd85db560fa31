#pragma once
// The draft of an analysed document, as vorlane-scan --record and the window's analysis
// worker make it: on the worker, after the analysis, never on the GUI thread (the sentences'
// fingerprints take about a millisecond per 100 KB).
//
// The sentences are those of the standard text model the value carries; a value made without
// the model has them found here once more, with the paragraph rule it was made with.

#include <cstdint>

#include "analysis/document_analysis.h"
#include "analysis/history/draft_record.h"

namespace vorlane::history {

// `analysed` must hold its whole working text and its standard figures
// (DocumentAnalysisOptions::keptTextLimit SIZE_MAX, standardFigures). `fileSize`: of the
// document's file; `time`: milliseconds since 1970-01-01 UTC (millisecondsNow()).
DraftRecord draftOfAnalysis(const DocumentAnalysis& analysed, std::uint64_t fileSize, std::int64_t time);

// The options of an analysis as a draft keeps them: the sentence option and the paragraph rule
// ("auto", "lines", "blank-lines"), and the language for one other than English ("de"). A
// draft keeps the rule and language its figures were read by, so the same text read the same
// way is one draft whether they were chosen or told.
DraftOptions draftOptions(const TextOptions& options);

// Now, in milliseconds since 1970-01-01 UTC.
std::int64_t millisecondsNow();

} // namespace vorlane::history
