/*
 * Joins the lines of paragraphs into running text and settles what becomes of a hyphen at a line's
 * end. DocumentHyphens gathers the words of all paragraphs up front; joinLines then asks it,
 * through LineEndHyphens, about each doubtful break, and paragraphsText does this paragraph by
 * paragraph. The letter helpers walk UTF-8 by code point and leave the character classes to ICU.
 * Several of them return views into their argument, valid only while that text stays unchanged.
 */
#include "pdf_paragraphs.h"

#include <algorithm>

#include <unicode/uchar.h>

#include "analysis/utf8.h"
#include "pdf_text_cleanup.h"

namespace vorlane::pdf {

namespace {

UChar32 firstCharacter(std::string_view text)
{
    // The -1 lies below every code point, so the callers' tests for c >= 0 turn empty text into
    // "no".
    if (text.empty())
        return -1;
    std::size_t pos = 0;
    return static_cast<UChar32>(nextCharacter(text, pos));
}

bool isLetter(UChar32 c)
{
    return c >= 0 && u_isUAlphabetic(c);
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Appends `text` with its blanks collapsed and without its soft hyphens, but one that ends it
// (which marks a break at the line's end).
void appendClean(std::string& out, std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        // A soft hyphen at the very end is kept because joinLines looks for it there when the next
        // line comes.
        if (text.substr(pos, SoftHyphen.size()) == SoftHyphen && pos + SoftHyphen.size() < text.size()) {
            pos += SoftHyphen.size() - 1;
            continue;
        }
        if (text[pos] == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out.push_back(text[pos]);
    }
}

// The blank-separated words of `line` without what is no letter or hyphen around them.
template <typename Visit>
void forEachWord(std::string_view line, Visit visit)
{
    std::size_t pos = 0;
    while (pos < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', pos);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(line.find(' ', start), line.size());
        std::string_view word = line.substr(start, end - start);
        pos = end;
        // Cuts from the end, then from the front, up to the first letter on each side:
        // "(second-hand)," becomes "second-hand". Signs between letters stay, and a token without
        // letters is not visited.
        while (!word.empty()) {
            std::size_t last = word.size();
            if (isLetter(static_cast<UChar32>(previousCharacter(word, last))))
                break;
            word = word.substr(0, last);
        }
        std::size_t lead = 0;
        while (lead < word.size()) {
            std::size_t next = lead;
            if (isLetter(static_cast<UChar32>(nextCharacter(word, next))))
                break;
            lead = next;
        }
        if (lead < word.size())
            visit(word.substr(lead));
    }
}

} // namespace

// Keeps a reference to `fallback`, which must outlive this object; the words themselves are
// copied, so the paragraphs need not.
DocumentHyphens::DocumentHyphens(const std::vector<PdfParagraph>& paragraphs, const LineEndHyphens& fallback)
    : m_fallback(fallback)
{
    for (const PdfParagraph& paragraph : paragraphs) {
        for (const std::string& line : paragraph.lines)
            forEachWord(line, [&](std::string_view word) {
                std::string lower = smallLetters(word);
                // "lampkeeper's" holds "lampkeeper"
                for (const std::string_view possessive : {"'s", "\xE2\x80\x99s"}) {
                    if (lower.ends_with(possessive))
                        m_words.insert(lower.substr(0, lower.size() - possessive.size()));
                }
                m_words.insert(std::move(lower));
            });
    }
}

bool DocumentHyphens::keepsHyphen(std::string_view before, std::string_view after) const
{
    const std::string first = smallLetters(before);
    const std::string second = smallLetters(after);
    // The joined form is looked up first, so it wins when the document has both "watchwords" and
    // "watch-words".
    if (m_words.contains(first + second))
        return false;
    if (m_words.contains(first + "-" + second))
        return true;
    return m_fallback.keepsHyphen(before, after);
}

// Maps one code point to one code point, without regard to language; the result may differ from
// the input in bytes.
std::string smallLetters(std::string_view word)
{
    std::string lower;
    for (std::size_t pos = 0; pos < word.size();)
        appendUtf8(lower, static_cast<char32_t>(u_tolower(static_cast<UChar32>(nextCharacter(word, pos)))));
    return lower;
}

std::string_view lettersBeforeFinalHyphen(std::string_view text)
{
    if (text.empty() || text.back() != '-')
        return {};
    const std::size_t end = text.size() - 1;
    std::size_t start = end;
    // Stops at the first character that is no letter, so "second-hand-" gives "hand", not the
    // whole compound.
    while (start > 0) {
        std::size_t pos = start;
        if (!isLetter(static_cast<UChar32>(previousCharacter(text, pos))))
            break;
        start = pos;
    }
    return text.substr(start, end - start);
}

std::string_view leadingLetters(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        if (!isLetter(static_cast<UChar32>(nextCharacter(text, next))))
            break;
        pos = next;
    }
    return text.substr(0, pos);
}

// Title-case letters, single characters such as U+01C5 that join a capital and a small letter,
// count as capitals.
bool startsWithCapital(std::string_view text)
{
    const UChar32 c = firstCharacter(text);
    return c >= 0 && (u_isupper(c) || u_istitle(c));
}

bool startsWithSmallLetter(std::string_view text)
{
    const UChar32 c = firstCharacter(text);
    return c >= 0 && u_islower(c);
}

std::string joinLines(const std::vector<std::string>& lines, const LineEndHyphens& hyphens)
{
    std::string text;
    for (const std::string& line : lines) {
        const std::string_view next = trimmed(line);
        if (next.empty())
            continue;
        if (text.empty()) {
            appendClean(text, next);
            continue;
        }
        if (text.ends_with(SoftHyphen)) {
            text.resize(text.size() - SoftHyphen.size());
            if (!isLetter(firstCharacter(next)))
                text.push_back(' ');
        } else if (const std::string_view before = lettersBeforeFinalHyphen(text); !before.empty()) {
            // `before` points into `text`, so the question must be asked before `text` changes.
            // For "informa-" and "tion" it is asked with "informa" and "tion"; if the answer is
            // no, the hyphen goes and "information" results. With "Anglo-" and "Saxon" nobody is
            // asked and the hyphen stays.
            const std::string_view after = leadingLetters(next);
            if (!after.empty() && startsWithSmallLetter(after) && !hyphens.keepsHyphen(before, after))
                text.pop_back();
            else if (after.empty() && !isLetter(firstCharacter(next)))
                text.push_back(' '); // "well-" + "(known)": not one word
        } else if (!text.ends_with('-') || text.size() < 2 || text[text.size() - 2] == ' ') {
            text.push_back(' '); // a line break, or a dash standing alone
        }
        appendClean(text, next);
    }
    // Blanks go first, so that a soft hyphen standing before them is found as the ending.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    // A soft hyphen that ends the paragraph breaks nothing.
    if (text.ends_with(SoftHyphen))
        text.resize(text.size() - SoftHyphen.size());
    return text;
}

std::string paragraphsText(const std::vector<PdfParagraph>& paragraphs, const LineEndHyphens& hyphens)
{
    std::string text;
    for (const PdfParagraph& paragraph : paragraphs) {
        std::string joined = joinLines(paragraph.lines, hyphens);
        if (joined.empty())
            continue;
        // The separator goes in only once there is text before it, so empty paragraphs leave no
        // gap behind.
        if (!text.empty())
            text.append("\r\n\r\n");
        text.append(joined);
    }
    return text;
}

} // namespace vorlane::pdf
