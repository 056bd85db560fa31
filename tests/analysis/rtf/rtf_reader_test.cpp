/*
 * Feeds small rich-text documents to readRtfText and compares the returned text byte for byte. The
 * Cases table holds one row per reading rule and a single test walks it, so a new rule usually
 * needs just a new row. The tests after it build inputs too large for a table: deep nesting,
 * million-character words and thousands of fonts. The last test reads files from a folder and
 * checks properties of the output instead of an exact text, using isValidUtf8. The tests share no
 * changing state, so they can run in any order.
 */
#include "analysis/display_text.h"
#include "analysis/rtf/rtf_reader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vorlane {
namespace {

using namespace std::string_literals;

struct Case {
    // Printed when the row fails. All rows run inside one test, so this label is the quickest way
    // to tell which of them broke.
    const char* rule;
    // A std::string so that a document can hold a NUL byte. A row that needs one must use the s
    // suffix, as "NUL bytes" does; a bare literal converts through const char* and would end at
    // its first NUL.
    std::string rtf;
    // Line breaks are written as CR LF here, because the reader gives that pair for \par, \line,
    // \sect and a table row alike. The mark that ends the last paragraph is left out: "one\par
    // two\par" expects "one\r\ntwo".
    std::string text;
};

// One row per rule of the reader; the text is the exact UTF-8 it must give.
const std::vector<Case> Cases = {
    // Paragraphs and breaks
    {"plain text", R"({\rtf1 Hello world})", "Hello world"},
    {"no version", R"({\rtf Hello})", "Hello"},
    {"version 0", R"({\rtf0 Hello})", "Hello"},
    {"par separates paragraphs", R"({\rtf1 one\par two})", "one\r\ntwo"},
    {"last paragraph mark gives nothing", R"({\rtf1 one\par two\par})", "one\r\ntwo"},
    {"only the last mark is dropped", R"({\rtf1 one\par\par})", "one\r\n"},
    {"leading marks stay", R"({\rtf1\par\par one})", "\r\n\r\none"},
    {"sect page line column", R"({\rtf1 a\sect b\page c\line d\column e})", "a\r\nb\r\nc\r\nd\r\ne"},
    {"only line breaks", R"({\rtf1 a\line b\line })", "a\r\nb"},
    {"backslash newline is par", "{\\rtf1 a\\\nb\\\r\nc\\\rd\\\n}", "a\r\nb\r\nc\r\nd"},
    {"raw CR and LF are no text", "{\\rtf1 a\r\nb\nc\r d}", "abc d"},
    {"tab and raw tab", "{\\rtf1 a\\tab b\tc}", "a\tb\tc"},
    {"table row", R"({\rtf1\trowd\cellx1000\cellx2000\pard\intbl a\cell b\cell\row\pard c})", "a\tb\t\r\nc"},
    {"table at the end without pard", R"({\rtf1 x\par\trowd\cellx100\intbl y\cell\row})", "x\r\ny\t"},
    {"hidden marks give nothing", R"({\rtf1 a{\v\par}b})", "ab"},

    // Control words and symbols
    {"delimiting space belongs to the word", R"({\rtf1\b bold\b0  text})", "bold text"},
    {"digits end the word", R"({\rtf1\fs24\cf1-x})", "-x"},
    {"escaped characters", R"({\rtf1 \{a\} \\})", "{a} \\"},
    {"hex ASCII is text", R"({\rtf1 \'7bx\'7d\'5c})", "{x}\\"},
    {"broken hex is dropped", R"({\rtf1 a\'zzb\'fz})", "azzbz"},
    {"unknown symbols show nothing", R"({\rtf1 a\|b\:c\-d})", "abcd"},
    {"named characters", R"({\rtf1 \emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet})", "—–‘’“”•"},
    {"named spaces and hyphens", R"({\rtf1 a\~b\_c\emspace\enspace\qmspace})", "a\u00A0b\u2011c\u2003\u2002\u2005"},
    {"unknown words are formatting", R"({\rtf1\nosuchword12 a\nosuchword b})", "ab"},

    // Code pages
    {"ansi is Windows-1252", R"({\rtf1\ansi caf\'e9 \'93q\'94})", "café “q”"},
    {"raw Latin-1 bytes", "{\\rtf1\\ansi caf\xe9 na\xefve}", "café naïve"},
    {"ansicpg", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\'e2\'e5\'f2})", "Привет"},
    {"raw bytes in ansicpg", "{\\rtf1\\ansi\\ansicpg1251 \xcc\xe8\xf0}", "Мир"},
    {"mac header", R"({\rtf1\mac \'8e\'8a})", "éä"},
    {"pc header", R"({\rtf1\pc \'82\'81})", "éü"},
    {"pca header", R"({\rtf1\pca \'d5})", "ı"},
    {"ansicpg beats the header", R"({\rtf1\mac\ansicpg1252 \'e9})", "é"},
    {"unknown code page falls back", R"({\rtf1\ansi\ansicpg99999 \'e9})", "é"},
    {"font charset beats ansicpg",
     R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0 Arial;}{\f1\fcharset238 Arial CE;}}\f0 \'b9{\f1 \'b9}\'b9})", "¹ą¹"},
    {"charset 0 means the document's code page",
     R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset0 Arial;}}\f0 \'e4\'e0})", "да"},
    {"cyrillic and greek fonts",
     R"({\rtf1{\fonttbl{\f1\fcharset204 A;}{\f2\fcharset161 B;}}{\f1 \'c0}{\f2 \'e1}})", "Аα"},
    {"cpg beats charset", R"({\rtf1{\fonttbl{\f1\fcharset0\cpg1253 G;}}\f1 \'e1})", "α"},
    {"default font", R"({\rtf1\deff1{\fonttbl{\f0 A;}{\f1\fcharset204 C;}}\'c0\f0\'c0\plain\'c0})", "АÀА"},
    {"font table without groups", R"({\rtf1{\fonttbl\f0\fnil\fcharset238 A;\f1\fnil\fcharset204 B;}\f1 \'c0})", "А"},
    {"shift-jis pairs", R"({\rtf1{\fonttbl{\f0\fcharset128 MS Mincho;}}\f0 \'82\'a0\'82\'a2})", "あい"},
    {"shift-jis trail byte 5c", R"({\rtf1{\fonttbl{\f0\fcharset128 M;}}\f0 \'83\'5c\'95\'5c})", "ソ表"},
    {"shift-jis raw trail byte in ASCII", "{\\rtf1{\\fonttbl{\\f0\\fcharset128 M;}}\\f0 \x82`x}", "Ａx"},
    {"shift-jis half-width katakana", R"({\rtf1{\fonttbl{\f0\fcharset128 M;}}\f0 \'b1a})", "ｱa"},
    {"lone lead byte", R"({\rtf1{\fonttbl{\f0\fcharset128 M;}}\f0 \'82\par x})", "\uFFFD\r\nx"},
    {"utf-8 code page", "{\\rtf1\\ansi\\ansicpg65001 caf\xc3\xa9 \xe2\x82\xac}", "café €"},
    {"utf-8 that is not Unicode", "{\\rtf1\\ansicpg65001 a\xf5\x84\xa3\x99" "b\xed\xa0\x80" "c\xf4\x90\x80\x80" "d}",
     "a\uFFFDb\uFFFD\uFFFD\uFFFDc\uFFFDd"},
    {"undefined byte", R"({\rtf1\ansi \'81x})", "\uFFFDx"},
    {"symbol font", R"({\rtf1{\fonttbl{\f0 Times;}{\f1\froman\fcharset2 Symbol;}}a{\f1 a\'b3p}b})", "aα≥πb"},
    {"symbol font in the private-use area", R"({\rtf1{\fonttbl{\f1\fcharset2 Symbol;}}{\f1 \u-3913?}})", "•"},
    {"other symbol fonts", R"({\rtf1{\fonttbl{\f2\fnil\fcharset2 Wingdings;}}{\f2 J\'fc}})", "\uF04A\uF0FC"},

