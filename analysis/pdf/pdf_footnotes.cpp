#include "pdf_footnotes.h"

#include <algorithm>
#include <array>

namespace vorlane::pdf {

namespace {

constexpr double NoteSize = 0.88;
constexpr double MarkSize = 0.85;
constexpr double MarkRise = 0.15;

bool isSmall(const PdfBlock& block, double bodyEm)
{
    return block.fontSize > 0 && block.fontSize <= NoteSize * bodyEm;
}

bool overlapsAcross(const PdfBlock& a, const PdfBlock& b)
{
    return std::min(a.right, b.right) > std::max(a.left, b.left);
}

bool startsWithMark(const PdfBlock& block)
{
    return !block.lines.empty() && !block.lines.front().words.empty()
        && isNoteMark(block.lines.front().words.front()->text);
}

} // namespace

bool isNoteMark(std::string_view text)
{
    if (!text.empty() && (text.back() == '.' || text.back() == ')'))
        text.remove_suffix(1);
    if (text.empty())
        return false;
    constexpr std::array<std::string_view, 16> Signs{"*", "\xE2\x80\xA0", "\xE2\x80\xA1", "\xC2\xA7", "\xC2\xB6",
        "\xE2\x80\x96", "\xC2\xB9", "\xC2\xB2", "\xC2\xB3", "\xE2\x81\xB0", "\xE2\x81\xB4", "\xE2\x81\xB5",
        "\xE2\x81\xB6", "\xE2\x81\xB7", "\xE2\x81\xB8", "\xE2\x81\xB9"};
    std::size_t marks = 0;
    bool digits = false;
    bool signs = false;
    while (!text.empty() && marks < 3) {
        if (text.front() >= '0' && text.front() <= '9') {
            digits = true;
            text.remove_prefix(1);
            ++marks;
            continue;
        }
        const auto sign = std::find_if(
            Signs.begin(), Signs.end(), [&](std::string_view s) { return text.substr(0, s.size()) == s; });
        if (sign == Signs.end())
            return false;
        signs = true;
        text.remove_prefix(sign->size());
        ++marks;
    }
    return text.empty() && !(digits && signs);
}

std::vector<bool> footnoteBlocks(const std::vector<PdfBlock>& blocks, double bodyEm)
{
    std::vector<bool> notes(blocks.size(), false);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const PdfBlock& block = blocks[i];
        if (!isSmall(block, bodyEm))
            continue;
        bool bodyAbove = false;
        bool bodyBelow = false;
        for (const PdfBlock& other : blocks) {
            if (isSmall(other, bodyEm) || other.lines.empty())
                continue;
            bodyAbove = bodyAbove || other.bottom <= block.top + 1;
            bodyBelow = bodyBelow || (other.top >= block.bottom - 1 && overlapsAcross(other, block));
        }
        if (!bodyAbove || bodyBelow)
            continue;
        notes[i] = startsWithMark(block) || (i > 0 && notes[i - 1]);
    }
    return notes;
}

void dropNoteMarks(std::vector<PdfBlock>& blocks, const std::vector<bool>& notes)
{
    if (std::find(notes.begin(), notes.end(), true) == notes.end())
        return;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        std::vector<PdfLine>& lines = blocks[i].lines;
        if (notes[i]) {
            if (startsWithMark(blocks[i]))
                lines.front().words.erase(lines.front().words.begin());
            continue;
        }
        for (PdfLine& line : lines) {
            std::erase_if(line.words, [&](const PdfWord* word) {
                return line.words.size() > 1 && isNoteMark(word->text) && word->text.back() != '.'
                    && word->text.back() != ')' && word->fontSize <= MarkSize * line.fontSize
                    && word->bottom <= line.baseBottom - MarkRise * line.fontSize;
            });
        }
    }
}

} // namespace vorlane::pdf
