#pragma once
// Footnotes: the small print at the foot of a page's columns that starts with a mark ("1",
// "*", "†", "¹"), and the raised marks in the body that point to them. A reader reads the
// notes after the page's body; neither kind of mark is read as a word.

#include <deque>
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

// Takes the marks off a page's footnotes and off its body:
// - in a footnote block, a line starts a note when it starts with a mark: its first line, and a
//   line whose number follows the note before's ("2" after "1", also glued to the note's first
//   word: "2This") or whose mark is a sign; the line is marked to start a paragraph;
// - in the body, raised small marks, and a note's number glued to the end of a word ("alone.1",
//   "word1"), once each.
// Words whose text changes are copied into `madeWords`, which must outlive the blocks.
void dropNoteMarks(std::vector<PdfBlock>& blocks, const std::vector<bool>& notes, std::deque<PdfWord>& madeWords);

} // namespace vorlane::pdf
