#pragma once
// Where the PDF helper program is: beside the running program (a build, an unpacked copy), or
// in the installed package's library folder (PREFIX/libexec/vorlane). Never looked up through
// PATH: a program of that name elsewhere must not be run on the user's documents.

#include <string>
#include <vector>

namespace vorlane::pdf {

inline constexpr const char* PdfHelperName = "vorlane-pdf-text";

// The places to look, in order, for a program in `programFolder` (with or without a final
// '/'): that folder, the library folder relative to it as installed, and the library folder
// the package was built for.
std::vector<std::string> pdfHelperCandidates(const std::string& programFolder);

// The first of the candidates for the running program that is an executable file; "" when none.
std::string pdfHelperPath();

// The folder the package's helper is installed in, as the message of a missing helper names it.
std::string installedPdfHelperFolder();

} // namespace vorlane::pdf
