#pragma once
// Footnotes: the small print at the foot of a page's columns that starts with a mark ("1",
// "*", "†", "¹"), and the raised marks in the body that point to them. A reader reads the
// notes after the page's body; neither kind of mark is read as a word.

#include <string_view>
#include <vector>

#include "pdf_lines.h"

namespace vorlane::pdf {

struct PdfBlock {
    std::vector<PdfLine> lines; // top to bottom
    double fontSize = 0;        // of most of its characters
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// Which of a page's blocks (in reading order) are footnotes: print smaller than the body's
// (`bodyEm`, at most 88% of it) below the page's body text, with no body text below it in its
// column, that starts with a mark, and the small blocks after such a note.
std::vector<bool> footnoteBlocks(const std::vector<PdfBlock>& blocks, double bodyEm);

// A footnote's mark: one to three digits, or of the signs * † ‡ § ¶ ‖, or superscript digits,
// with a "." or ")" after it or not.
bool isNoteMark(std::string_view text);

// Takes the leading mark off each footnote block, and the raised small marks off the lines of
// the other blocks (only on a page with footnotes).
void dropNoteMarks(std::vector<PdfBlock>& blocks, const std::vector<bool>& notes);

} // namespace vorlane::pdf
