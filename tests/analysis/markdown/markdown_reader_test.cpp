/*
 * Checks the plain text made from Markdown against expected strings written out by hand, for text
 * in memory, for files and for a bare buffer that ends in a NUL. Blocks are parted by a single CR
 * LF with none after the last, so the expected strings end without a line break. Refused input
 * surfaces as an exception: DocumentFormatError for nesting or marks past a limit, FileError for a
 * file that cannot be opened. The last test controls where its input lies in memory and so calls
 * the function that takes a pointer and a length.
 */
#include "analysis/markdown/markdown_reader.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include "analysis/extraction/document_format_error.h"
#include "analysis/file_error.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::markdown {
namespace {

using testing::ScratchFolder;

struct Case {
    const char* what;
    // A std::string, not a C string, because a source may hold a NUL: the last case of the first
    // test passes its length, 22, so that the bytes after the NUL count too.
    std::string source;
    std::string text;
};

TEST(MarkdownReader, ExtractsTheTextAReaderOfThePageSees)
{
    // In the last case the expected text is split into two literals, since a b right after \xBD
    // would be read as another hex digit. The NUL becomes U+FFFD, while the lone \xE9 bytes come
    // through unchanged.
    const std::vector<Case> cases = {
        {"empty", "", ""},
        {"headings and paragraphs without markers; soft breaks are spaces",
         "# Title\n\nFirst line\nsame paragraph.\n\nSetext\n======\n", "Title\r\nFirst line same paragraph.\r\nSetext"},
        {"a hard break starts a new line", "one  \ntwo\\\nthree\n", "one\r\ntwo\r\nthree"},
        {"list items, nested ones too", "- first\n- second\n  1. inner\n\n* loose\n\n* list\n",
         "first\r\nsecond\r\ninner\r\nloose\r\nlist"},
        {"emphasis marks dropped, link text and image alt text kept",
         "Some *emphasis*, __strong__ and ~~struck~~. A [link](http://example.com \"title\") and "
         "![a tower](tower.png). <http://auto.example>\n",
         "Some emphasis, strong and struck. A link and a tower. http://auto.example"},
        {"code blocks are their lines, code spans their text",
         "Call `f()` now.\n\n```c\nint x;\n  return;\n```\n\n    indented\n", "Call f() now.\r\nint x;\r\n  return;\r\nindented"},
        {"raw HTML dropped, in blocks and inline", "<div>\nblock html\n</div>\n\nText <b>bold</b> here.\n",
         "Text bold here."},
        {"quotes and tables", "> Quoted *text*\n> more\n\n| A | B |\n|---|---|\n| 1 | 2 |\n",
         "Quoted text more\r\nA\tB\r\n1\t2"},
        {"entities resolved, unknown ones kept as written", "caf&eacute; &amp; &#8212; &copy; &bogus;\n",
         "caf\xC3\xA9 & \xE2\x80\x94 \xC2\xA9 &bogus;"},
        {"a byte-order mark, no-break spaces, NUL and bytes that are not UTF-8",
         std::string("\xEF\xBB\xBFnbsp\xC2\xA0here \xE9t\xE9 a\0b\n", 22), "nbsp here \xE9t\xE9 a\xEF\xBF\xBD" "b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, markdownText(c.source)) << c.what;
}

TEST(MarkdownReader, RefusesFiftyMegabytesOfNestedMarkers)
{
    // The parser would hold dozens of bytes per marker of these at once.
    struct Flood {
        std::string unit;
        const char* reason;
    };
    // '>' opens one level per byte and '> - 1. ' three levels per seven bytes, all on a single
    // line. The lines of '[a](' have no empty line between them, so their marks add up in one
    // paragraph.
    const std::vector<Flood> floods = {
        {">", "block quotes or lists nested more than 256 deep"},
        {"> - 1. ", "block quotes or lists nested more than 256 deep"},
        {"[", "more than 500000 emphasis, link or code marks in one paragraph"},
        {"*a", "more than 500000 emphasis, link or code marks in one paragraph"},
        {"[a](\n", "more than 500000 emphasis, link or code marks in one paragraph"},
    };
    for (const Flood& flood : floods) {
        std::string source;
        // Leaves room for the last unit: the loop adds whole units and may pass 50,000,000 by up
        // to a unit less one byte.
        source.reserve(50'000'000 + flood.unit.size());
        while (source.size() < 50'000'000)
            source += flood.unit;
        try {
            markdownText(source);
            ADD_FAILURE() << flood.unit;
        } catch (const extraction::DocumentFormatError& error) {
            EXPECT_EQ(flood.reason, std::string(error.what())) << flood.unit;
        }
    }
    // Right at the limits, and the same markers in paragraphs of their own, are read.
    EXPECT_EQ("x", markdownText(std::string(256, '>').append(" x\n")));
    std::string paragraphs;
    // Three spans a paragraph make 600,000 in all, above the limit of 500,000, so this is read
    // only because the count starts anew with each paragraph.
    for (int i = 0; i < 200'000; ++i)
        paragraphs += "*a* [b](c) `d`\n\n";
    // Each paragraph reads 'a b d', 5 characters, and CR LF makes 7; the last has no line break,
    // hence 200,000 * 7 - 2 = 1,399,998.
    EXPECT_EQ(200'000u * 7 - 2, markdownText(paragraphs).size());
}

TEST(MarkdownReader, ReadsFilesAndNamesThemInErrors)
{
    ScratchFolder folder;
    EXPECT_EQ("Hello world", readMarkdownText(folder.write("a.md", "# Hello *world*\n")));
    try {
        readMarkdownText(folder.path() + "missing.md");
        ADD_FAILURE();
    } catch (const FileError& error) {
        EXPECT_EQ("Cannot open file " + folder.path() + "missing.md", std::string(error.what()));
    }
}

// md4c reads the byte after the end of its input when the input ends in a number (and on
// when that byte is '.' or ')'). The reader hands it only bytes followed by a NUL: with the NUL
// the last byte before a page that cannot be read, no input ending so faults.
TEST(MarkdownReader, ReadsNothingPastTheNulAfterItsInput)
{
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    void* mapped = ::mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(MAP_FAILED, mapped);
    // The first byte that faults when read: the second page loses all access below, while the
    // first stays writable for the sources.
    char* const guard = static_cast<char*>(mapped) + page;
    ASSERT_EQ(0, ::mprotect(guard, page, PROT_NONE));
    const Case cases[] = {
        {"a number", "1", "1"},
        {"a list item's number", "- 12", "12"},
        {"a quoted number", "> 3", "3"},
        {"a number after a paragraph", "Chapter\n\n4", "Chapter\r\n4"},
        {"a numbered item, then a number", "1. First\n22", "First 22"},
    };
    for (const Case& c : cases) {
        // Leaves just the last readable byte for the NUL. '- 12' has 4 bytes, so it starts at
        // guard - 5 and its NUL lies at guard - 1.
        char* const source = guard - c.source.size() - 1;
        std::memcpy(source, c.source.data(), c.source.size());
        source[c.source.size()] = '\0';
        EXPECT_EQ(c.text, markdownTextBeforeNul(source, c.source.size())) << c.what;
    }
    ::munmap(mapped, 2 * page);
}

} // namespace
} // namespace vorlane::markdown
