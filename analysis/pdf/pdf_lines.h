#pragma once
// Lines of text from words: the words of one column (or a whole page) grouped by where they
// stand, each line's words from left to right.

#include <string>
#include <vector>

#include "pdf_content.h"

namespace vorlane::pdf {

struct PdfLine {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    // The font size of most of the line's characters, and the bottom of those words (their
    // baseline and descent: a raised footnote mark ends above it).
    double fontSize = 0;
    double baseBottom = 0;
    std::vector<const PdfWord*> words; // left to right
    // Known to start a paragraph (a footnote's first line).
    bool startsParagraph = false;

    double height() const { return bottom - top; }
};

// The lines of `words`, top to bottom. A word joins a line when the two overlap vertically by
// at least half the height of the lower one; a word drawn twice at about the same place (fake
// bold) counts once.
std::vector<PdfLine> groupLines(std::vector<const PdfWord*> words);

// The line's words joined, with a space where Poppler saw one or the gap is wider than a tenth
// of the font size.
std::string lineText(const PdfLine& line);

// The font size that most characters of `words` have (to the half point); 0 for none.
double dominantFontSize(const std::vector<const PdfWord*>& words);

} // namespace vorlane::pdf
