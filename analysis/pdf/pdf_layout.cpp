/*
 * Turns the words of all pages into paragraphs of text lines. Each page is first turned upright
 * and cleaned, then the body font size and the running heads and feet are found over the whole
 * document. What is left of each page is parted into blocks in reading order, and each block into
 * paragraphs of body or notes. pdfParagraphs joins body paragraphs that run on over a block or
 * page and holds notes back until the running paragraph is done. Lines and blocks only point to
 * words, so the page words must stay in place throughout.
 */
#include "pdf_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <string_view>

#include "pdf_footnotes.h"
#include "pdf_lines.h"
#include "pdf_page_edges.h"
#include "pdf_reading_order.h"
#include "pdf_text_cleanup.h"

namespace vorlane::pdf {

namespace {

// A line this much further from the one before than the block's usual distance starts a
// paragraph; so does one indented by this many ems, up to the second bound.
constexpr double ParagraphGap = 1.3;
constexpr double IndentEms = 0.8;
constexpr double MaxIndentEms = 8.0;
// Font sizes this far apart (as a share of the larger) part paragraphs.
constexpr double SizeChange = 0.15;
// A line this much shorter than its block, as a share of the block's width, ending a sentence,
// ends its paragraph.
constexpr double ShortLine = 0.25;
// The largest reasonable page and word, in points: beyond them a coordinate is garbage.
constexpr double MaxExtent = 20000;

struct PageWords {
    int number = 0;
    std::vector<PdfWord> words; // cleaned and turned to read from left to right
};

bool finiteBox(const PdfWord& w)
{
    for (const double v : {w.left, w.top, w.right, w.bottom, w.fontSize}) {
        // A box that fails here would spoil the sums and the rounding to integers later on.
        if (!std::isfinite(v) || std::abs(v) > MaxExtent)
            return false;
    }
    return true;
}

// The word as seen with the page turned so that rotation `r` reads from left to right.
PdfWord turned(PdfWord w, int r, double width, double height)
{
    const PdfWord o = w;
    switch (r) {
    case 1:
        // On a page 600 wide, a word at left 100, right 112, top 300, bottom 350 becomes left 300,
        // right 350, top 488, bottom 500: 12 wide and 50 tall turns into 50 wide and 12 tall.
        w.left = o.top, w.right = o.bottom, w.top = width - o.right, w.bottom = width - o.left;
        break;
    case 2:
        w.left = width - o.right, w.right = width - o.left, w.top = height - o.bottom, w.bottom = height - o.top;
        break;
    case 3:
        w.left = height - o.bottom, w.right = height - o.top, w.top = o.left, w.bottom = o.right;
        break;
    default:
        break;
    }
    w.rotation = 0;
    return w;
}

// Takes the rotation that holds the most bytes of text as the page's own and drops words of any
// other, such as a stamp up the margin.
PageWords readableWords(const PdfPage& page)
{
    std::array<std::size_t, 4> characters{};
    for (const PdfWord& word : page.words)
        characters[static_cast<std::size_t>(word.rotation & 3)] += word.text.size();
    // max_element gives the first of equals, so a tie goes to the lower rotation and a page
    // without words gets 0.
    const int rotation = static_cast<int>(std::max_element(characters.begin(), characters.end()) - characters.begin());
    const bool sideways = rotation % 2 == 1;
    // The size of the page once turned, for the test against its edges; turned() itself needs the
    // size before turning.
    const double width = sideways ? page.height : page.width;
    const double height = sideways ? page.width : page.height;

    PageWords readable;
    readable.number = page.number;
    for (const PdfWord& word : page.words) {
        if ((word.rotation & 3) != rotation || !finiteBox(word))
            continue;
        PdfWord w = turned(word, rotation, page.width, page.height);
        if (w.right < w.left)
            std::swap(w.left, w.right);
        if (w.bottom < w.top)
            std::swap(w.top, w.bottom);
        // Outside the page: not shown. A page of no size (a helper that could not tell) keeps all.
        if (width > 0 && height > 0 && (w.right < -1 || w.left > width + 1 || w.bottom < -1 || w.top > height + 1))
            continue;
        w.text = cleanWordText(w.text);
        // Cleaning can leave a word empty or only spaces.
        if (w.text.find_first_not_of(' ') == std::string::npos)
            continue;
        readable.words.push_back(std::move(w));
    }
    return readable;
}

// The pointers hold only as long as `words` neither grows nor moves its elements.
std::vector<const PdfWord*> pointersTo(const std::vector<PdfWord>& words)
{
    std::vector<const PdfWord*> pointers;
    pointers.reserve(words.size());
    for (const PdfWord& word : words)
        pointers.push_back(&word);
    return pointers;
}

double bodyFontSize(const std::vector<PageWords>& pages)
{
    std::vector<const PdfWord*> all;
    for (const PageWords& page : pages) {
        for (const PdfWord& word : page.words)
            all.push_back(&word);
    }
    const double size = dominantFontSize(all);
    // A document with no words or with unusable sizes gets 10 points, so the later measures in ems
    // never rest on zero.
    return size >= 1 ? size : 10;
}

// Expects words that make at least one line, as the box starts from the first. The font size is
// taken before the words are moved away.
PdfBlock blockOf(std::vector<const PdfWord*> words)
{
    PdfBlock block;
    block.fontSize = dominantFontSize(words);
    block.lines = groupLines(std::move(words));
    block.left = block.lines.front().left;
    block.right = block.lines.front().right;
    block.top = block.lines.front().top;
    block.bottom = block.lines.front().bottom;
    for (const PdfLine& line : block.lines) {
        block.left = std::min(block.left, line.left);
        block.right = std::max(block.right, line.right);
        block.top = std::min(block.top, line.top);
        block.bottom = std::max(block.bottom, line.bottom);
    }
    return block;
}

// A paragraph as laid out, with what deciding whether the next block runs it on needs.
struct LaidParagraph {
    PdfParagraph paragraph;
    double fontSize = 0;
    bool startsBlock = false;
};

// Looks behind closing marks: `(see above.)` ends a sentence. Spaces, brackets and ASCII quotes go
// first in any number, then each multi-byte closing mark at most once, in the order listed. A
// colon counts as an end as well.
bool endsSentence(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == ')' || text.back() == '"' || text.back() == '\''))
        text.remove_suffix(1);
    for (const std::string_view closing : {"\xE2\x80\x9D", "\xE2\x80\x99", "\xC2\xBB"}) {
        if (text.ends_with(closing))
            text.remove_suffix(closing.size());
    }
    return text.ends_with('.') || text.ends_with('!') || text.ends_with('?') || text.ends_with(':')
        || text.ends_with("\xE2\x80\xA6");
}