    // Unicode
    {"u with question mark", R"({\rtf1 \u233?t\u233?})", "été"},
    {"u with hex fallback", R"({\rtf1 \u8212\'97x})", "—x"},
    {"negative u", R"({\rtf1 \u-3913?})", "\uF0B7"},
    {"surrogate pair", R"({\rtf1 \u-10179?\u-8704?})", "😀"},
    {"surrogate pair unsigned", R"({\rtf1 \u55357?\u56832?!})", "😀!"},
    {"lone high surrogate", R"({\rtf1 \u-10179?x})", "\uFFFDx"},
    {"lone low surrogate", R"({\rtf1 x\u-8704?})", "x\uFFFD"},
    {"uc2 with a pair of bytes", R"({\rtf1\uc2 \u12354\'82\'a0x})", "あx"},
    {"uc1 u hex", R"({\rtf1\uc1\u1055\'cf\u1088\'f0})", "Пр"},
    {"uc0 space is the delimiter", R"({\rtf1\uc0\u1055 \u1088 x})", "Прx"},
    {"uc is scoped to its group", R"({\rtf1{\uc2\u233??}\u233?x{\uc0\u233 }y})", "ééxéy"},
    {"fallback counts a control word", R"({\rtf1 \u8220\ldblquote x})", "“x"},
    {"a brace ends the fallback", R"({\rtf1 \u233{\b x}})", "éx"},
    {"u out of range", R"({\rtf1 \u99999999?x\u-40000?})", "\uFFFDx\uFFFD"},
    {"u control characters are no text", R"({\rtf1 a\u0?b\u13?c\u9?d})", "abc\td"},
    {"negative uc is ignored", R"({\rtf1\uc-5 \u233?x})", "éx"},
    {"huge uc is held to its group", R"({\rtf1{\uc999999 \u233 abc}x})", "éx"},
    {"upr shows its unicode twin", R"({\rtf1 {\upr{a?b}{\*\ud{a\u233?b}}}})", "aéb"},

