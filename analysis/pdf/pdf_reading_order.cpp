#include "pdf_reading_order.h"

#include <algorithm>
#include <optional>

namespace vorlane::pdf {

namespace {

using Words = std::vector<const PdfWord*>;

// A gutter is at least this many ems wide, and both parts beside it this many ems wide: wider
// than the spaces of a loosely set line, narrower than the gutters of a two-column page; a
// column of list numbers or a table's narrow columns stay with their text (a table is read row
// by row), while columns of text are wider (a two-column page's are some 20 ems).
constexpr double GutterEms = 0.8;
constexpr double ColumnEms = 8.0;
// A lone line has no gutter, unless a gap this wide parts it (a running head in two halves).
constexpr double LoneLineGutterEms = 3.0;
// A horizontal cut needs a gap at least this tall, and this much taller than the usual gap
// between the lines beside it (which may be a third of an em where the words' boxes are
// tight).
constexpr double ParagraphGapEms = 0.5;
constexpr double WiderThanUsual = 1.5;
// Deeper cuts than this are not made: such a page is taken as it stands.
constexpr int MaxDepth = 200;

struct Gap {
    double from = 0; // where the white space starts and ends
    double to = 0;
    double size() const { return to - from; }
};

// The white gaps between the intervals [low(word), high(word)], widest first.
template <typename Low, typename High>
std::vector<Gap> gapsOf(const Words& words, Low low, High high)
{
    std::vector<std::pair<double, double>> spans;
    spans.reserve(words.size());
    for (const PdfWord* word : words)
        spans.emplace_back(low(*word), high(*word));
    std::sort(spans.begin(), spans.end());
    std::vector<Gap> gaps;
    double reach = spans.front().second;
    for (const auto& [from, to] : spans) {
        if (from > reach)
            gaps.push_back({reach, from});
        reach = std::max(reach, to);
    }
    std::stable_sort(gaps.begin(), gaps.end(), [](const Gap& a, const Gap& b) { return a.size() > b.size(); });
    return gaps;
}

// How many lines the words stand on, counted roughly: distinct rows of vertical centres.
bool holdsOneLine(const Words& words)
{
    double top = words.front()->top;
    double bottom = words.front()->bottom;
    for (const PdfWord* word : words) {
        const double centre = (word->top + word->bottom) / 2;
        if (centre < top || centre > bottom)
            return false;
    }
    return true;
}

std::optional<double> gutterOf(const Words& words, double em)
{
    double left = words.front()->left;
    double right = words.front()->right;
    for (const PdfWord* word : words) {
        left = std::min(left, word->left);
        right = std::max(right, word->right);
    }
    const bool lone = holdsOneLine(words);
    for (const Gap& gap : gapsOf(
             words, [](const PdfWord& w) { return w.left; }, [](const PdfWord& w) { return w.right; })) {
        if (gap.size() < (lone ? LoneLineGutterEms : GutterEms) * em)
            break;
        if (gap.from - left >= ColumnEms * em && right - gap.to >= ColumnEms * em)
            return (gap.from + gap.to) / 2;
    }
    return std::nullopt;
}

std::optional<double> horizontalCutOf(const Words& words, double em)
{
    const std::vector<Gap> gaps = gapsOf(
        words, [](const PdfWord& w) { return w.top; }, [](const PdfWord& w) { return w.bottom; });
    if (gaps.empty())
        return std::nullopt;
    // The usual gap between lines here: the median of the others.
    double usual = 0;
    if (gaps.size() > 1)
        usual = gaps[1 + (gaps.size() - 1) / 2].size();
    const double widest = gaps.front().size();
    if (widest < ParagraphGapEms * em || widest < WiderThanUsual * usual)
        return std::nullopt;
    return (gaps.front().from + gaps.front().to) / 2;
}

void cut(Words words, double em, int depth, std::vector<Words>& blocks)
{
    if (words.empty())
        return;
    if (words.size() > 1 && depth < MaxDepth) {
        if (const auto x = gutterOf(words, em)) {
            const auto right
                = std::stable_partition(words.begin(), words.end(), [&](const PdfWord* w) { return w->right <= *x; });
            Words rightWords(right, words.end());
            words.erase(right, words.end());
            cut(std::move(words), em, depth + 1, blocks);
            cut(std::move(rightWords), em, depth + 1, blocks);
            return;
        }
        if (const auto y = horizontalCutOf(words, em)) {
            const auto below
                = std::stable_partition(words.begin(), words.end(), [&](const PdfWord* w) { return w->bottom <= *y; });
            Words lower(below, words.end());
            words.erase(below, words.end());
            cut(std::move(words), em, depth + 1, blocks);
            cut(std::move(lower), em, depth + 1, blocks);
            return;
        }
    }
    blocks.push_back(std::move(words));
}

} // namespace

std::vector<std::vector<const PdfWord*>> readingOrderBlocks(std::vector<const PdfWord*> words, double em)
{
    std::vector<Words> blocks;
    cut(std::move(words), std::max(em, 1.0), 0, blocks);
    return blocks;
}

} // namespace vorlane::pdf