bool sizesDiffer(double a, double b)
{
    // Measured against the larger size: 10 and 12 differ, as 2 is over 1.8; 10 and 11.5 do not, as
    // 1.5 is under 1.725.
    return std::abs(a - b) > SizeChange * std::max(a, b);
}

// The most common left edge of the block's lines, to the point.
double usualLeft(const std::vector<PdfLine>& lines)
{
    std::map<long, int> lefts;
    for (const PdfLine& line : lines)
        ++lefts[std::lround(line.left)];
    long best = 0;
    int most = 0;
    for (const auto& [left, count] : lefts) {
        // The map runs from left to right and only a higher count replaces the best, so on a tie
        // the leftmost edge wins.
        if (count > most) {
            best = left;
            most = count;
        }
    }
    return static_cast<double>(best);
}

// The median distance between baselines, which one wide gap does not shift: 12, 12, 12 and 30 give
// 12. A block of one line gives 0, which turns the gap test in splitBlock off.
double usualPitch(const std::vector<PdfLine>& lines)
{
    std::vector<double> pitches;
    for (std::size_t i = 1; i < lines.size(); ++i)
        pitches.push_back(lines[i].baseBottom - lines[i - 1].baseBottom);
    if (pitches.empty())
        return 0;
    std::nth_element(pitches.begin(), pitches.begin() + static_cast<std::ptrdiff_t>(pitches.size() / 2), pitches.end());
    return pitches[pitches.size() / 2];
}

void splitBlock(const PdfBlock& block, bool footnote, std::vector<LaidParagraph>& out)
{
    const double left = usualLeft(block.lines);
    const double pitch = usualPitch(block.lines);
    const double width = block.right - block.left;
    std::string previousText;
    bool begun = false;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const PdfLine& line = block.lines[i];
        if (line.words.empty())
            continue;
        std::string text = lineText(line);
        bool starts = !begun;
        if (!starts) {
            const PdfLine& previous = block.lines[i - 1];
            const double em = std::max(line.fontSize, 1.0);
            const double indent = line.left - left;
            // With an em of 10 points, an indent of 8 to 80 counts. The line before must not be
            // indented itself, or each line of an indented passage would become a paragraph.
            const bool indented
                = indent >= IndentEms * em && indent <= MaxIndentEms * em && previous.left - left < IndentEms * em;
            // At a usual distance of 12, a line more than 15.6 below the last one starts a
            // paragraph.
            const bool gap = pitch > 0 && line.baseBottom - previous.baseBottom > ParagraphGap * pitch;
            // In a block 400 wide the previous line must stop more than 100 before the right edge.
            // The sentence end is needed too, as ragged text has short lines within a paragraph.
            const bool shortEnd = previous.right < block.right - ShortLine * width && endsSentence(previousText);
            starts
                = line.startsParagraph || indented || gap || shortEnd || sizesDiffer(line.fontSize, previous.fontSize);
        }
        if (starts) {
            LaidParagraph laid;
            laid.paragraph.footnote = footnote;
            laid.fontSize = line.fontSize;
            // True only for the block's first paragraph, the one that runsOn may join to an
            // earlier block.
            laid.startsBlock = !begun;
            out.push_back(std::move(laid));
            begun = true;
        }
        out.back().paragraph.lines.push_back(text);
        previousText = std::move(text);
    }
}

