#pragma once
// What the PDF helper finds on a document's pages: the words Poppler sees, with their place and
// size. The layout analysis (pdf_layout.h) makes the reader's text from it.
//
// Coordinates are in points from the page's top left corner, y growing downwards, as the page
// is shown (its /Rotate applied).

#include <cstdint>
#include <string>
#include <vector>

namespace vorlane::pdf {

struct PdfWord {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    // The size of its print in points: the helper gives the height of its box (its font's
    // ascent to descent), a little more than the font size, in proportion to it within a font.
    double fontSize = 0;
    // Which way the word reads: 0 left to right, 1 top to bottom, 2 right to left (upside
    // down), 3 bottom to top.
    int rotation = 0;
    // Poppler saw a space after the word (in its own order of the words).
    bool spaceAfter = false;
    std::string text; // UTF-8

    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

struct PdfPage {
    int number = 0; // 1 for the first page
    double width = 0;
    double height = 0;
    std::vector<PdfWord> words;
};

struct PdfContent {
    // The pages the document has, as its page tree gives them.
    std::int64_t pageCount = 0;
    // The pages the helper read, in order; a page Poppler could not make is left out.
    std::vector<PdfPage> pages;
};

} // namespace vorlane::pdf
