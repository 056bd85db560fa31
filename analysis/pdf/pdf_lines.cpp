/*
 * Turns loose words into lines in two passes. groupLines sorts the words by vertical middle and
 * puts each one into the last open line or a new one; finishLine then sorts each line sideways,
 * drops doubles and measures it. lineText works on such a finished line, because it reads the gap
 * between neighbours from left to right. Lines hold pointers to the caller's words, so those words
 * must outlive them.
 */
#include "pdf_lines.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace vorlane::pdf {

namespace {

double overlap(double top1, double bottom1, double top2, double bottom2)
{
    return std::min(bottom1, bottom2) - std::max(top1, top2);
}

bool drawnTwice(const PdfWord& a, const PdfWord& b)
{
    return a.text == b.text && std::abs(a.left - b.left) < 1.5 && std::abs(a.top - b.top) < 1.5;
}

void finishLine(PdfLine& line)
{
    // Doubles are looked for among the last three words kept, so the sort by left edge has to come
    // first to bring them close together. The line must hold at least one word, which groupLines
    // ensures.
    std::stable_sort(
        line.words.begin(), line.words.end(), [](const PdfWord* a, const PdfWord* b) { return a->left < b->left; });
    std::vector<const PdfWord*> kept;
    for (const PdfWord* word : line.words) {
        const bool twice = std::any_of(kept.end() - std::min<std::ptrdiff_t>(kept.size(), 3), kept.end(),
            [&](const PdfWord* other) { return drawnTwice(*word, *other); });
        if (!twice)
            kept.push_back(word);
    }
    line.words = std::move(kept);
    line.fontSize = dominantFontSize(line.words);
    line.left = line.words.front()->left;
    line.right = line.left;
    line.top = line.words.front()->top;
    line.bottom = line.words.front()->bottom;
    line.baseBottom = -1e300;
    for (const PdfWord* word : line.words) {
        line.left = std::min(line.left, word->left);
        line.right = std::max(line.right, word->right);
        line.top = std::min(line.top, word->top);
        line.bottom = std::max(line.bottom, word->bottom);
        if (std::abs(word->fontSize - line.fontSize) <= 0.5)
            line.baseBottom = std::max(line.baseBottom, word->bottom);
    }
    if (line.baseBottom < line.top)
        line.baseBottom = line.bottom;
}

} // namespace

double dominantFontSize(const std::vector<const PdfWord*>& words)
{
    // Sizes are rounded to half points, so 10.2 counts as 10 (20.4 rounds to 20). Length is in
    // UTF-8 bytes, and an empty word weighs 1. On a tie the smaller size wins, as the map runs
    // upwards.
    std::map<long, std::size_t> characters; // by half points
    for (const PdfWord* word : words)
        characters[std::lround(word->fontSize * 2)] += std::max<std::size_t>(word->text.size(), 1);
    long best = 0;
    std::size_t most = 0;
    for (const auto& [size, count] : characters) {
        if (count > most) {
            best = size;
            most = count;
        }
    }
    return static_cast<double>(best) / 2;
}

std::vector<PdfLine> groupLines(std::vector<const PdfWord*> words)
{
    std::stable_sort(words.begin(), words.end(),
        [](const PdfWord* a, const PdfWord* b) { return a->top + a->bottom < b->top + b->bottom; });
    std::vector<PdfLine> lines;
    for (const PdfWord* word : words) {
        if (!lines.empty()) {
            PdfLine& line = lines.back();
            // A word at 100 to 112 and a line at 104 to 116 share 8 points, more than half of 12,
            // so the word joins and the line grows to 100 to 116.
            const double lower = std::min(word->height(), line.height());
            if (overlap(word->top, word->bottom, line.top, line.bottom) >= 0.5 * lower) {
                line.words.push_back(word);
                line.top = std::min(line.top, word->top);
                line.bottom = std::max(line.bottom, word->bottom);
                continue;
            }
        }
        PdfLine line;
        line.top = word->top;
        line.bottom = word->bottom;
        line.words.push_back(word);
        lines.push_back(std::move(line));
    }
    for (PdfLine& line : lines)
        finishLine(line);
    return lines;
}

std::string lineText(const PdfLine& line)
{
    std::string text;
    const PdfWord* previous = nullptr;
    for (const PdfWord* word : line.words) {
        if (previous != nullptr) {
            const double gap = word->left - previous->right;
            // With 10 point text a gap above 1 point gives a space. The floor of 1.0 keeps the
            // threshold above zero when the sizes are missing.
            const double size = std::max({previous->fontSize, word->fontSize, 1.0});
            if (previous->spaceAfter || gap > 0.1 * size)
                text.push_back(' ');
        }
        text.append(word->text);
        previous = word;
    }
    return text;
}

} // namespace vorlane::pdf
