/*
 * Checks that a .docx package turns into the plain text a reader of the document would see, and
 * that a package without a usable main part is refused with an exact reason. Small builders
 * produce WordprocessingML fragments, the test support packs them into a ZIP file in a scratch
 * folder, and the reader then opens that file by its path. Text cases call readDocxText directly;
 * the refusals go through extraction::readDocumentText, whose message puts the path and the
 * document kind in front of the reason. Lines in the expected texts are separated by CR LF, with
 * no break after the last one.
 */
#include "analysis/docx/docx_reader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/extraction/document_readers.h"
#include "analysis/file_error.h"
#include "tests/support/document_packages.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::docx {
namespace {

using testing::ScratchFolder;

// The text goes into the XML unescaped, so a caller can pass character references and has to write
// markup characters as entities. The preserve attribute marks blanks at either end as significant,
// which cases such as "Page " before a field depend on.
std::string run(const std::string& text)
{
    return "<w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r>";
}

// Takes ready-made XML rather than text: words have to pass through run() first, because no run is
// added here.
std::string paragraph(const std::string& content)
{
    return "<w:p>" + content + "</w:p>";
}

// Builds a complex field as runs in the order begin, instruction, separate, result, end. The
// result is XML and so needs run(), while the instruction is placed straight into its element.
// Passing another fieldOf() as the instruction nests a whole field there, and its result "inner"
// must then stay out of the text although it follows a separator of its own.
std::string fieldOf(const std::string& instruction, const std::string& result)
{
    return "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText>" + instruction
        + "</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>" + result
        + "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
}

// The body holds only what goes inside the document body; docxEntries() supplies the package
// around it. The text is compared as a whole, so one stray blank or line break fails the case.
struct Case {
    const char* what;
    std::string body;
    std::string text;
};

TEST(DocxBody, ExtractsTheTextAReaderSees)
{
    // The same box exists in two notations. The AlternateContent case offers this one as the
    // choice and the VML one as the fallback, so a reader that took both branches would give
    // "Boxed" twice.
    const std::string textBox = "<w:drawing><wps:txbx><w:txbxContent>" + paragraph(run("Boxed"))
        + "</w:txbxContent></wps:txbx></w:drawing>";
    const std::string vmlTextBox = "<w:pict><v:textbox><w:txbxContent>" + paragraph(run("Boxed"))
        + "</w:txbxContent></v:textbox></w:pict>";
    // Symbol codes are accepted with or without the F000 offset: in the Symbol font F061 gives
    // alpha and B3 gives the greater-or-equal sign. In Wingdings both F04A and 4A end as U+F04A,
    // since other fonts keep their code in that private range.
    const std::vector<Case> cases = {
        {"empty body", "", ""},
        {"paragraphs and a heading; list numbers are properties, not text",
         "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr>" + run("Title") + "</w:p>"
             + "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr>" + run("Item")
             + "</w:p>",
         "Title\r\nItem"},
        {"empty paragraphs are empty lines, none after the last text", "<w:p/>" + paragraph(run("x")) + "<w:p/><w:p/>",
         "\r\nx"},
        {"tab, manual line break, carriage return",
         paragraph("<w:r><w:t>a</w:t><w:tab/><w:t>b</w:t><w:br/><w:t>c</w:t><w:cr/><w:t>d</w:t></w:r>"),
         "a\tb\r\nc\r\nd"},
        {"tab stops of the paragraph are no tabs",
         "<w:p><w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"720\"/></w:tabs></w:pPr>" + run("x") + "</w:p>", "x"},
        {"tracked changes: insertions shown, deletions and moved-away text not",
         paragraph("<w:ins w:id=\"1\">" + run("new ") + "</w:ins><w:del w:id=\"2\"><w:r><w:delText>old "
                   "</w:delText></w:r></w:del><w:moveFrom>" + run("moved ") + "</w:moveFrom>" + run("end")),
         "new end"},
        {"a field shows its result, not its instruction",
         paragraph(run("Page ") + fieldOf(" PAGE ", run("7")) + "<w:fldSimple w:instr=\" DATE \">" + run(" today")
                   + "</w:fldSimple>"),
         "Page 7 today"},
        {"a field inside an instruction shows nothing; a field never separated shows nothing",
         paragraph(fieldOf(fieldOf("REF x", run("inner")), run("outer"))
                   + "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>" + run("lost")
                   + "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>" + run("!")),
         "outer!"},
        {"hidden text is not shown",
         paragraph("<w:r><w:rPr><w:vanish/></w:rPr><w:t>secret </w:t><w:tab/></w:r>" + run("shown")
                   + "<w:r><w:rPr><w:vanish w:val=\"false\"/></w:rPr><w:t> too</w:t></w:r>"),
         "shown too"},
        {"a table cell's paragraphs are lines in reading order",
         "<w:tbl><w:tblPr/><w:tr><w:tc><w:tcPr/>" + paragraph(run("A1")) + paragraph(run("A2")) + "</w:tc><w:tc>"
             + paragraph(run("B")) + "</w:tc></w:tr><w:tr><w:tc>" + paragraph(run("C")) + "</w:tc></w:tr></w:tbl>",
         "A1\r\nA2\r\nB\r\nC"},
        {"a text box is shown once, on lines of its own",
         paragraph(run("Before") + "<w:r><mc:AlternateContent><mc:Choice Requires=\"wps\">" + textBox
                   + "</mc:Choice><mc:Fallback>" + vmlTextBox + "</mc:Fallback></mc:AlternateContent></w:r>"
                   + run("After")),
         "Before\r\nBoxed\r\nAfter"},
        {"a text box written only as VML is shown", paragraph("<w:r>" + vmlTextBox + "</w:r>"), "Boxed"},
        {"soft hyphens dropped, no-break spaces become spaces, no-break hyphen kept",
         paragraph(run("co\xC2\xADop") + "<w:r><w:softHyphen/></w:r>" + run("\xC2\xA0now")
                   + "<w:r><w:noBreakHyphen/></w:r>"),
         "coop now\xE2\x80\x91"},
        {"symbols: the Symbol font as the rich-text reader maps it, other fonts in U+F000",
         paragraph("<w:r><w:sym w:font=\"Symbol\" w:char=\"F061\"/><w:sym w:font=\"symbol\" w:char=\"B3\"/>"
                   "<w:sym w:font=\"Wingdings\" w:char=\"F04A\"/><w:sym w:font=\"Wingdings\" w:char=\"4A\"/></w:r>"),
         "\xCE\xB1\xE2\x89\xA5\xEF\x81\x8A\xEF\x81\x8A"},
        {"section properties and bookmarks are no text",
         paragraph("<w:bookmarkStart w:id=\"0\" w:name=\"x\"/>" + run("x") + "<w:bookmarkEnd w:id=\"0\"/>")
             + "<w:sectPr><w:pgSz w:w=\"12240\"/></w:sectPr>",
         "x"},
        {"control characters never reach the text", paragraph(run("a&#13;&#10;b")), "ab"},
    };
    // One folder serves all the cases, and each writes its package under the same name just before
    // reading it.
    ScratchFolder folder;
    for (const Case& c : cases)
        EXPECT_EQ(c.text, readDocxText(testing::writeZip(folder.path() + "case.docx", testing::docxEntries(c.body))))
            << c.what;
}

// A decoy sits at the customary word/document.xml while the relationship names another part, so a
// reader that assumed the customary name would return "Not the main part".
TEST(DocxReader, FindsTheMainPartThroughThePackageRelationships)
{
    ScratchFolder folder;
    const std::string body = paragraph(run("Found"));
    // The target starts with a slash and therefore counts from the package root; it has to match
    // the entry content/main.xml, which is stored without that slash.
    const std::string path = testing::writeZip(
        folder.path() + "moved.docx",
        {{"_rels/.rels", testing::packageRelationships("/content/main.xml")},
         {"word/document.xml", testing::wordDocumentXml(paragraph(run("Not the main part")))},
         {"content/main.xml", testing::wordDocumentXml(body)}});
    EXPECT_EQ("Found", readDocxText(path));
}

// Only excerpts are compared, so the two files may differ elsewhere without failing the test.
TEST(DocxReader, DocumentsOfTwoProducersGiveTheirText)
{
    // pandoc 2.17 and LibreOffice 7.4 saved the same short story.
    for (const char* name : {"pandoc.docx", "libreoffice.docx"}) {
        const std::string text = readDocxText(std::string(VORLANE_TEST_DATA_DIR) + "/documents/" + name);
        // The single CR LF also shows that no empty line slips in between the heading and the
        // first paragraph.
        EXPECT_NE(std::string::npos, text.find("The Keeper\r\nThe lighthouse keeper climbed the stairs every evening. She wrote")) << name;
        EXPECT_NE(std::string::npos, text.find("\r\nA storm came in from the west, and the lamp burned all night.\r\n")) << name;
        // The list item must follow its line break directly, with no bullet or number in front.
        EXPECT_NE(std::string::npos, text.find("in a log book that nobody read.\r\nFirst item")) << name;
        EXPECT_NE(std::string::npos, text.find("Monday")) << name;
    }
}

// Each package fails at a different point on the way to the main part. An exception other than
// FileError would leave the loop and fail the whole test.
TEST(DocxReader, RefusesPackagesWithoutAMainDocument)
{
    ScratchFolder folder;
    struct BadPackage {
        const char* name;
        std::vector<testing::ZipEntry> entries;
        // Just the end of the message; the check below puts the path and the kind in front of it.
        const char* reason;
    };
    const std::vector<BadPackage> packages = {
        {"norels.docx", {{"word/document.xml", testing::wordDocumentXml("")}}, "missing _rels/.rels (not an Office Open XML package)"},
        {"nomain.docx",
         {{"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>"}},
         "no main document part in _rels/.rels"},
        {"missing.docx", {{"_rels/.rels", testing::packageRelationships("word/document.xml")}},
         "missing word/document.xml"},
        {"sheet.docx",
         {{"_rels/.rels", testing::packageRelationships("xl/workbook.xml")},
          {"xl/workbook.xml", "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"/>"}},
         "the main part is not a WordprocessingML document"},
        {"outside.docx", {{"_rels/.rels", testing::packageRelationships("../document.xml")}},
         "a reference outside the archive: \"../document.xml\""},
    };
    for (const BadPackage& package : packages) {
        const std::string path = testing::writeZip(folder.path() + package.name, package.entries);
        try {
            extraction::readDocumentText(DocumentKind::Docx, path);
            // Reached only when the read returned normally. ADD_FAILURE() records that and goes
            // on, so the remaining packages are still tried.
            ADD_FAILURE() << package.name;
        } catch (const FileError& error) {
            EXPECT_EQ("Cannot read file " + path + ": not a valid .docx document: " + package.reason,
                      std::string(error.what()));
        }
    }
}

} // namespace
} // namespace vorlane::docx
