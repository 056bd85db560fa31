/*
 * Finds the footnotes among a page's blocks and strips note marks from the notes and from the
 * body. The two entry points run in sequence: footnoteBlocks gives one flag per block, and
 * dropNoteMarks takes those flags with the same blocks in the same order. The numbers read off the
 * notes decide which digits glued to body words may go. Words are held by pointer and never edited
 * in place; a changed word is a new copy in the caller's deque.
 */
#include "pdf_footnotes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace vorlane::pdf {

namespace {

// Share of the body's size: with a body of 10 points, print up to 8.8 counts as small.
constexpr double NoteSize = 0.88;
// This and the rise below are shares of the size of the line the mark stands in, not of the page's
// body.
constexpr double MarkSize = 0.85;
constexpr double MarkRise = 0.15;

bool isSmall(const PdfBlock& block, double bodyEm)
{
    return block.fontSize > 0 && block.fontSize <= NoteSize * bodyEm;
}

bool overlapsAcross(const PdfBlock& a, const PdfBlock& b)
{
    // Strict, so blocks whose edges only touch do not share a column.
    return std::min(a.right, b.right) > std::max(a.left, b.left);
}

// The leading digits of `text` when letters follow them ("2This": 2), for a note's number glued
// to its first word.
std::optional<long> gluedNumber(std::string_view text)
{
    std::size_t digits = 0;
    long value = 0;
    // Stops at three digits, so "1998a" gives nothing: the character after "199" is a digit, not a
    // letter.
    while (digits < text.size() && digits < 3 && text[digits] >= '0' && text[digits] <= '9')
        value = value * 10 + (text[digits++] - '0');
    if (digits == 0 || digits == text.size()
        || !((text[digits] >= 'A' && text[digits] <= 'Z') || (text[digits] >= 'a' && text[digits] <= 'z')))
        return std::nullopt;
    return value;
}

// Plain digits only; a sign or a superscript digit gives no number, which lets dropMarksOfNotes
// treat it as a sign.
std::optional<long> markNumber(std::string_view mark)
{
    long value = 0;
    for (const char c : mark) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return mark.empty() ? std::nullopt : std::optional<long>(value);
}

bool startsWithMark(const PdfBlock& block)
{
    if (block.lines.empty() || block.lines.front().words.empty())
        return false;
    const std::string& first = block.lines.front().words.front()->text;
    return isNoteMark(first) || gluedNumber(first).has_value();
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
        // Compares a sign's whole UTF-8 sequence, so the prefix removed below ends on a character
        // boundary.
        const auto sign = std::find_if(
            Signs.begin(), Signs.end(), [&](std::string_view s) { return text.substr(0, s.size()) == s; });
        if (sign == Signs.end())
            return false;
        signs = true;
        text.remove_prefix(sign->size());
        ++marks;
    }
    // Text left over after three marks fails ("1234"), and so does a mix of digits and signs
    // ("1*").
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
            // Body text above counts in any column, body text below only in the block's own; both
            // allow one point of overlap.
            bodyAbove = bodyAbove || other.bottom <= block.top + 1;
            bodyBelow = bodyBelow || (other.top >= block.bottom - 1 && overlapsAcross(other, block));
        }
        if (!bodyAbove || bodyBelow)
            continue;
        // A small block without a mark continues the note just before it; any block that is not a
        // note ends the run.
        notes[i] = startsWithMark(block) || (i > 0 && notes[i - 1]);
    }
    return notes;
}

namespace {

// A deque keeps pointers to its elements valid as it grows at the end, so words made earlier stay
// usable.
const PdfWord* madeWord(std::deque<PdfWord>& madeWords, const PdfWord& word, std::string text)
{
    madeWords.push_back(word);
    madeWords.back().text = std::move(text);
    return &madeWords.back();
}

// Takes the note marks off the lines of a footnote block; the numbers of the notes go to
// `numbers`.
void dropMarksOfNotes(PdfBlock& block, std::vector<long>& numbers, std::deque<PdfWord>& madeWords)
{
    std::optional<long> last;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        PdfLine& line = block.lines[i];
        if (line.words.empty())
            continue;
        const PdfWord& first = *line.words.front();
        std::string_view mark = first.text;
        if (!mark.empty() && (mark.back() == '.' || mark.back() == ')'))
            mark.remove_suffix(1);
        const std::optional<long> glued = isNoteMark(first.text) ? std::nullopt : gluedNumber(first.text);
        const std::optional<long> number = glued ? glued : markNumber(mark);
        const bool sign = isNoteMark(first.text) && !number;
        // After the first line a number must follow the last one: after note 1, a line starting
        // with "2" opens a note, while one starting with "12" is running text and keeps its
        // number.
        const bool starts
            = (isNoteMark(first.text) || glued) && (i == 0 || sign || (number && last && *number == *last + 1));
        if (!starts)
            continue;
        line.startsParagraph = true;
        if (number) {
            numbers.push_back(*number);
            last = number;
        }
        if (glued) {
            const std::size_t digits = std::to_string(*glued).size();
            line.words.front() = madeWord(madeWords, first, first.text.substr(digits));
        } else if (line.words.size() > 1) {
            line.words.erase(line.words.begin());
        } else {
            line.words.clear();
        }
    }
}

} // namespace

void dropNoteMarks(std::vector<PdfBlock>& blocks, const std::vector<bool>& notes, std::deque<PdfWord>& madeWords)
{
    if (std::find(notes.begin(), notes.end(), true) == notes.end())
        return;
    // Collected from all the notes before any body block is searched, as the body comes first in
    // reading order.
    std::vector<long> numbers;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (notes[i])
            dropMarksOfNotes(blocks[i], numbers, madeWords);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (notes[i])
            continue;
        for (PdfLine& line : blocks[i].lines) {
            std::erase_if(line.words, [&](const PdfWord* word) {
                // A line's only word stays. In a line of size 10, a mark must be at most 8.5 in
                // size and end at least 1.5 above the line's base, y growing downwards.
                return line.words.size() > 1 && isNoteMark(word->text) && word->text.back() != '.'
                    && word->text.back() != ')' && word->fontSize <= MarkSize * line.fontSize
                    && word->bottom <= line.baseBottom - MarkRise * line.fontSize;
            });
            // A note's number glued to the word it belongs to, once.
            for (const PdfWord*& word : line.words) {
                const std::string& text = word->text;
                std::size_t digits = 0;
                while (digits < text.size() && digits < 3 && text[text.size() - 1 - digits] >= '0'
                    && text[text.size() - 1 - digits] <= '9')
                    ++digits;
                if (digits == 0 || digits == text.size())
                    continue;
                const char before = text[text.size() - 1 - digits];
                // The digits are the tail of a longer number, as in "word1998", not a note's.
                if (before >= '0' && before <= '9')
                    continue;
                const auto number = markNumber(std::string_view(text).substr(text.size() - digits));
                const auto found = std::find(numbers.begin(), numbers.end(), *number);
                if (found == numbers.end())
                    continue;
                // Each number is used up by one match, so a later word ending in the same digits
                // keeps them.
                numbers.erase(found);
                word = madeWord(madeWords, *word, text.substr(0, text.size() - digits));
            }
        }
    }
}

} // namespace vorlane::pdf
