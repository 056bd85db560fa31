// A stand-in for vorlane-pdf-text in the PDF reader's tests: what it does is the first word of
// the "PDF" on its standard input.
//   crash     dies of SIGSEGV          sleep   sleeps for a minute
//   garbage   writes what no frame is   status  ends with status 3, having written nothing
//   memory    says "Out of memory" and aborts, as Poppler does
//   half      writes the start of a document, then ends
//   page      writes one page with the words that follow the mode

#include <csignal>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include <unistd.h>

#include "analysis/pdf/pdf_frames.h"

int main()
{
    const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    std::istringstream words(input);
    std::string mode;
    words >> mode;
    std::string out;
    // As without the sanitizers, whose handlers would turn the signal into an exit status.
    std::signal(SIGSEGV, SIG_DFL);
    std::signal(SIGABRT, SIG_DFL);
    if (mode == "crash") {
        std::raise(SIGSEGV);
    } else if (mode == "sleep") {
        ::sleep(60);
    } else if (mode == "garbage") {
        out = "this is no frame at all";
    } else if (mode == "status") {
        return 3;
    } else if (mode == "memory") {
        std::fputs("Out of memory\n", stderr);
        std::abort();
    } else if (mode == "half") {
        vorlane::pdf::appendDocumentFrame(out, 2);
    } else if (mode == "page") {
        vorlane::pdf::appendDocumentFrame(out, 1);
        vorlane::pdf::appendPageFrame(out, 1, 612, 792);
        double left = 72;
        for (std::string text; words >> text;) {
            vorlane::pdf::PdfWord word;
            word.left = left;
            word.right = left + 5.0 * static_cast<double>(text.size());
            word.top = 100;
            word.bottom = 110;
            word.fontSize = 10;
            word.text = text;
            vorlane::pdf::appendWordFrame(out, word);
            left = word.right + 3;
        }
        vorlane::pdf::appendEndFrame(out);
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
