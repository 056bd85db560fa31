#pragma once
// Running heads and feet, and lone page numbers: the lines at the top and bottom of the pages
// that a reader does not read as the text.
//
// - A running line is one of the two lines nearest a page's top or bottom whose text, without
//   its numbers, stands at the same height (within 4 points) on at least three pages (on two,
//   in a document of up to three pages), and inside the pages less than half as often (a
//   chapter's title may stand in its first page's body too).
// - A lone page number is such an edge line that holds only a number ("12", "- 12 -", "xii",
//   "Page 12", "12 of 40") that follows the pages' order: its value less the page's number is
//   what most pages with such a line agree on (the value itself on a page alone).
// Both stand apart from the line inwards of them (by half their height at least). Only lines at
// the very edge count: once a line is body text, the lines inside it are too, so a page that
// starts with a number in a sentence keeps it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf_lines.h"

namespace vorlane::pdf {

struct PageLines {
    int pageNumber = 0;         // 1 for the first page
    std::vector<PdfLine> lines; // top to bottom
};

// For each page, which of its lines are running heads, feet or page numbers.
std::vector<std::vector<bool>> pageFurniture(const std::vector<PageLines>& pages);

// The value of a line that holds only a page number, as described above; none otherwise.
std::optional<long> pageNumberValue(std::string_view text);

// The text without the numbers standing alone (arabic or roman), other runs of digits as '#',
// in small letters, its blanks collapsed: lines that differ only in their numbers have the
// same key.
std::string runningKey(std::string_view text);

} // namespace vorlane::pdf
