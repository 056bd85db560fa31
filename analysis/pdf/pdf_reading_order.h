#pragma once
// The order in which a reader takes the text of a page: its columns one after the other, each
// from top to bottom, and what spans the columns (a title, a figure's caption) where it stands.
//
// The page is cut recursively at its white space (an "XY cut"): first at a gutter, a vertical
// strip that no word crosses between two parts of at least a few characters' width, read left
// then right; where there is none, at the widest horizontal gap, read top then bottom. What
// cannot be cut further is a block: lines of one column, with no gap wider than that between
// lines of a paragraph.

#include <vector>

#include "pdf_content.h"

namespace vorlane::pdf {

// The blocks of `words` in reading order; `em` is the body text's font size in points.
std::vector<std::vector<const PdfWord*>> readingOrderBlocks(std::vector<const PdfWord*> words, double em);

} // namespace vorlane::pdf
