/*
 * Checks the text extracted from OpenDocument packages. For the table of cases, a fragment of
 * content markup is wrapped by odtEntries, zipped by writeZip into a scratch folder and read back
 * with readOdtText. Two sample documents are then searched for known passages. Packages without
 * usable content go through readDocumentText, which must report the file and the reason in a
 * FileError.
 */
#include "analysis/odt/odt_reader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/extraction/document_readers.h"
#include "analysis/file_error.h"
#include "tests/support/document_packages.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::odt {
namespace {

using testing::ScratchFolder;

// `text` is body markup rather than plain text; `expected` is the whole extracted text, compared
// exactly.
struct Case {
    const char* what;
    std::string text;
    std::string expected;
};

TEST(OdtContent, ExtractsTheTextAReaderSees)
{
    // Blanks written as markup collapse and vanish at a paragraph's start, but those from text:s
    // are kept, so "  indented" keeps its two. An empty text:p still gives an empty line. The
    // count 4000000000 does not fit a signed 32-bit integer and must end up as 1000 blanks, not as
    // a negative number or a huge allocation.
    const std::vector<Case> cases = {
        {"empty", "", ""},
        {"paragraphs and headings are lines",
         "<text:h text:outline-level=\"1\">Title</text:h><text:p>One</text:p><text:p/><text:p>Two</text:p>",
         "Title\r\nOne\r\n\r\nTwo"},
        {"spans nest; markup white space collapses",
         "<text:p>  A <text:span>nested <text:span>span</text:span></text:span>\n   ends  </text:p>", "A nested span ends"},
        {"spaces, tabs and line breaks",
         "<text:p>a<text:s/>b<text:s text:c=\"3\"/>c<text:tab/>d<text:line-break/>e</text:p>"
         "<text:p><text:s text:c=\"2\"/>indented</text:p>",
         "a b   c\td\r\ne\r\n  indented"},
        {"a huge space count is held to a thousand", "<text:p>a<text:s text:c=\"4000000000\"/>b</text:p>",
         "a" + std::string(1000, ' ') + "b"},
        {"notes, annotations, list labels and tracked deletions are not shown",
         "<text:tracked-changes><text:changed-region text:id=\"c1\"><text:deletion><text:p>deleted</text:p>"
         "</text:deletion></text:changed-region></text:tracked-changes>"
         "<text:list><text:list-item><text:number>1.</text:number><text:p>Item<text:note text:note-class=\"footnote\">"
         "<text:note-citation>1</text:note-citation><text:note-body><text:p>A note</text:p></text:note-body>"
         "</text:note><office:annotation><dc:creator>Ann</dc:creator><text:p>A comment</text:p></office:annotation>"
         "<text:change text:change-id=\"c1\"/> kept</text:p></text:list-item></text:list>",
         "Item kept"},
        {"table cells' paragraphs are lines",
         "<table:table><table:table-row><table:table-cell><text:p>A</text:p></table:table-cell><table:table-cell>"
         "<text:p>B</text:p></table:table-cell></table:table-row></table:table>",
         "A\r\nB"},
        {"a frame's paragraphs are lines of their own; its image title is not shown",
         "<text:p>Before<draw:frame><draw:text-box><text:p>Boxed</text:p></draw:text-box></draw:frame>"
         "<draw:frame><draw:image/><svg:title>Picture title</svg:title><svg:desc>A description</svg:desc></draw:frame>"
         "After</text:p>",
         "Before\r\nBoxed\r\nAfter"},
        {"no-break spaces become spaces, soft hyphens are dropped", "<text:p>co\xC2\xADop\xC2\xA0now</text:p>",
         "coop now"},
    };
    // One folder serves the whole table: each case writes case.odt anew and reads it before the
    // next one replaces it.
    ScratchFolder folder;
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, readOdtText(testing::writeZip(folder.path() + "case.odt", testing::odtEntries(c.text))))
            << c.what;
}

TEST(OdtReader, DocumentsOfTwoProducersGiveTheirText)
{
    for (const char* name : {"pandoc.odt", "libreoffice.odt"}) {
        // VORLANE_TEST_DATA_DIR must be defined by the build as a string literal; the two sample
        // files are read from its documents folder.
        const std::string text = readOdtText(std::string(VORLANE_TEST_DATA_DIR) + "/documents/" + name);
        // Only passages are compared, so differences elsewhere in the two texts go unnoticed. The
        // CR LF inside a passage pins the line structure: the heading must be followed directly by
        // the first paragraph, with no empty line between.
        EXPECT_NE(std::string::npos, text.find("The Keeper\r\nThe lighthouse keeper climbed the stairs every evening. She wrote")) << name;
        EXPECT_NE(std::string::npos, text.find("\r\nA storm came in from the west, and the lamp burned all night.\r\n")) << name;
        EXPECT_NE(std::string::npos, text.find("in a log book that nobody read.\r\nFirst item")) << name;
        EXPECT_NE(std::string::npos, text.find("Monday")) << name;
    }
}

TEST(OdtReader, RefusesPackagesWithoutContent)
{
    ScratchFolder folder;
    const std::string noContent =
        testing::writeZip(folder.path() + "nocontent.odt", {{"mimetype", "application/vnd.oasis.opendocument.text"}});
    // This package does have a content.xml, but its root element is html, so the refusal must come
    // from looking inside the part.
    const std::string notContent = testing::writeZip(folder.path() + "other.odt", {{"content.xml", "<html/>"}});
    // Both pairs deduce to std::string and const char*, which the braced list needs, since its
    // elements must share one type.
    for (const auto& [path, reason] : {std::pair{noContent, "missing content.xml"},
                                       std::pair{notContent, "content.xml is not an OpenDocument content part"}}) {
        try {
            extraction::readDocumentText(DocumentKind::Odt, path);
            ADD_FAILURE() << path;
        } catch (const FileError& error) {
            // The whole message is compared, so the path, the file kind and the reason are all
            // fixed by this test.
            EXPECT_EQ("Cannot read file " + path + ": not a valid .odt document: " + reason, std::string(error.what()));
        }
    }
}

} // namespace
} // namespace vorlane::odt
