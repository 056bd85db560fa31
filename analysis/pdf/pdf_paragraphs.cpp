#include "pdf_paragraphs.h"

#include <unicode/uchar.h>

#include "pdf_text_cleanup.h"

namespace vorlane::pdf {

namespace {

UChar32 firstCharacter(std::string_view text)
{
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
        if (text.substr(pos, SoftHyphen.size()) == SoftHyphen && pos + SoftHyphen.size() < text.size()) {
            pos += SoftHyphen.size() - 1;
            continue;
        }
        if (text[pos] == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out.push_back(text[pos]);
    }
}

} // namespace

std::string_view lettersBeforeFinalHyphen(std::string_view text)
{
    if (text.empty() || text.back() != '-')
        return {};
    const std::size_t end = text.size() - 1;
    std::size_t start = end;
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
        if (!text.empty())
            text.append("\r\n\r\n");
        text.append(joined);
    }
    return text;
}

} // namespace vorlane::pdf
