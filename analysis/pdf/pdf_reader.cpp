#include "pdf_reader.h"

#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "analysis/file_error.h"
#include "line_end_hyphens.h"
#include "pdf_frames.h"
#include "pdf_helper_location.h"
#include "pdf_helper_process.h"
#include "pdf_layout.h"

namespace vorlane::pdf {

namespace {

// The helper's limits, as its messages name them (helper/pdf_text_helper.cpp sets the memory).
constexpr const char* TimeLimitText = "30 seconds";
constexpr const char* MemoryLimitText = "1 GB";

class InputFile {
public:
    explicit InputFile(const std::string& path) : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        struct stat info {};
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
    for (auto pos = static_cast<std::ptrdiff_t>(digits.size()) - 3; pos > 0; pos -= 3)
        digits.insert(static_cast<std::size_t>(pos), ",");
    return digits;
}

FileError readError(const std::string& path, const std::string& reason)
{
    return FileError("Cannot read file " + path + ": " + reason);
}

std::string signalName(int signal)
{
    if (const char* name = ::sigabbrev_np(signal))
        return std::string("SIG") + name;
    return "signal " + std::to_string(signal);
}

// What a helper that gave no whole answer says, as a message.
FileError unansweredError(const std::string& path, const HelperOutcome& outcome)
{
    switch (outcome.end) {
    case HelperOutcome::End::TimedOut:
        return readError(
            path, std::string("This PDF took longer than ") + TimeLimitText + " to read; Vorlane stopped reading it.");
    case HelperOutcome::End::Signalled:
        // Poppler says so on its standard error before it aborts for want of memory.
        if (outcome.diagnostics.find("Out of memory") != std::string::npos
            || outcome.diagnostics.find("bad_alloc") != std::string::npos)
            return readError(path,
                std::string("This PDF needs more than ") + MemoryLimitText
                    + " of memory to read; Vorlane stopped reading it.");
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

FileError failureError(const std::string& path, PdfFailure failure, const std::string& message)
{
    switch (failure) {
    case PdfFailure::Locked:
        return readError(path, "This PDF is locked with a password; Vorlane cannot read it.");
    case PdfFailure::TooManyPages: {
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
        return readError(path,
            std::string("This PDF needs more than ") + MemoryLimitText
                + " of memory to read; Vorlane stopped reading it.");
    case PdfFailure::Damaged:
        break;
    }
    return readError(
        path, "not a valid .pdf document: " + (message.empty() ? std::string("Poppler cannot open it") : message));
}

} // namespace

std::string pdfContentText(const PdfContent& content, const std::string& patternFolder)
{
    const std::vector<PdfParagraph> paragraphs = pdfParagraphs(content);
    std::string sample;
    for (const PdfParagraph& paragraph : paragraphs) {
        for (const std::string& line : paragraph.lines) {
            if (sample.size() >= 64 * 1024)
                break;
            sample.append(line).push_back(' ');
        }
    }
    const DictionaryHyphens hyphens(textLanguage(sample), patternFolder);
    return paragraphsText(paragraphs, hyphens);
}

std::string readPdfText(const std::string& path, const PdfReadOptions& options)
{
    const InputFile input(path);
    const std::string helper = options.helperPath.empty() ? pdfHelperPath() : options.helperPath;
    if (helper.empty())
        throw readError(path,
            std::string("Vorlane's PDF reader (") + PdfHelperName + ") is missing: reinstall Vorlane (it belongs in "
                + installedPdfHelperFolder() + ").");

    PdfFrameReader frames;
    HelperOutcome outcome;
    try {
        outcome = runPdfHelper(helper, input.fd(), frames, options.timeLimit, options.stop);
    } catch (const PdfTooMuchText&) {
        throw readError(
            path, "This PDF holds more text than Vorlane reads (" + withSeparators(MaxPdfWords) + " words).");
    } catch (const PdfFrameError& error) {
        throw readError(path, std::string("Vorlane's PDF reader gave a malformed answer (") + error.what() + ").");
    } catch (const std::system_error& error) {
        throw readError(path, std::string("Vorlane's PDF reader cannot be started: ") + error.what());
    }
    if (outcome.end == HelperOutcome::End::TimedOut)
        throw unansweredError(path, outcome);
    if (frames.failure())
        throw failureError(path, *frames.failure(), frames.failureMessage());
    if (!frames.ended())
        throw unansweredError(path, outcome);

    throwIfStopped(options.stop);
    std::string text = pdfContentText(frames.content(), options.patternFolder);
    if (text.empty())
        throw readError(path, "This PDF holds no text (its pages are images; Vorlane does not read text from images)");
    return text;
}

} // namespace vorlane::pdf
