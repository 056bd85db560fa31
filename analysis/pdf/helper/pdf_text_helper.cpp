// vorlane-pdf-text: reads the PDF on its standard input with Poppler and writes the words of
// its pages to its standard output as frames (analysis/pdf/pdf_frames.h). The program starts
// it once per document (analysis/pdf/pdf_helper_process.h) so that Poppler, which runs on
// outside input, can crash or hang without taking the program with it.
//
// Usage: vorlane-pdf-text [--address-space=BYTES]
//
// Limits, set before the document is opened: 1 GiB of address space, or what the argument
// says (Poppler aborts, saying "Out of memory", when it needs more: a decompression bomb ends
// so), 40 seconds of processor
// time (the program kills it after 30 seconds of waiting anyway; this is for a helper whose
// program has gone), no core file, no file written, and 2,000 pages. It dies with the program.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "analysis/pdf/pdf_frames.h"

namespace {

using vorlane::pdf::PdfFailure;

constexpr rlim_t DefaultAddressSpace = rlim_t{1} << 30;
constexpr rlim_t ProcessorSeconds = 40;
constexpr std::size_t FlushBytes = 64 * 1024;
constexpr std::size_t KeptMessages = 8;

void limit(int resource, rlim_t value)
{
    const rlimit bound{value, value};
    ::setrlimit(resource, &bound);
}

void setLimits(rlim_t addressSpace)
{
    limit(RLIMIT_AS, addressSpace);
    limit(RLIMIT_CPU, ProcessorSeconds);
    limit(RLIMIT_CORE, 0);
    limit(RLIMIT_FSIZE, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() == 1)
        ::_exit(1); // the program has gone already
    // Only the three standard streams: nothing the program had open.
    ::close_range(3, ~0U, 0);
}

// Writes all of `bytes` to the standard output; ends the helper when the program has gone.
void writeOut(std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            ::_exit(1);
        done += static_cast<std::size_t>(wrote);
    }
    bytes.clear();
}

// What Poppler reports while it reads: the first few messages, for a document it cannot open.
struct Reports {
    std::string messages;
    std::size_t count = 0;
};

void keepReport(const std::string& message, void* closure)
{
    auto* reports = static_cast<Reports*>(closure);
    if (reports->count >= KeptMessages)
        return;
    // "error: Couldn't read xref table", "error (2803): Unknown operator ']'": the message, once.
    std::string text = message.substr(0, 200);
    if (text.starts_with("error")) {
        const std::size_t colon = text.find(": ");
        if (colon != std::string::npos && colon < 24)
            text.erase(0, colon + 2);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    if (text.empty() || reports->messages.find(text) != std::string::npos)
        return;
    ++reports->count;
    if (!reports->messages.empty())
        reports->messages.append("; ");
    reports->messages.append(text);
}

vorlane::pdf::PdfWord wordOf(const poppler::text_box& box)
{
    vorlane::pdf::PdfWord word;
    const poppler::rectf bounds = box.bbox();
    word.left = bounds.left();
    word.top = bounds.top();
    word.right = bounds.right();
    word.bottom = bounds.bottom();
    // The height of the word's box (its font's ascent to descent at its size) stands in for the
    // font size: Poppler's font information per glyph would double the helper's time.
    word.fontSize = bounds.height();
    word.rotation = box.rotation() & 3;
    word.spaceAfter = box.has_space_after();
    const poppler::byte_array utf8 = box.text().to_utf8();
    word.text.assign(utf8.begin(), utf8.end());
    return word;
}

int readDocument()
{
    std::string out;
    Reports reports;
    poppler::set_debug_error_function(keepReport, &reports);
    std::unique_ptr<poppler::document> document(poppler::document::load_from_file("/proc/self/fd/0"));
    if (!document) {
        vorlane::pdf::appendFailureFrame(out, PdfFailure::Damaged, reports.messages);
        writeOut(out);
        return 0;
    }
    if (document->is_locked()) {
        vorlane::pdf::appendFailureFrame(out, PdfFailure::Locked, {});
        writeOut(out);
        return 0;
    }
    const int pages = document->pages();
    if (pages > vorlane::pdf::MaxPdfPages) {
        vorlane::pdf::appendFailureFrame(out, PdfFailure::TooManyPages, std::to_string(pages));
        writeOut(out);
        return 0;
    }
    vorlane::pdf::appendDocumentFrame(out, pages);
    std::size_t words = 0;
    for (int index = 0; index < pages; ++index) {
        const std::unique_ptr<poppler::page> page(document->create_page(index));
        if (!page)
            continue;
        poppler::rectf size = page->page_rect();
        const poppler::page::orientation_enum orientation = page->orientation();
        const bool sideways = orientation == poppler::page::landscape || orientation == poppler::page::seascape;
        vorlane::pdf::appendPageFrame(
            out, index + 1, sideways ? size.height() : size.width(), sideways ? size.width() : size.height());
        for (const poppler::text_box& box : page->text_list()) {
            vorlane::pdf::appendWordFrame(out, wordOf(box));
            ++words;
            if (out.size() >= FlushBytes)
                writeOut(out);
        }
    }
    // No word, and Poppler reported what is wrong (a page tree that leads nowhere, a content
    // stream it gave up on): the file is damaged, not a scan.
    if (words == 0 && !reports.messages.empty())
        vorlane::pdf::appendFailureFrame(out, PdfFailure::Damaged, reports.messages);
    else
        vorlane::pdf::appendEndFrame(out);
    writeOut(out);
    return 0;
}

// The address space an argument "--address-space=BYTES" asks for; the default otherwise.
rlim_t addressSpace(int argc, char** argv)
{
    constexpr std::string_view Option = "--address-space=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with(Option)) {
            rlim_t bytes = 0;
            for (const char c : argument.substr(Option.size())) {
                if (c < '0' || c > '9' || bytes > (rlim_t{1} << 50))
                    return DefaultAddressSpace;
                bytes = bytes * 10 + static_cast<rlim_t>(c - '0');
            }
            return bytes;
        }
    }
    return DefaultAddressSpace;
}

} // namespace

int main(int argc, char** argv)
{
    setLimits(addressSpace(argc, argv));
    try {
        return readDocument();
    } catch (const std::bad_alloc&) {
        std::string out;
        vorlane::pdf::appendFailureFrame(out, PdfFailure::OutOfMemory, {});
        writeOut(out);
        return 0;
    }
}