struct PageParagraphs {
    std::vector<LaidParagraph> body;
    std::vector<LaidParagraph> notes;
};

// Notes are recognised before their marks are dropped. Words made without their marks go into
// `madeWords`, a deque because growing at the end leaves pointers to its elements valid; it must
// live until splitBlock has copied the text into strings.
PageParagraphs layPage(const std::vector<const PdfWord*>& words, double bodyEm, std::deque<PdfWord>& madeWords)
{
    std::vector<PdfBlock> blocks;
    for (std::vector<const PdfWord*>& block : readingOrderBlocks(words, bodyEm))
        blocks.push_back(blockOf(std::move(block)));
    const std::vector<bool> notes = footnoteBlocks(blocks, bodyEm);
    dropNoteMarks(blocks, notes, madeWords);
    PageParagraphs laid;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        splitBlock(blocks[i], notes[i], notes[i] ? laid.notes : laid.body);
    return laid;
}

// Whether `next`, which starts a block, carries on the paragraph `last`.
bool runsOn(const LaidParagraph& last, const LaidParagraph& next)
{
    // Within a block splitBlock has already decided, so only a block's first paragraph can be
    // joined.
    if (!next.startsBlock || last.paragraph.lines.empty() || next.paragraph.lines.empty())
        return false;
    // All three must hold: no sentence end before, a small letter after, and a like font size.
    // Otherwise a heading could swallow the text under it.
    return !endsSentence(last.paragraph.lines.back()) && startsWithSmallLetter(next.paragraph.lines.front())
        && !sizesDiffer(last.fontSize, next.fontSize);
}

} // namespace

std::vector<PdfParagraph> pdfParagraphs(const PdfContent& content)
{
    std::vector<PageWords> pages;
    pages.reserve(content.pages.size());
    for (const PdfPage& page : content.pages)
        pages.push_back(readableWords(page));
    const double bodyEm = bodyFontSize(pages);

    // Running heads, feet and page numbers, found on all pages at once.
    std::vector<PageLines> pageLines;
    // The lines point into `pages`, which must not change from here on.
    for (const PageWords& page : pages)
        pageLines.push_back({page.number, groupLines(pointersTo(page.words))});
    const std::vector<std::vector<bool>> furniture = pageFurniture(pageLines);

    std::vector<PdfParagraph> paragraphs;
    std::vector<LaidParagraph> pendingNotes;
    LaidParagraph lastBody;
    bool hasBody = false;
    // Puts the waiting notes after the paragraph they were held back for.
    const auto flushNotes = [&] {
        for (LaidParagraph& note : pendingNotes)
            paragraphs.push_back(std::move(note.paragraph));
        pendingNotes.clear();
    };
    std::size_t lastBodyIndex = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // Blocks are formed from what remains without heads and feet, so these cannot part or join
        // the text around them.
        std::vector<const PdfWord*> words;
        for (std::size_t l = 0; l < pageLines[p].lines.size(); ++l) {
            if (!furniture[p][l])
                words.insert(words.end(), pageLines[p].lines[l].words.begin(), pageLines[p].lines[l].words.end());
        }
        std::deque<PdfWord> madeWords; // words whose marks are gone, for this page's paragraphs
        PageParagraphs laid = layPage(words, bodyEm, madeWords);
        for (LaidParagraph& paragraph : laid.body) {
            // The last body paragraph may be from an earlier page. When page 1 has A and a note,
            // and page 2 the rest of A and then B, the result is A whole, the note, B.
            if (hasBody && runsOn(lastBody, paragraph)) {
                std::vector<std::string>& lines = paragraphs[lastBodyIndex].lines;
                lines.insert(lines.end(), paragraph.paragraph.lines.begin(), paragraph.paragraph.lines.end());
                // Only the last line is kept, as runsOn looks at no other; the font size stays
                // that of the paragraph's start.
                lastBody.paragraph.lines = {lines.back()};
                continue;
            }
            flushNotes();
            lastBody.fontSize = paragraph.fontSize;
            lastBody.paragraph.lines = {paragraph.paragraph.lines.back()};
            // Taken after the notes are flushed, as they go into the same list. An index stays
            // right when the vector grows, where a pointer would not.
            lastBodyIndex = paragraphs.size();
            hasBody = true;
            paragraphs.push_back(std::move(paragraph.paragraph));
        }
        for (LaidParagraph& note : laid.notes)
            pendingNotes.push_back(std::move(note));
    }
    // The notes of the last pages have no later body paragraph to bring them out.
    flushNotes();
    return paragraphs;
}

} // namespace vorlane::pdf
