#pragma once
// Plain text of a rich-text (.rtf) document.

#include <string>

#include "analysis/stop_flag.h"

namespace vorlane {

// The text a rich-text editor shows for the file: characters without formatting codes,
// paragraphs separated by CR LF, UTF-8 (see rtf_reader.h). A file that does not start with
// "{\rtf" is plain text: its bytes up to the first NUL are returned as they are.
// Throws FileError "Cannot open file <path>" when the file cannot be read. With a stop flag,
// throws AnalysisStopped once it is set (see stop_flag.h).
std::string rtfToPlainText(const std::string& path, const StopFlag* stop = nullptr);

} // namespace vorlane
