#pragma once
// Plain text of an .odt document (an OpenDocument text package).

#include <string>

#include "analysis/stop_flag.h"

namespace vorlane::zip {
class ZipArchive;
}

namespace vorlane::extraction {
class TextBuilder;
}

namespace vorlane::odt {

// The text of the package's content.xml as odt_content.h describes it: UTF-8, paragraphs
// separated by CR LF. Throws FileError "Cannot open file <path>" when the file cannot be read,
// and DocumentFormatError when it is not a readable package. With a stop flag, throws
// AnalysisStopped once it is set (see stop_flag.h).
std::string readOdtText(const std::string& path, const StopFlag* stop = nullptr);
// The same for the package `archive`, looking at the archive's stop flag.
std::string readOdtText(zip::ZipArchive& archive);
// The same text written to `text` as it is parsed (one that hands it on as it grows).
void readOdtText(zip::ZipArchive& archive, extraction::TextBuilder& text);

// True when `archive` is plainly an OpenDocument text package, whatever its file is named: its "mimetype"
// part holds "application/vnd.oasis.opendocument.text" (trailing blanks aside).
bool isOdtPackage(zip::ZipArchive& archive);

} // namespace vorlane::odt
