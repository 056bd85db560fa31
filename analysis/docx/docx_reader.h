#pragma once
// Plain text of a .docx document (an Office Open XML word-processing package).

#include <string>

#include "analysis/stop_flag.h"

namespace vorlane::zip {
class ZipArchive;
}

namespace vorlane::extraction {
class TextBuilder;
}

namespace vorlane::docx {

// The text of the package's main document part, found through the package relationships
// (_rels/.rels), as docx_body.h describes it: UTF-8, paragraphs separated by CR LF.
// Throws FileError "Cannot open file <path>" when the file cannot be read, and
// DocumentFormatError when it is not a readable package (not a ZIP archive, an old binary or
// encrypted Word file, no main part, a zip bomb, malformed XML...). With a stop flag, throws
// AnalysisStopped once it is set (see stop_flag.h).
std::string readDocxText(const std::string& path, const StopFlag* stop = nullptr);
// The same for the package `archive`, looking at the archive's stop flag.
std::string readDocxText(zip::ZipArchive& archive);
// The same text written to `text` as it is parsed (one that hands it on as it grows).
void readDocxText(zip::ZipArchive& archive, extraction::TextBuilder& text);

// True when `archive` is plainly a word-processing package, whatever its file is named: its
// [Content_Types].xml (at most 1 MB) gives a part the content type of a WordprocessingML main
// document (a document or a template, with or without macros). Spreadsheets and presentations,
// packages of the same make, are not. Throws DocumentFormatError when that part is malformed.
bool isDocxPackage(zip::ZipArchive& archive);

} // namespace vorlane::docx
