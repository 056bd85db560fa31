#pragma once
// Plain text of an .odt document (an OpenDocument text package).

#include <string>

namespace vorlane::zip {
class ZipArchive;
}

namespace vorlane::odt {

// The text of the package's content.xml as odt_content.h describes it: UTF-8, paragraphs
// separated by CR LF. Throws FileError "Cannot open file <path>" when the file cannot be read,
// and DocumentFormatError when it is not a readable package.
std::string readOdtText(const std::string& path);
// The same for the package `archive`.
std::string readOdtText(zip::ZipArchive& archive);

// True when `archive` is plainly an OpenDocument text package, whatever its file is named: its "mimetype"
// part holds "application/vnd.oasis.opendocument.text" (trailing blanks aside).
bool isOdtPackage(zip::ZipArchive& archive);

} // namespace vorlane::odt