    // Destinations
    {"font colour style tables", R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;}{\stylesheet{\s0 Normal;}}a})", "a"},
    {"list tables", R"({\rtf1{\*\listtable{\list{\listlevel{\leveltext\'01\u-3913 ?;}}}}{\*\listoverridetable{\listoverride}}a})", "a"},
    {"revision table", R"({\rtf1{\*\revtbl {Unknown;}}a})", "a"},
    {"info", R"({\rtf1{\info{\title The title}{\author Someone}}a})", "a"},
    {"picture", R"({\rtf1 a{\pict\pngblip 89504e47}b})", "ab"},
    {"shape picture and fallback", R"({\rtf1 a{\*\shppict{\pict\pngblip 00}}{\nonshppict{\pict\wmetafile8 00}}b})", "ab"},
    {"object data", R"({\rtf1 a{\object\objemb{\*\objclass Excel}{\*\objdata 0105}{\result b}}c})", "abc"},
    {"headers and footers", R"({\rtf1{\header h}{\footerl f}{\headerf g}a})", "a"},
    {"footnotes", R"({\rtf1 a{\super\chftn}{\footnote\pard{\super\chftn} note}b})", "ab"},
    {"list text", R"({\rtf1{\listtext\'b7\tab}item\par{\pntext 1.\tab}next})", "item\r\nnext"},
    {"unknown starred destination", R"({\rtf1 a{\*\generator Riched20 10.0;}{\*\nosuch x}b})", "ab"},
    {"starred known word", R"({\rtf1 a{\*\par x}b})", "ab"},
    {"field result", R"({\rtf1 see {\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt here}}.})", "see here."},
    {"starred field result", R"({\rtf1 {\field{\*\fldinst PAGE}{\*\fldrslt 3}}})", "3"},
    {"field instruction without star", R"({\rtf1 {\field{\fldinst PAGE}{\fldrslt 4}}})", "4"},
    {"field without result", R"({\rtf1 a{\field{\*\fldinst DATE}}b})", "ab"},
    {"nested field in the instruction", R"({\rtf1 {\field{\*\fldinst IF {\field{\*\fldinst X}{\fldrslt y}}}{\fldrslt z}}})", "z"},
    {"hidden text", R"({\rtf1 a\v b\v0 c{\v d}e\v f\plain g})", "aceg"},
    {"bookmarks", R"({\rtf1 a{\*\bkmkstart x}b{\*\bkmkend x}c})", "abc"},
    {"binary data", "{\\rtf1 a{\\*\\blob\\bin5 }{\\\\x}b}", "ab"},
    {"binary data in text", "{\\rtf1 a\\bin3 x}yb}", "ab"},
    {"binary counts as one fallback", "{\\rtf1 \\u233\\bin2 ??x}", "éx"},

    // Broken documents
    {"cut off in text", R"({\rtf1 one\par two)", "one\r\ntwo"},
    {"cut off after a mark", R"({\rtf1 one\par)", "one"},
    {"cut off in a word", R"({\rtf1 ab\pa)", "ab"},
    {"cut off in hex", R"({\rtf1 ab\'e)", "ab"},
    {"cut off after a backslash", "{\\rtf1 ab\\", "ab"},
    {"cut off in the font table", R"({\rtf1{\fonttbl{\f0 Ari)", ""},
    {"cut off in a pair", R"({\rtf1{\fonttbl{\f0\fcharset128 M;}}\f0 a\'82)", "a\uFFFD"},
    {"text after the closing brace", R"({\rtf1 a}b)", "a"},
    {"too many closing braces", R"({\rtf1 {a}}}}b)", "a"},
    {"NUL bytes", "{\\rtf1 a\0b\\'00c\\u0?d\x01}"s, "abcd"},
    {"bin beyond the end", R"({\rtf1 a\bin999999999 x})", "a"},
    {"negative bin", R"({\rtf1 a\bin-5 x})", "ax"},
    {"empty document", R"({\rtf1})", ""},
};

