#pragma once
// The file-type masks of the file list and its drop-down, made from the kinds of document the
// analysis reads (analysis/document_kinds.h), so that a new kind shows up in both at once.

#include <QString>

namespace vorlane::app {

// Every kind's pattern, separated by ';': "*.htm;*.html;*.rtf;...".
QString documentsMask();

// The drop-down's entries as one '|'-separated list of shown text and mask: "All Documents" with
// every pattern, then one entry per kind, its caption and extensions from the kind table, in
// the table's order (a new kind comes last, so that a stored index keeps its meaning).
QString documentsFilter();

} // namespace vorlane::app
