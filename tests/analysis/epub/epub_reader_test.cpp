/*
 * Builds small EPUB packages in a scratch folder, reads them back and compares the text or the
 * error with an exact string. Most tests list the ZIP entries or chapter bodies, write them with
 * writeZip and pass the path to readEpubText; one reads stored books from the test data folder
 * instead. The refusal test goes through extraction::readDocumentText, because the message it
 * expects also carries the file's path and kind.
 */
#include "analysis/epub/epub_reader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/extraction/document_readers.h"
#include "analysis/file_error.h"
#include "tests/support/document_packages.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::epub {
namespace {

using testing::ScratchFolder;

// `body` is the chapter markup handed to epubEntries. `text` is the whole expected result, so a
// stray line end after the last block fails the case too.
struct Case {
    const char* what;
    std::string body;
    std::string text;
};

TEST(EpubChapter, ExtractsTheTextAReaderSees)
{
    // Lines come out parted by CR LF, even where the source has a bare LF, as in the pre case. The
    // space between the two table cells gives way to a single tab. In the entity case &nbsp;
    // becomes a plain space and &unknown; vanishes, so "&mdash; &unknown;end" ends as a dash, one
    // space and "end".
    const std::vector<Case> cases = {
        {"empty body", "", ""},
        {"blocks start lines; the head, scripts and styles are dropped",
            "<h1>Chapter One</h1><p>First   paragraph\n spans <em>two</em> lines.</p><div>A div<p>inner</p>tail</div>"
            "<script>var x = 1;</script><style>p {}</style><blockquote>Quoted</blockquote>",
            "Chapter One\r\nFirst paragraph spans two lines.\r\nA div\r\ninner\r\ntail\r\nQuoted"},
        {"br starts a new line, also an empty one", "<p>one<br/>two<br/><br/>four</p>", "one\r\ntwo\r\n\r\nfour"},
        {"lists and tables", "<ul><li>First</li><li>Second</li></ul><table><tr><td>a</td> <td>b</td></tr></table>",
            "First\r\nSecond\r\na\tb"},
        {"pre keeps its white space and lines", "<pre>  code\n    more</pre>", "  code\r\n    more"},
        {"entities: XML's, numbers, and HTML's own without a DTD",
            "<p>&lt;a&gt; &amp; &#233;&#x20AC; caf&eacute;&nbsp;&mdash; &unknown;end</p>",
            "<a> & \xC3\xA9\xE2\x82\xAC caf\xC3\xA9 \xE2\x80\x94 end"},
    };
    ScratchFolder folder;
    // The cases share the name case.epub, so each package has to be read before the next one is
    // written.
    for (const Case& c : cases)
        EXPECT_EQ(c.text, readEpubText(testing::writeZip(folder.path() + "case.epub", testing::epubEntries({c.body}))))
            << c.what;
}

TEST(EpubReader, ReadsTheChaptersInSpineOrderOnly)
{
    ScratchFolder folder;
    // Item "a" comes first in the manifest but last in the spine, so manifest order would give
    // "Second" first. Its href is resolved from OPS/, the package document's folder:
    // "../Text/a%20b.xhtml#start" loses its fragment, has %20 decoded and finds the entry "Text/a
    // b.xhtml". The style sheet and the unknown idref in the spine add no text and raise no error.
    std::vector<testing::ZipEntry> entries = {
        {"mimetype", "application/epub+zip", true},
        {"META-INF/container.xml", testing::epubContainer("OPS/book.opf")},
        {"OPS/book.opf",
            testing::epubPackageDocument(
                "<item id=\"a\" href=\"../Text/a%20b.xhtml#start\" media-type=\"application/xhtml+xml\"/>"
                "<item id=\"b\" href=\"b.xhtml\" media-type=\"application/xhtml+xml\"/>"
                "<item id=\"unread\" href=\"unread.xhtml\" media-type=\"application/xhtml+xml\"/>"
                "<item id=\"css\" href=\"style.css\" media-type=\"text/css\"/>",
                "<itemref idref=\"b\"/><itemref idref=\"css\"/><itemref idref=\"nosuchitem\"/><itemref idref=\"a\"/>")},
        {"Text/a b.xhtml", testing::xhtmlChapter("<p>Second</p>")},
        {"OPS/b.xhtml", testing::xhtmlChapter("<p>First</p>")},
        {"OPS/unread.xhtml", testing::xhtmlChapter("<p>Not in the spine</p>")},
        {"OPS/style.css", "p { color: red }"},
    };
    EXPECT_EQ("First\r\nSecond", readEpubText(testing::writeZip(folder.path() + "book.epub", entries)));
    // Each body becomes a chapter of its own, and chapters are joined by one line break, whether
    // or not the text stands in a block.
    EXPECT_EQ("One\r\nTwo",
        readEpubText(testing::writeZip(folder.path() + "made.epub", testing::epubEntries({"One", "<p>Two</p>"}))));
}

// A spine that names one chapter a thousand times makes a few kilobytes read as a thousand
// chapters: each is read once, where the spine first names it.
TEST(EpubReader, AChapterNamedAgainIsReadOnce)
{
    ScratchFolder folder;
    // "b" stands before the repeats, so a second reading of "a" would show up after "After". With
    // the loop, "a" is named 1001 times; at 1 MiB a chapter, reading it each time would give about
    // 1 GiB of text.
    std::string spine = "<itemref idref=\"a\"/><itemref idref=\"b\"/>";
    for (int i = 0; i < 1000; ++i)
        spine += "<itemref idref=\"a\"/>";
    const std::vector<testing::ZipEntry> entries = {
        {"mimetype", "application/epub+zip", true},
        {"META-INF/container.xml", testing::epubContainer("book.opf")},
        {"book.opf",
            testing::epubPackageDocument("<item id=\"a\" href=\"a.xhtml\" media-type=\"application/xhtml+xml\"/>"
                                         "<item id=\"b\" href=\"b.xhtml\" media-type=\"application/xhtml+xml\"/>",
                spine)},
        {"a.xhtml", testing::xhtmlChapter("<p>" + std::string(1 << 20, 'a') + "</p>"), true},
        {"b.xhtml", testing::xhtmlChapter("<p>After</p>")},
    };
    EXPECT_EQ(std::string(1 << 20, 'a') + "\r\nAfter",
        readEpubText(testing::writeZip(folder.path() + "spine.epub", entries)));
}

TEST(EpubReader, DocumentsOfTwoProducersGiveTheirText)
{
    // Only passages are looked for, so the two books may differ elsewhere. The CR LF pairs inside
    // the passages check where paragraphs end, and that the list's first item starts a line right
    // after the paragraph before it.
    for (const char* name : {"pandoc.epub", "libreoffice.epub"}) {
        const std::string text = readEpubText(std::string(VORLANE_TEST_DATA_DIR) + "/documents/" + name);
        EXPECT_NE(std::string::npos,
            text.find("The Keeper\r\nThe lighthouse keeper climbed the stairs every evening. She wrote"))
            << name;
        EXPECT_NE(std::string::npos, text.find("\r\nA storm came in from the west, and the lamp burned all night.\r\n"))
            << name;
        EXPECT_NE(std::string::npos, text.find("in a log book that nobody read.\r\nFirst item")) << name;
        EXPECT_NE(std::string::npos, text.find("Monday")) << name;
    }
}

TEST(EpubReader, RefusesPackagesPointingOutsideOrAtThemselves)
{
    ScratchFolder folder;
    // The package document always lies in OPS/, so chapter references start from there. No
    // mimetype entry is written, yet the reasons expected below are other ones: its absence does
    // not stop the reader.
    const auto book = [](const std::string& container, const std::string& opf) {
        return std::vector<testing::ZipEntry>{{"META-INF/container.xml", container}, {"OPS/book.opf", opf}};
    };
    const std::string opfPath = testing::epubContainer("OPS/book.opf");
    const auto spineOf = [](const std::string& href) {
        return testing::epubPackageDocument(
            "<item id=\"x\" href=\"" + href + "\" media-type=\"application/xhtml+xml\"/>", "<itemref idref=\"x\"/>");
    };
    struct BadBook {
        const char* name;
        std::vector<testing::ZipEntry> entries;
        std::string reason;
    };
    // A container path counts from the archive's root, so one ".." already leaves it, while a
    // chapter href starts in OPS/ and needs two. "../OPS/book.opf" therefore stays inside and
    // leads back to the package document. References outside are quoted as written; a missing
    // chapter is named by its resolved path, "OPS/c.xhtml" for "c.xhtml".
    const std::vector<BadBook> books = {
        {"nocontainer.epub", {{"OPS/book.opf", spineOf("a.xhtml")}}, "missing META-INF/container.xml"},
        {"noroot.epub", book("<container/>", ""), "no package document named in META-INF/container.xml"},
        {"containeroutside.epub", book(testing::epubContainer("../book.opf"), ""),
            "a reference outside the archive: \"../book.opf\""},
        {"containerself.epub", book(testing::epubContainer("META-INF/container.xml"), ""),
            "META-INF/container.xml names itself as the package document"},
        {"nopackage.epub", book(testing::epubContainer("OPS/missing.opf"), ""), "missing OPS/missing.opf"},
        {"outside.epub", book(opfPath, spineOf("../../etc/passwd")),
            "a reference outside the archive: \"../../etc/passwd\""},
        {"remote.epub", book(opfPath, spineOf("https://example.com/c.xhtml")),
            "a reference outside the archive: \"https://example.com/c.xhtml\""},
        {"self.epub", book(opfPath, spineOf("../OPS/book.opf")), "the package document lists itself as a chapter"},
        {"missingchapter.epub", book(opfPath, spineOf("c.xhtml")), "missing OPS/c.xhtml"},
    };
    for (const BadBook& bad : books) {
        const std::string path = testing::writeZip(folder.path() + bad.name, bad.entries);
        try {
            extraction::readDocumentText(DocumentKind::Epub, path);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // books are still tried.
            ADD_FAILURE() << bad.name;
        } catch (const FileError& error) {
            EXPECT_EQ(
                "Cannot read file " + path + ": not a valid .epub document: " + bad.reason, std::string(error.what()));
        }
    }
}

} // namespace
} // namespace vorlane::epub
