/*
 * Decides from a text's first non-blank characters whether it is HTML, trying the html tag first,
 * then the doctype, both without regard to letter case.
 */
#include "html_start.h"

#include "analysis/char_classes.h"

namespace vorlane {

namespace {

constexpr ByteTable Blanks = makeByteTable(" \t\r\n\f");

// Whether `text` starts with `lowerWord` in any letter case, followed by a blank or '>'.
bool startsWithWord(std::string_view text, std::string_view lowerWord)
{
    // The strict size test keeps the index after the word inside the text, so a text ending right
    // after the word fails.
    return text.size() > lowerWord.size() && equalIgnoringAsciiCase(text.substr(0, lowerWord.size()), lowerWord)
        && (inTable(Blanks, text[lowerWord.size()]) || text[lowerWord.size()] == '>');
}

std::string_view withoutLeadingBlanks(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && inTable(Blanks, text[start]))
        ++start;
    return text.substr(start);
}

} // namespace

bool startsAsHtml(std::string_view text)
{
    text = withoutLeadingBlanks(text);
    if (startsWithWord(text, "<html"))
        return true;
    constexpr std::string_view Doctype = "<!doctype";
    if (text.size() <= Doctype.size() || !equalIgnoringAsciiCase(text.substr(0, Doctype.size()), Doctype)
        || !inTable(Blanks, text[Doctype.size()]))
        return false;
    // Further blanks before the name are skipped; "html5" fails because '5' is neither a blank nor
    // '>'.
    return startsWithWord(withoutLeadingBlanks(text.substr(Doctype.size())), "html");
}

} // namespace vorlane
