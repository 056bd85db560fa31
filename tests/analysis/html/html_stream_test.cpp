#include "analysis/html/html_body_locator.h"
#include "analysis/html/html_stream_converter.h"

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/html/html_to_text.h"
#include "analysis/line_splitting.h"
#include "analysis/text_search.h"
#include "tests/support/html_body_reference.h"
#include "tests/support/html_reference_conversion.h"

namespace vorlane {
namespace {

using namespace std::string_literals;

std::string trimmedBlanks(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    return text;
}

// The whole body converted by the step-by-step reference, independent of the converter.
std::string wholeConversion(const std::string& text)
{
    return testing::referenceConversion(text);
}

// Converts `text` handed over in pieces of the given lengths (the last piece takes the rest),
// keeping the characters a call does not take in front of the next piece, as the loader does.
std::string convertedInPieces(std::string_view text, const std::vector<std::size_t>& lengths)
{
    HtmlStreamConverter converter;
    std::string pending;
    std::string out;
    std::size_t pos = 0;
    for (const std::size_t length : lengths) {
        const std::size_t take = std::min(length, text.size() - pos);
        pending.append(text.substr(pos, take));
        pos += take;
        const HtmlStreamConverter::Result result = converter.convert(pending);
        EXPECT_LE(pending.size() - result.taken, 11u) << "'" << text << "'";
        out.append(result.converted);
        pending.erase(0, result.taken);
    }
    pending.append(text.substr(pos));
    out.append(converter.finish(pending));
    return trimmedBlanks(out);
}

// Every way to cut `text` in two, and pieces of one character.
void expectEveryCutConvertsAsTheWhole(const std::string& text)
{
    const std::string expected = wholeConversion(text);
    for (std::size_t cut = 0; cut <= text.size(); ++cut)
        ASSERT_EQ(expected, convertedInPieces(text, {cut})) << "'" << text << "' cut at " << cut;
    ASSERT_EQ(expected, convertedInPieces(text, std::vector<std::size_t>(text.size(), 1))) << "'" << text << "'";
}

TEST(HtmlStreamConverter, PiecesCutInsideMarkupConvertAsTheWholeBody)
{
    for (const std::string& text : {
             "a&#151;-b"s,                  // the swallowed hyphen after the cut
             "a&#151;--b&#150;-c"s,
             "x&#151;"s,                    // an em dash at the very end: nothing to swallow
             "one\r\ntwo \r\n three\r\n"s,  // CR LF pairs cut between CR and LF
             "<td>one</td>\r\n<td>two</td>"s,
             "a<BR>b</tr>c</TABLE>d<p>e<br/>f"s,
             "<a href=x <br>b"s,            // a break tag found inside a long tag
             "x<abcdefghij>y<abcdefg"s,     // long tags, the last one unterminated
             "&amp;&lt;&GT;&nbsp;&nbsp;&#8364;&trade;&#x41;&eacute;"s,
             "&a  \r\n<br>b;c &abcdefghij;x &abcdefghijk;"s, // unknown candidates copied whole
             "a & b &amp"s,                 // ampersands without a semicolon near enough
             "<!-- c > d -->e<script>1 < 2;</script>"s,
             "word<p><p>  \r\n<br> "s,       // trailing blanks and breaks
             "abc<"s, "&"s, "<"s, ""s,
             "\x01\t\xe9 \xff&#147;\0x"s,
         }) {
        expectEveryCutConvertsAsTheWhole(text);
    }
}

TEST(HtmlStreamConverter, RandomMarkupInRandomPiecesConvertsAsTheWholeBody)
{
    static const std::vector<std::string> tokens = {
        "a", "Word", "ab cd ef gh", " ", "  ", "\r\n", "\r\n\r\n", ">", "<", "&", ";", "-", "<p>", "<P>", "<br>",
        "</tr>", "</table>", "<b>", "<a href=x>", "<br/>", "&nbsp;", "&amp;", "&#151;", "&#151;-", "&#8217;",
        "&unknown;", "&x", "<!-- c > d -->", "\t", "\xe9", "&TRADE;", "&#8364;", "twelve chars", "<abcdefghij>",
    };
    std::mt19937 random(4242);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int i = 0; i < round % 60; ++i)
            text += tokens[random() % tokens.size()];
        std::vector<std::size_t> lengths;
        for (std::size_t total = 0; total < text.size();) {
            lengths.push_back(random() % (round % 2 == 0 ? 4 : 40));
            total += lengths.back();
        }
        ASSERT_EQ(wholeConversion(text), convertedInPieces(text, lengths)) << "'" << text << "'";
    }
}

TEST(HtmlStreamConverter, HostileBodiesStayLinearAndAgree)
{
    const std::string lessThans(1 << 16, '<');
    EXPECT_EQ("", convertedInPieces(lessThans, {1000, 7, 1 << 15}));
    const std::string ampersands(1 << 16, '&');
    EXPECT_EQ(ampersands, convertedInPieces(ampersands, {1000, 7, 1 << 15}));
    std::string paragraphs;
    for (int i = 0; i < 3000; ++i)
        paragraphs += "<p>";
    paragraphs += "x";
    EXPECT_EQ(wholeConversion(paragraphs), convertedInPieces(paragraphs, {1, 2, 4000, 5}));
}

