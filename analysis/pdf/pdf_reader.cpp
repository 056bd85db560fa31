/*
 * Reads the text of a PDF by running a helper process on the open file and laying out what it
 * sends back. The path overload of readPdfText opens the file and passes its descriptor on; the
 * other runs the helper, which fills a PdfFrameReader, and checks how it ended before the content
 * is used. pdfContentText then makes paragraphs, guesses the language and joins the lines. The
 * failures handled here reach the caller as a FileError with a message for the user.
 */
#include "pdf_reader.h"

#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "analysis/file_error.h"
#include "analysis/language/language_detection.h"
#include "line_end_hyphens.h"
#include "pdf_frames.h"
#include "pdf_helper_location.h"
#include "pdf_helper_process.h"
#include "pdf_layout.h"

namespace vorlane::pdf {

namespace {

// The limits as the messages name them: "30 seconds", "1 GB", "256 MB".
std::string timeText(std::chrono::milliseconds limit)
{
    // Whole seconds are cut off, not rounded: 1500 ms reads "1 second", 250 ms reads "250 ms".
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit).count();
    if (seconds >= 1)
        return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
    return std::to_string(limit.count()) + " ms";
}

std::string memoryText(std::uint64_t bytes)
{
    if (bytes >= (std::uint64_t{1} << 30))
        return std::to_string(bytes >> 30) + " GB";
    return std::to_string(bytes >> 20) + " MB";
}

// Owns the descriptor of a regular file for as long as the object lives. It cannot be copied, as
// two owners would close the same descriptor twice.
class InputFile {
public:
    explicit InputFile(const std::string& path) : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        struct stat info {};
        // A directory can be opened for reading too, hence the check of the file type. The
        // destructor does not run when a constructor throws, so the descriptor has to be closed
        // here first.
        if (m_fd < 0 || ::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            close();
            throw cannotOpenFile(path);
        }
    }
    ~InputFile() { close(); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    int fd() const { return m_fd; }

private:
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    int m_fd;
};

std::string withSeparators(std::int64_t value)
{
    std::string digits = std::to_string(value);
    // Works from the right, so that earlier insertions do not move later positions: 1234567
    // becomes "1234,567" at 4, then "1,234,567" at 1. The position is signed because it runs below
    // zero at the end.
    for (auto pos = static_cast<std::ptrdiff_t>(digits.size()) - 3; pos > 0; pos -= 3)
        digits.insert(static_cast<std::size_t>(pos), ",");
    return digits;
}

FileError readError(const std::string& path, const std::string& reason)
{
    return FileError("Cannot read file " + path + ": " + reason);
}

FileError memoryError(const std::string& path, const PdfReadOptions& options)
{
    return readError(path,
        "This PDF needs more than " + memoryText(options.memoryLimit)
            + " of memory to read; Vorlane stopped reading it.");
}

std::string signalName(int signal)
{
    // Gives the name without its prefix ("SEGV"), or null for a signal it does not know, which is
    // then named by its number.
    if (const char* name = ::sigabbrev_np(signal))
        return std::string("SIG") + name;
    return "signal " + std::to_string(signal);
}

// What a helper that gave no whole answer says, as a message.
FileError unansweredError(const std::string& path, const HelperOutcome& outcome, const PdfReadOptions& options)
{
    // What `status` means depends on `end`: a signal's number after Signalled, the exit status
    // after Exited.
    switch (outcome.end) {
    case HelperOutcome::End::TimedOut:
        return readError(
            path, "This PDF took longer than " + timeText(options.timeLimit) + " to read; Vorlane stopped reading it.");
    case HelperOutcome::End::Signalled:
        // Poppler says so on its standard error before it aborts for want of memory.
        if (outcome.diagnostics.find("Out of memory") != std::string::npos
            || outcome.diagnostics.find("bad_alloc") != std::string::npos)
            return memoryError(path, options);
        return readError(path,
            "Vorlane's PDF reader failed on this file (" + signalName(outcome.status)
                + "); Vorlane stopped reading it.");
    case HelperOutcome::End::Exited:
        break;
    }
    return readError(path,
        outcome.status == 0
            ? std::string("Vorlane's PDF reader gave no answer (its output ended early).")
            : "Vorlane's PDF reader gave no answer (it ended with status " + std::to_string(outcome.status) + ").");
}

FileError failureError(
    const std::string& path, PdfFailure failure, const std::string& message, const PdfReadOptions& options)
{
    switch (failure) {
    case PdfFailure::Locked:
        return readError(path, "This PDF is locked with a password; Vorlane cannot read it.");
    case PdfFailure::TooManyPages: {
        // The page count comes from the digits in the helper's message. The bound keeps the
        // multiplication from overflowing: digits that would go beyond it are left out.
        std::int64_t pages = 0;
        for (const char c : message) {
            if (c >= '0' && c <= '9' && pages < INT64_MAX / 10)
                pages = pages * 10 + (c - '0');
        }
        return readError(path,
            "This PDF has " + withSeparators(pages) + " pages; Vorlane reads PDFs of up to "
                + withSeparators(MaxPdfPages) + " pages.");
    }
    case PdfFailure::OutOfMemory:
        return memoryError(path, options);
    case PdfFailure::Damaged:
        break;
    }
    return readError(
        path, "not a valid .pdf document: " + (message.empty() ? std::string("Poppler cannot open it") : message));
}

} // namespace

