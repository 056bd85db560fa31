#pragma once
// The text of a PDF document as a reader sees it on the pages: Poppler reads the file in a
// helper program of its own (pdf_helper_process.h), under limits of memory, pages and time; the
// layout analysis (pdf_layout.h) makes the text of what it found, one paragraph a line,
// paragraphs separated by an empty line, hyphens at line ends judged by the text's language
// (line_end_hyphens.h).
//
// Every failure is a FileError whose message starts "Cannot read file <path>: ", then:
// - "This PDF holds no text (its pages are images; Vorlane does not read text from images)"
// - "This PDF is locked with a password; Vorlane cannot read it." (a PDF whose owner password
//   only restricts printing or copying is read)
// - "not a valid .pdf document: <what Poppler reported>"
// - "This PDF has <n> pages; Vorlane reads PDFs of up to 2,000 pages."
// - "This PDF took longer than 30 seconds to read; Vorlane stopped reading it."
// - "This PDF needs more than 1 GB of memory to read; Vorlane stopped reading it."
//   (the limits as the options set them)
// - "This PDF holds more text than Vorlane reads (4,000,000 words)."
// - "Vorlane's PDF reader failed on this file (<signal>); Vorlane stopped reading it."
// - "Vorlane's PDF reader gave no answer (<how it ended>)."
// - "Vorlane's PDF reader (vorlane-pdf-text) is missing: reinstall Vorlane." / "... cannot be
//   started: <reason>"
// and "Cannot open file <path>" when the file cannot be opened.

#include <chrono>
#include <cstdint>
#include <string>

#include "analysis/stop_flag.h"
#include "pdf_content.h"

namespace vorlane::pdf {

struct PdfReadOptions {
    // The helper program; "" for the one pdfHelperPath() finds.
    std::string helperPath;
    // How long the helper may take before it is killed, and the address space it may use.
    std::chrono::milliseconds timeLimit{30'000};
    std::uint64_t memoryLimit = std::uint64_t{1} << 30;
    // Set from another thread, it kills the helper: readPdfText() then throws AnalysisStopped.
    const StopFlag* stop = nullptr;
};

std::string readPdfText(const std::string& path, const PdfReadOptions& options = {});
// The same for the file open on `fd` (a regular file, which the helper reads again from its
// start), named `path` in the messages. The descriptor stays the caller's, its offset untouched.
std::string readPdfText(int fd, const std::string& path, const PdfReadOptions& options = {});

// The text of what a helper found, as readPdfText() makes it; "" when it holds no text.
std::string pdfContentText(const PdfContent& content);

} // namespace vorlane::pdf
