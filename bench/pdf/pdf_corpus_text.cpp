// vorlane_pdf_corpus_text FILE...: the text the PDF reader makes of each file, written to standard
// output (files one after the other, each followed by an empty line), its errors to standard
// error. For bench/pdf/score_corpus.py, which compares it with the known texts and times it.

#include <iostream>

#include "analysis/pdf/pdf_reader.h"

int main(int argc, char** argv)
{
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        try {
            std::cout << vorlane::pdf::readPdfText(argv[i]) << "\r\n\r\n";
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            status = 1;
        }
    }
    return status;
}
