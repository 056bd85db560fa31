#pragma once
// The layout analysis: from the words on a PDF's pages (pdf_content.h) to the text a reader
// reads, as paragraphs. Plain C++ on the helper's findings, so that it can be tested and
// fuzzed without Poppler.
//
// What is read:
// - each page's words that read the way most of its text reads (a margin note set sideways is
//   left out), inside the page;
// - in reading order (pdf_reading_order.h): the columns one after the other;
// - without running heads and feet and lone page numbers (pdf_page_edges.h);
// - as paragraphs, parted where the gap between two lines is wider than the block's usual one,
//   where a line is indented against the block's edge, where the font size changes, and after
//   a short line that ends a sentence; a paragraph that runs on into the next column or page
//   (it ends without a full stop and the next block starts with a small letter) stays one;
// - footnotes (pdf_footnotes.h) after their page's body, once the paragraph that runs on at
//   the page's end is over, without their marks.

#include <vector>

#include "pdf_content.h"
#include "pdf_paragraphs.h"

namespace vorlane::pdf {

std::vector<PdfParagraph> pdfParagraphs(const PdfContent& content);

} // namespace vorlane::pdf