TEST(RtfReader, EverySnippetGivesItsExactText)
{
    // EXPECT_EQ does not stop the loop, so one run reports each broken row instead of the first
    // alone.
    for (const Case& c : Cases)
        EXPECT_EQ(c.text, readRtfText(c.rtf)) << c.rule;
}

// The check needs just the five bytes of {\rtf at the very start. A version digit may be absent,
// upper case is refused, and one leading space is enough to make the input something other than
// rich text.
TEST(RtfReader, KnowsRichTextByItsFirstBytes)
{
    EXPECT_TRUE(isRichText("{\\rtf1"));
    EXPECT_TRUE(isRichText("{\\rtf"));
    // One byte shorter than the signature: the check has to cope with input that ends before the
    // signature does, down to the empty string below.
    EXPECT_FALSE(isRichText("{\\rt"));
    EXPECT_FALSE(isRichText(" {\\rtf1"));
    EXPECT_FALSE(isRichText("{\\RTF1"));
    EXPECT_FALSE(isRichText(""));
}

// Guards against a reader that calls itself once per open group: 200,000 levels could exhaust the
// call stack. Each input also puts text after or inside the nesting, to show that the group count
// is still right at that depth.
TEST(RtfReader, DeepNestingNeedsNoStack)
{
    const std::size_t depth = 200'000;
    // The y sits in the outermost group, after all inner groups have closed. Were the reader to
    // lose count of the opening braces, it would take an earlier brace for the document's end and
    // drop the y, as it drops text after the closing brace.
    const std::string nested = "{\\rtf1 " + std::string(depth, '{') + "x" + std::string(depth, '}') + "y}";
    EXPECT_EQ("xy", readRtfText(nested));
    // Here the input ends with 200,001 groups still open. The text read so far must come out all
    // the same, just as in the short "cut off" rows.
    const std::string unclosed = "{\\rtf1 a" + std::string(depth, '{') + "b";
    EXPECT_EQ("ab", readRtfText(unclosed));
    // A skipped destination above the deepest kept group still ends with its group.
    const std::string deepSkip = "{\\rtf1 " + std::string(depth, '{') + "{\\*\\x y}z" + std::string(depth, '}') + "w}";
    // The y belongs to an unknown starred destination and is skipped. The z directly behind it
    // must show again, and so must the w after the 200,000 closing braces.
    EXPECT_EQ("zw", readRtfText(deepSkip));
    // Every group in a state of its own: past the kept states, groups share the innermost one.
    std::string alternating = "{\\rtf1 ";
    // Each round opens two groups, one hidden and one visible again, so depth / 2 rounds open
    // exactly depth groups. That matches the depth closing braces added below.
    for (std::size_t level = 0; level < depth / 2; ++level)
        alternating += "{\\v {\\v0 ";
    // The x lies in the innermost \v0 group and is therefore visible. The y follows once all those
    // groups have closed, so it shows that the visible state of the outermost group is back.
    alternating += "x" + std::string(depth, '}') + "y}";
    EXPECT_EQ("xy", readRtfText(alternating));
}

