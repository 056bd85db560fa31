#pragma once
// Plain text of an .epub e-book.

#include <string>

#include "analysis/stop_flag.h"

namespace vorlane::zip {
class ZipArchive;
}

namespace vorlane::extraction {
class TextBuilder;
}

namespace vorlane::epub {

// The text of the chapters in the order of the spine (epub_package.h), each read as
// epub_chapter.h describes: UTF-8, lines separated by CR LF. Manifest items not in the spine
// are not read. Throws FileError "Cannot open file <path>" when the file cannot be read, and
// DocumentFormatError when it is not a readable e-book. With a stop flag, throws
// AnalysisStopped once it is set (see stop_flag.h).
std::string readEpubText(const std::string& path, const StopFlag* stop = nullptr);
// The same for the package `archive`, looking at the archive's stop flag.
std::string readEpubText(zip::ZipArchive& archive);
// The same text written to `text` as it is parsed (one that hands it on as it grows).
void readEpubText(zip::ZipArchive& archive, extraction::TextBuilder& text);

// True when `archive` is plainly an e-book, whatever its file is named: its "mimetype"
// part holds "application/epub+zip" (trailing blanks aside).
bool isEpubPackage(zip::ZipArchive& archive);

} // namespace vorlane::epub
