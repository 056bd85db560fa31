#pragma once
// vorlane-scan: the analysis of documents from the command line.

#include <ostream>
#include <string>
#include <vector>

namespace vorlane::cli {

// Runs vorlane-scan with `args` (the arguments after the program name). Returns the exit code:
// 0 every file analysed, 1 some file could not be read, 2 bad usage.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vorlane::cli
