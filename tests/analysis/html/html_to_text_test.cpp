/*
 * Pins down the conversion of HTML to text from two sides. Tables of short inputs state the exact
 * result of single rules, and random markup and raw bytes are compared with a step-by-step
 * reference conversion, which needs no expected text written out. Most tests convert a whole
 * string through one small helper, while two places call the variant that takes the begin and end
 * of a body inside a larger document. The last test uses long inputs that shrink to nothing, stay
 * as they are or outgrow their source.
 */
#include "analysis/html/html_to_text.h"
#include "tests/support/html_reference_conversion.h"

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace vorlane {
namespace {

using namespace std::string_literals;
using testing::referenceConversion;

// Takes its argument by value because htmlToText rewrites the string it is given, so the caller's
// input is still intact for the failure message.
std::string converted(std::string text)
{
    htmlToText(text);
    return text;
}

struct Case {
    const char* name;
    std::string input;
    std::string expected;
};

// EXPECT_EQ rather than ASSERT_EQ lets the remaining cases run after a mismatch, so one run shows
// every broken rule of a table.
void expectAll(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, converted(c.input)) << c.name << ": '" << c.input << "'";
}

TEST(HtmlToText, LineBreakTags)
{
    // Only the exact spelling counts, in either case: a slash, a blank or an attribute before the
    // '>' turns a break tag into one that merely vanishes. A paragraph gives two CR LF pairs, so
    // "<p><p>x" starts with four of them.
    expectAll({
        {"br", "a<br>b", "a\r\nb"},
        {"br in capitals", "a<BR>b", "a\r\nb"},
        {"end of row", "a</Tr>b", "a\r\nb"},
        {"end of table", "a</TABLE>b", "a\r\nb"},
        {"paragraph", "a<p>b", "a\r\n\r\nb"},
        {"self-closing br", "a<br/>b", "ab"},
        {"br with a blank", "a<br >b", "ab"},
        {"paragraph with attributes", "a<p class=x>b", "ab"},
        {"paragraph with a blank", "a<p >b", "ab"},
        {"closing paragraph", "a</p>b", "ab"},
        {"other tags vanish", "<b>bold</b> <i>it</i>", "bold it"},
        {"paragraphs at the start", "<p><p>x", "\r\n\r\n\r\n\r\nx"},
    });
}

TEST(HtmlToText, BlanksAndLineBreaksFoldByTheInputCharacterBefore)
{
    // What counts is the preceding input character, not the last one written. In "one \r\n two"
    // the first space follows a letter and stays, the CR becomes a second space, the LF vanishes
    // and the space after it folds away, which leaves two spaces. A CR directly after '>' gives
    // nothing, but a space there is kept.
    expectAll({
        {"table cells run together", "<td>one</td>\r\n<td>two</td>", "onetwo"},
        {"CR LF between words", "one\r\ntwo", "one two"},
        {"space CR LF space", "one \r\n two", "one  two"},
        {"leading CR LF", "\r\nabc", " abc"},
        {"indentation vanishes", "a\r\n    b", "a b"},
        {"runs of spaces fold", "a    b", "a b"},
        {"lone LF vanishes", "a\nb", "ab"},
        {"CR after CR", "a\r\rb", "a b"},
        {"CR after an ordinary >", "a>\r\nb", "a>b"},
        {"space after a tag is kept", "<b> x", " x"},
        {"emitted spaces never fold", "a&nbsp;&nbsp;b", "a  b"},
        {"space after nbsp", "a&nbsp; b", "a  b"},
        {"leading blanks remain", "  a", " a"},
        {"tabs and high bytes pass", "a\tb\xe9\x01", "a\tb\xe9\x01"},
    });
}

TEST(HtmlToText, LessThanSignsAndUnterminatedTags)
{
    expectAll({
        {"unescaped < eats up to >", "a < b c> d", "a  d"},
        {"unescaped < without >", "a < b c d", "a"},
        {"long tag ends at the next >", "x<abcdefghij>y", "xy"},
        {"unterminated tag at the end", "abc<def", "abc"},
        {"lone < at the end", "abc<", "abc"},
        {"< inside a long tag finds a break", "<a href=x <br>b", "\r\nb"},
        {"comment ends at its first >", "a<!-- x > y -->b", "a y -->b"},
        {"script content stays", "<script>var x = 1;</script>", "var x = 1;"},
        {"style content stays", "<style>p { }</style>z", "p { }z"},
        {"> outside a tag is text", "1 > 0", "1 > 0"},
        {"entity inside a tag is passed over", "<a title=&gt;x>y", "y"},
    });
}

TEST(HtmlToText, Entities)
{
    // A candidate runs from '&' to a ';' no later than the 12th character. "&a  \r\n<br>b;" is
    // exactly 12 long, so it is copied untouched, with its blanks and its "<br>" unconverted. Only
    // the em dash takes a following hyphen with it, and just one.
    expectAll({
        {"capital AMP", "&AMP;", "&"},
        {"lt gt", "&lt;b&gt;", "<b>"},
        {"apostrophes", "&#145;a&#146;", "'a'"},
        {"right single quote is a double quote", "it&#8217;s", "it\"s"},
        {"rsquo", "&rsquo;", "\""},
        {"euro is a comma", "5&#8364;5", "5, 5"},
        {"em dash swallows one hyphen", "a&#151;-b", "a - b"},
        {"em dash and two hyphens", "a&#151;--b", "a - -b"},
        {"en dash keeps its hyphen", "a&#150;-b", "a - -b"},
        {"minus", "1&MINUS;1", "1 - 1"},
        {"trade copy reg", "&trade;&#169;&reg;", "TM(c)(R)"},
        {"ellipsis", "&#133;", "..."},
        {"tilde lowast", "&tilde;&#8727;", "~*"},
        {"lang rang", "&lang;&#9002;", "<>"},
        {"hexadecimal reference stays", "&#x41;", "&#x41;"},
        {"unknown entity stays", "&eacute;", "&eacute;"},
        {"unknown candidate copied as one block", "&a  \r\n<br>b;c", "&a  \r\n<br>b;c"},
        {"semicolon at the 12th character", "&abcdefghij;x", "&abcdefghij;x"},
        {"semicolon beyond the 12th character", "&abcdefghijk;", "&abcdefghijk;"},
        {"ampersand without semicolon", "a & b", "a & b"},
        {"unterminated entity at the end", "a &amp", "a &amp"},
        {"body of only entities", "&amp;&lt;&gt;", "&<>"},
        {"body of only blank entities", "&nbsp;&nbsp;", ""},
    });
}

TEST(HtmlToText, TrailingBlanksAreTrimmedAndEmptyStaysEmpty)
{
    // Trimming works on the converted text, so line breaks that came from tags go as well as
    // blanks from the source.
    expectAll({
        {"empty", "", ""},
        {"only blanks, breaks and tags", " \r\n<b> </b>\r\n<br><p>", ""},
        {"trailing CR LF", "word\r\n", "word"},
        {"trailing break tag", "word<br>", "word"},
    });
}

std::string randomHtml(std::mt19937& random, std::size_t pieces)
{
    // Many tokens are fragments on purpose: "&x" followed by ";" forms an entity candidate, and a
    // lone "<" swallows whatever comes before the next ">".
    static const std::vector<std::string> tokens = {
        "a", "Word", " ", "  ", "\r\n", "\n", "\r", "<", ">", "&", ";", "-", "<p>", "<P>", "<br>", "</tr>",
        "</table>", "<b>", "</b>", "<a href=x>", "<br/>", "&nbsp;", "&amp;", "&#151;", "&#151;-", "&#8217;",
        "&unknown;", "&x", "<!-- c > d -->", "\t", "\xe9", "&TRADE;", "&#8364;", "<script>", "xx yy",
    };
    std::uniform_int_distribution<std::size_t> pick(0, tokens.size() - 1);
    std::string html;
    for (std::size_t i = 0; i < pieces; ++i)
        html += tokens[pick(random)];
    return html;
}

TEST(HtmlToText, AgreesWithTheStepByStepConversionOnRandomMarkup)
{
    // The fixed seed repeats the same documents on each run, so a failure can be reproduced.
    // Lengths cycle from 0 to 39 tokens, the empty text included.
    std::mt19937 random(20240611);
    for (int round = 0; round < 3000; ++round) {
        const std::string html = randomHtml(random, round % 40);
        ASSERT_EQ(referenceConversion(html), converted(html)) << "'" << html << "'";
    }
}

TEST(HtmlToText, ConvertingABodyInsideADocumentLooksNoFurtherThanTheBody)
{
    std::mt19937 random(7);
    for (int round = 0; round < 1000; ++round) {
        const std::string body = randomHtml(random, round % 30);
        // What follows the body would close a tag or an entity if it were read.
        const std::string document = "<html><body>" + body + ";>-</body>";
        std::string text = document;
        // "<html><body>" is 12 characters long, so the body begins at 12. The call replaces the
        // whole document with the converted body: neither the markup before it nor the text after
        // it may remain.
        htmlBodyToText(text, 12, 12 + body.size());
        ASSERT_EQ(referenceConversion(body), text) << "'" << body << "'";
    }
}

TEST(HtmlToText, HostileInput)
{
    // Each '<' here lacks a '>'. A search restarted at every one of the 1048576 signs would take
    // over 500 billion steps.
    EXPECT_EQ("", converted(std::string(1 << 20, '<')));
    EXPECT_EQ(std::string(1 << 16, '&'), converted(std::string(1 << 16, '&')));
    // Each "<p>" grows three characters into four, from the very first one.
    std::string paragraphs;
    std::string breaks;
    for (int i = 0; i < 1000; ++i) {
        paragraphs += "<p>";
        breaks += "\r\n\r\n";
    }
    // The final "x" protects the breaks before it from the trimming at the end.
    EXPECT_EQ(breaks + "x", converted(paragraphs + "x"));
    // Growing past the characters still to read when the body is longer than one piece of
    // the conversion, and shrinking for a while first.
    std::string longDocument = "<body>" + std::string(3000, '<') + ">";
    std::string longText;
    for (int i = 0; i < 600000; ++i) {
        longDocument += "<p>x";
        longText += "\r\n\r\nx";
    }
    // Taken before the end tag is appended, so that "</body>" lies outside the range.
    const std::size_t bodyEnd = longDocument.size();
    longDocument += "</body>";
    htmlBodyToText(longDocument, 6, bodyEnd);
    EXPECT_EQ(longText, longDocument);
    // Binary: NUL and every other byte value go through like any character.
    std::string binary;
    for (int i = 0; i < 256; ++i)
        binary += static_cast<char>(i);
    binary += binary;
    // In byte order "<=>" forms a tag and vanishes, while '&' is 21 characters away from its ';'
    // and stays plain text.
    EXPECT_EQ(referenceConversion(binary), converted(binary));
}

} // namespace
} // namespace vorlane