// What the loader cuts out of the whole joined text.
std::string bodyByFindFrom(const std::string& file)
{
    return testing::referenceBody(joinLinesCrLf(file));
}

struct LocatedBody {
    bool hasText;
    std::string body; // the joined lines of the file's bytes in the range, as the loader reads them
};

LocatedBody bodyByLocator(const std::string& file, std::size_t pieceSize)
{
    HtmlBodyLocator locator;
    for (std::size_t pos = 0; pos < file.size(); pos += pieceSize) {
        if (!locator.add(std::string_view(file).substr(pos, pieceSize)))
            break;
    }
    const HtmlBodyRange range = locator.body();
    std::string body;
    const std::size_t textLength = cutAtNul(file).size();
    if (range.end > range.begin) {
        LineJoiner joiner;
        joiner.add(std::string_view(file).substr(range.begin, range.end - range.begin), body);
        // A body that runs to the end of the text ends with the last line's CR LF.
        if (range.end == textLength)
            joiner.finish(body);
    } else if (range.begin == textLength && range.end == textLength && textLength > 0) {
        body = "\r\n"; // the last line ends just before its CR LF: only that is left
    }
    return {range.hasText, body};
}

TEST(HtmlBodyLocator, FindsTheBodyThatFindFromCutsFromTheJoinedText)
{
    static const std::vector<std::string> tokens = {
        "<body", "<BODY bgcolor=white", "</body", "</BoDy>", ">", "<", "x", "ab", "\r\n", "\n", "\r", "<bod",
        "y", "</", "<html>", "\0"s, " ", "</head>", "</HEAD ", "</head", "</header>", "<head>",
    };
    std::mt19937 random(1234);
    for (int round = 0; round < 4000; ++round) {
        std::string file;
        for (int i = 0; i < round % 25; ++i) {
            const std::string& token = tokens[random() % tokens.size()];
            if (token[0] != '\0' || round % 5 == 0)
                file += token;
        }
        const std::string expected = bodyByFindFrom(file);
        for (const std::size_t pieceSize : {1, 2, 3, 5, 6, 7, 64}) {
            const LocatedBody located = bodyByLocator(file, pieceSize);
            ASSERT_EQ(!joinLinesCrLf(file).empty(), located.hasText) << "'" << file << "'";
            ASSERT_EQ(expected, located.body) << "'" << file << "' in pieces of " << pieceSize;
        }
    }
}

TEST(HtmlBodyLocator, OddPlacesOfTheTags)
{
    const auto body = [](const std::string& file) { return bodyByLocator(file, 3).body; };
    EXPECT_EQ("x", body("<html><BODY BGCOLOR=white>x</BODY>"));
    EXPECT_EQ("", body("</body><body>x"));                               // the end tag comes first
    EXPECT_EQ("", body("<body></body>"));                                // nothing between
    EXPECT_EQ("a", body("<body>a</body>b</body>"));                      // the first end tag counts
    EXPECT_EQ("x", body("x</body><body"));                               // a "<body" with no '>' after it
}

// Pages may leave out the body's start tag, its end tag or both, as HTML allows.
TEST(HtmlBodyLocator, LeftOutBodyTags)
{
    struct Case {
        std::string file;
        std::string body;
    };
    for (const Case& c : std::vector<Case>{
             {"<html><head><title>T</title></head><body>Words here.</body></html>", "Words here."}, // both tags
             {"<html><head><title>T</title></head><body>Words here.\n</html>\n", "Words here.\r\n</html>\r\n"},
             {"<html><head><title>T</title></head>\n<p>Words here.</body></html>", "\r\n<p>Words here."},
             {"<html><head><title>T</title></HEAD >\n<p>Words here.\n", "\r\n<p>Words here.\r\n"}, // neither
             {"<title>T</title>\n<p>Words here.", "<title>T</title>\r\n<p>Words here.\r\n"},      // no head
             {"<header>Top</header>\n<p>Words.", "<header>Top</header>\r\n<p>Words.\r\n"}, // "</header" is no head
             {"<head>x</head", "<head>x</head\r\n"},                                 // "</head" unclosed
             {"<body>a\0b"s, "a\r\n"},                                                // the text ends at the NUL
             {"text</body>", "text"},
             {"head>x<p>x</body>", "head>x<p>x"},
         }) {
        for (const std::size_t pieceSize : {1, 2, 3, 7, 64}) {
            const LocatedBody located = bodyByLocator(c.file, pieceSize);
            EXPECT_EQ(c.body, located.body) << "'" << c.file << "' in pieces of " << pieceSize;
        }
        EXPECT_EQ(c.body, bodyByFindFrom(c.file)) << c.file;
    }
}

} // namespace
} // namespace vorlane
