#pragma once
// The file-type masks of the file list and its drop-down, made from the kinds of document the
// analysis reads (analysis/document_kinds.h), so that a new kind shows up in both at once.

#include <QString>

namespace vorlane::app {

// Every kind's pattern, separated by ';': "*.htm;*.html;*.rtf;...".
QString documentsMask();

// The drop-down's entries as one '|'-separated list of shown text and mask: "All Documents" with
// every pattern, then one entry per kind. The first four keep their places, so that an index
// stored for one of them keeps its meaning; the kinds read since follow.
QString documentsFilter();

} // namespace vorlane::app