// The paragraphs serve three times: as the sample for the language, as the word list for the
// hyphens and as the text itself. The sample uses the raw lines, since joining them already needs
// the language.
std::string pdfContentText(const PdfContent& content)
{
    const std::vector<PdfParagraph> paragraphs = pdfParagraphs(content);
    std::string sample;
    for (const PdfParagraph& paragraph : paragraphs) {
        for (const std::string& line : paragraph.lines) {
            // Leaves only the inner loop; each later paragraph then stops at its first line. The
            // sample may pass 64 KB by the rest of one line.
            if (sample.size() >= 64 * 1024)
                break;
            sample.append(line).push_back(' ');
        }
    }
    // A language the detection cannot tell is judged by the English dictionary.
    const DictionaryHyphens dictionary(readingLanguage(detectLanguage(sample), ""));
    // Holds a reference to `dictionary`, which therefore has to be declared before it and live as
    // long.
    const DocumentHyphens hyphens(paragraphs, dictionary);
    return paragraphsText(paragraphs, hyphens);
}

std::string readPdfText(const std::string& path, const PdfReadOptions& options)
{
    // Stays open until the call below has returned, as that one only borrows the descriptor.
    const InputFile input(path);
    return readPdfText(input.fd(), path, options);
}

std::string readPdfText(int fd, const std::string& path, const PdfReadOptions& options)
{
    // A path in the options goes before the installed helper.
    const std::string helper = options.helperPath.empty() ? pdfHelperPath() : options.helperPath;
    if (helper.empty())
        throw readError(path,
            std::string("Vorlane's PDF reader (") + PdfHelperName + ") is missing: reinstall Vorlane (it belongs in "
                + installedPdfHelperFolder() + ").");

    PdfFrameReader frames;
    HelperOutcome outcome;
    try {
        outcome = runPdfHelper(helper, {"--address-space=" + std::to_string(options.memoryLimit)}, fd, frames,
            options.timeLimit, options.stop);
    } catch (const PdfTooMuchText&) {
        throw readError(
            path, "This PDF holds more text than Vorlane reads (" + withSeparators(MaxPdfWords) + " words).");
    } catch (const PdfFrameError& error) {
        throw readError(path, std::string("Vorlane's PDF reader gave a malformed answer (") + error.what() + ").");
    } catch (const std::system_error& error) {
        throw readError(path, std::string("Vorlane's PDF reader cannot be started: ") + error.what());
    }
    // The order of these checks decides which message the user sees. A timeout comes first,
    // whatever has arrived by then. Next comes a failure the helper reported itself, which says
    // more than its exit status. Last comes an answer without its end. Once the end has arrived,
    // the answer counts, however the process finished after it.
    if (outcome.end == HelperOutcome::End::TimedOut)
        throw unansweredError(path, outcome, options);
    if (frames.failure())
        throw failureError(path, *frames.failure(), frames.failureMessage(), options);
    if (!frames.ended())
        throw unansweredError(path, outcome, options);

    // The last chance to stop: the layout below is given the content alone and cannot see the stop
    // request.
    throwIfStopped(options.stop);
    std::string text = pdfContentText(frames.content());
    if (text.empty())
        throw readError(path, "This PDF holds no text (its pages are images; Vorlane does not read text from images)");
    return text;
}

} // namespace vorlane::pdf