TEST(RtfReader, AbsurdlyLongWordsAndNumbers)
{
    // A word of 1,048,576 letters is still one unknown control word. It shows nothing, and the
    // space behind it is its delimiter, so a and b meet without a gap.
    const std::string longWord = "{\\rtf1 a\\" + std::string(1 << 20, 'x') + " b}";
    EXPECT_EQ("ab", readRtfText(longWord));
    const std::string longNumber = "{\\rtf1 a\\f" + std::string(1 << 20, '9') + " b\\u-" + std::string(1 << 20, '9') + "?c}";
    EXPECT_EQ("ab\uFFFDc", readRtfText(longNumber));
    const std::string longFallback = "{\\rtf1\\uc" + std::string(1 << 20, '9') + " \\u233 " + std::string(300, 'x') + "}";
    EXPECT_EQ("é" + std::string(300 - 255, 'x'), readRtfText(longFallback));
}

// Gives each of 20,000 fonts a Cyrillic charset and a code page equal to its own number, most of
// which name no real page. This checks that the table stays bounded and that a useless \cpg does
// not spoil the charset.
TEST(RtfReader, ManyFontsAndCodePages)
{
    std::string rtf = "{\\rtf1{\\fonttbl";
    for (int font = 0; font < 20'000; ++font)
        rtf += "{\\f" + std::to_string(font) + "\\fcharset204\\cpg" + std::to_string(font) + " F;}";
    // The same byte c0 is read in three fonts. Font 1 has no usable code page and falls back to
    // its charset, giving the Cyrillic letter. Font 19999 was not kept, so Windows-1252 gives À.
    // Font 1251 names the Cyrillic page itself and gives the Cyrillic letter again.
    rtf += "}\\f1 \\'c0\\f19999 \\'c0\\f1251 \\'c0}";
    // Fonts past the limit are not kept: their text falls back to the document's code page.
    EXPECT_EQ("АÀА", readRtfText(rtf));
}

// Walks the text one sequence at a time. An empty text is valid, since the loop never starts.
bool isValidUtf8(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = vorlane::validUtf8Length(text, pos);
        // Zero means that no valid sequence starts at pos. Returning here is also what keeps the
        // loop from standing still, as pos would not move.
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

// Inputs the fuzzer once broke the reader with: each must now give valid UTF-8 without NUL,
// at most three bytes per input byte.
TEST(RtfReader, FuzzFindingsStayFixed)
{
    // The directory iterator throws if this folder does not exist, so a wrong data path fails the
    // test rather than skipping it.
    const std::filesystem::path folder = std::filesystem::path(VORLANE_TEST_DATA_DIR) / "rtf" / "fuzz-findings";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Binary mode keeps the platform from translating line ends or stopping early. These
        // inputs matter byte by byte, and the size limit below is measured against their true
        // length.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string input((std::istreambuf_iterator<char>(in)), {});
        const std::string text = readRtfText(input);
        EXPECT_TRUE(isValidUtf8(text)) << entry.path();
        EXPECT_EQ(std::string::npos, text.find('\0')) << entry.path();
        // Three bytes is what one undecodable input byte costs at worst: a raw 81 in Windows-1252
        // becomes U+FFFD, which takes three bytes in UTF-8. An empty input must therefore give an
        // empty text.
        EXPECT_LE(text.size(), 3 * input.size()) << entry.path();
        ++files;
    }
    // Without this count an empty folder would let the test pass having checked nothing.
    EXPECT_GT(files, 0);
}

} // namespace
} // namespace vorlane
