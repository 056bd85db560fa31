#include "analysis/document_kinds.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/document_analysis.h"
#include "analysis/document_figures.h"
#include "analysis/document_file.h"
#include "analysis/document_reading.h"
#include "analysis/extraction/document_readers.h"
#include "analysis/file_error.h"
#include "analysis/html/html_start.h"
#include "analysis/occurrence_finder.h"
#include "tests/support/document_packages.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/utf16_text.h"

namespace vorlane {
namespace {

using namespace std::string_literals;
using testing::ScratchFolder;

TEST(DocumentKinds, GoByTheExtensionInAnyLetterCase)
{
    EXPECT_EQ(DocumentKind::Html, documentKindOf("page.HTM"));
    EXPECT_EQ(DocumentKind::Html, documentKindOf("page.html"));
    EXPECT_EQ(DocumentKind::RichText, documentKindOf("Notes.Rtf"));
    EXPECT_EQ(DocumentKind::Docx, documentKindOf("a/b.c/Report.DOCX"));
    EXPECT_EQ(DocumentKind::Odt, documentKindOf("x.odt"));
    EXPECT_EQ(DocumentKind::Epub, documentKindOf("book.Epub"));
    EXPECT_EQ(DocumentKind::Markdown, documentKindOf("README.md"));
    EXPECT_EQ(DocumentKind::Markdown, documentKindOf("notes.markdown"));
    EXPECT_EQ(DocumentKind::Pdf, documentKindOf("Paper.PDF"));
    EXPECT_EQ(DocumentKind::PlainText, documentKindOf("REPORT.TXT"));
    EXPECT_EQ(DocumentKind::PlainText, documentKindOf("page.shtml"));
    EXPECT_EQ(DocumentKind::PlainText, documentKindOf("archive.docx.zip"));
    EXPECT_EQ(DocumentKind::PlainText, documentKindOf(""));

    for (const char* name :
        {"a.htm", "a.HTML", "a.rtf", "a.txt", "a.docx", "a.ODT", "a.epub", "a.md", "a.Markdown", "a.Pdf"})
        EXPECT_TRUE(isDocumentFileName(name)) << name;
    for (const char* name : {"a.log", "a.doc", "a.mdx", "amd", "a.epub~", "", "docx"})
        EXPECT_FALSE(isDocumentFileName(name)) << name;
    EXPECT_TRUE(isDocumentFileName(".txt"));
    EXPECT_FALSE(isDocumentFileName("notes.txt.gz"));

    ASSERT_EQ(10u, documentExtensions().size());
    EXPECT_EQ(".htm", documentExtensions().front());
    EXPECT_EQ(".pdf", documentExtensions().back());
}

class NewKindsLoaderTest : public ::testing::Test {
protected:
    ScratchFolder docs;
    DocumentAnalysis analysis;

    void analyse(const std::string& path)
    {
        analysis = analyzeDocument(path, {.wordLists = true, .keptTextLimit = SIZE_MAX});
    }
    // The working file's bytes.
    const std::string& workingFile() const { return analysis.text; }
};

TEST_F(NewKindsLoaderTest, EveryKindIsWrittenAsRichTextIsWithItsSpaceTail)
{
    const std::string paragraphs
        = "<w:p><w:r><w:t>The cat sat.</w:t></w:r></w:p><w:p><w:r><w:t>The cat ran.</w:t></w:r></w:p>";
    const std::string expected = "The cat sat.\r\nThe cat ran.          \r\n";
    const std::string paths[] = {
        testing::writeZip(docs.path() + "a.DOCX", testing::docxEntries(paragraphs)),
        testing::writeZip(
            docs.path() + "a.odt", testing::odtEntries("<text:p>The cat sat.</text:p><text:p>The cat ran.</text:p>")),
        testing::writeZip(docs.path() + "a.epub", testing::epubEntries({"<p>The cat sat.</p>", "<p>The cat ran.</p>"})),
        docs.write("a.md", "# The cat sat.\n\nThe *cat* ran.\n"),
        docs.write("a.markdown", "The cat sat.\n\nThe [cat](x) ran.\n"),
    };
    // The same text as rich text: the figures, lists and occurrences to match.
    analyse(docs.write("a.rtf", "{\\rtf1 The cat sat.\\par The cat ran.}"));
    EXPECT_EQ(expected, workingFile());
    const Readability richText = analysis.record;
    const std::string richTextWords = analysis.wordsAtoZ;
    const Occurrences richTextOccurrences = findOccurrences(analysis.text, "cat", 10);
    ASSERT_EQ(2, richTextOccurrences.count);

    for (const std::string& path : paths) {
        analyse(path);
        EXPECT_EQ(expected, workingFile()) << path;
        EXPECT_EQ(path, analysis.path);
        EXPECT_EQ(richText.words, analysis.record.words) << path;
        EXPECT_EQ(richText.sentences, analysis.record.sentences) << path;
        EXPECT_EQ(richText.syllables, analysis.record.syllables) << path;
        EXPECT_EQ(richText.label, analysis.record.label) << path;
        EXPECT_EQ(richTextWords, analysis.wordsAtoZ) << path;
        EXPECT_EQ(richTextOccurrences.text, findOccurrences(analysis.text, "cat", 10).text) << path;
    }
    // An empty document gives the space tail alone, as an empty rich-text document does.
    analyse(testing::writeZip(docs.path() + "empty.docx", testing::docxEntries("")));
    EXPECT_EQ("          \r\n", workingFile());
}

TEST_F(NewKindsLoaderTest, TheLargeFileMarkCountsTheExtractedText)
{
    // 1,999,990 characters of text and the space tail: exactly at the mark; one more passes it.
    // Letters that do not repeat, so that the archive stays within the inflate ratio.
    std::string atMark(MaxWordListChars - 10, ' ');
    // A fixed seed gives the same letters on each run, and unsigned overflow simply wraps. The
    // letter is taken from the upper bits because the low bits of such a generator repeat after
    // short cycles.
    unsigned seed = 1;
    for (char& c : atMark) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>('a' + (seed >> 16) % 26);
    }
    analyse(testing::writeZip(docs.path() + "at.odt", testing::odtEntries("<text:p>" + atMark + "</text:p>")));
    EXPECT_FALSE(analysis.fileTooLarge);
    analyse(docs.write("over.md", atMark + "b\n"));
    EXPECT_TRUE(analysis.fileTooLarge);
}

TEST_F(NewKindsLoaderTest, ABadDocumentFailsLikeAnUnreadableOneAndLeavesNothingOfTheOneBefore)
{
    DocumentReading reading;
    reading.keptTextLimit = SIZE_MAX;
    reading.read(docs.write("first.txt", "The cat sat."));
    ASSERT_TRUE(reading.hasText);
    const std::string path = docs.write("fake.docx", "plain words");
    try {
        reading.read(path);
        ADD_FAILURE();
    } catch (const FileError& error) {
        EXPECT_EQ(
            "Cannot read file " + path + ": not a valid .docx document: not a readable ZIP archive (Not a zip archive)",
            std::string(error.what()));
    }
    EXPECT_EQ(".docx", reading.extension);
    EXPECT_EQ("", reading.path);
    EXPECT_EQ(0u, reading.record.words);
    EXPECT_FALSE(reading.hasText);
    EXPECT_EQ("", reading.text);
}

// What a reading gives, for comparing two readings of the same document.
struct Reading {
    DocumentKind kind;
    std::string text;
    Readability record;
    std::vector<SentenceSpan> spans;
    std::string wordsAtoZ;
};

class ContentKindsTest : public ::testing::Test {
protected:
    ScratchFolder docs;

    Reading read(const std::string& path)
    {
        const DocumentAnalysis a
            = analyzeDocument(path, {.wordLists = true, .sentenceSpans = true, .keptTextLimit = SIZE_MAX});
        return {a.kind, a.text, a.record, a.sentenceSpans.toVector(), a.wordsAtoZ};
    }
    // The bytes of `source` again, under `name`.
    std::string copy(const std::string& source, const std::string& name)
    {
        const std::string path = docs.path() + name;
        std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing);
        return path;
    }
    static void expectSame(const Reading& honest, const Reading& other, const std::string& what)
    {
        EXPECT_EQ(honest.kind, other.kind) << what;
        EXPECT_EQ(honest.text, other.text) << what;
        EXPECT_EQ(honest.record.chars, other.record.chars) << what;
        EXPECT_EQ(honest.record.words, other.record.words) << what;
        EXPECT_EQ(honest.record.sentences, other.record.sentences) << what;
        EXPECT_EQ(honest.record.syllables, other.record.syllables) << what;
        EXPECT_EQ(honest.record.label, other.record.label) << what;
        EXPECT_EQ(honest.spans, other.spans) << what;
        EXPECT_EQ(honest.wordsAtoZ, other.wordsAtoZ) << what;
    }
};

// A document whose content is plainly a kind is read as that kind whatever its name says, and
// gives the figures of the honestly named file.
TEST_F(ContentKindsTest, AFileIsReadAsTheKindItsContentIsWhateverItsName)
{
    const std::string data = VORLANE_TEST_DATA_DIR "/documents/";
    const struct {
        std::string honest;
        DocumentKind kind;
    } documents[] = {
        {data + "libreoffice.docx", DocumentKind::Docx},
        {data + "pandoc.docx", DocumentKind::Docx},
        {testing::writeZip(docs.path() + "made.docx",
             testing::docxEntries("<w:p><w:r><w:t>The cat sat on the mat.</w:t></w:r></w:p>")),
            DocumentKind::Docx},
        {data + "libreoffice.odt", DocumentKind::Odt},
        {data + "pandoc.odt", DocumentKind::Odt},
        {data + "libreoffice.epub", DocumentKind::Epub},
        {data + "pandoc.epub", DocumentKind::Epub},
        {docs.write("rich.rtf", "{\\rtf1\\ansi The cat sat.\\par The dog ran far away.}"), DocumentKind::RichText},
        {docs.write("page.html",
             "<!DOCTYPE html><html><head><title>Not counted</title></head><body><p>The cat "
             "sat.</p><p>The dog ran.</p></body></html>"),
            DocumentKind::Html},
        {VORLANE_TEST_DATA_DIR "/pdf/columns.pdf", DocumentKind::Pdf},
    };
    for (const auto& document : documents) {
        const Reading honest = read(document.honest);
        ASSERT_EQ(document.kind, honest.kind) << document.honest;
        ASSERT_GT(honest.record.words, 2) << document.honest;
        for (const char* name :
            {"lying.rtf", "lying.txt", "lying.html", "lying.md", "lying.docx", "lying.epub", "no-extension"})
            expectSame(honest, read(copy(document.honest, name)), document.honest + " named " + name);
    }
    // vorlane-scan's CSV and the folder overview name the kind read.
    EXPECT_EQ("odt",
        analyzeDocumentFigures(
            copy(data + "pandoc.odt", "report.rtf"), TextOptions{true, ParagraphRule::EveryLine}, false)
            .kind);
}

// A file whose content is no known kind is read by its name: a ZIP archive that is no known
// package, markup that does not start as HTML, rich text that does not start with its mark.
TEST_F(ContentKindsTest, ContentThatIsNoKnownKindLeavesTheNameToDecide)
{
    const std::string spreadsheet = testing::writeZip(docs.path() + "book.zip",
        {{"[Content_Types].xml",
             testing::docxContentTypes("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml")},
            {"_rels/.rels", testing::packageRelationships("xl/workbook.xml")}, {"xl/workbook.xml", "<workbook/>"}});
    const std::string archive = testing::writeZip(docs.path() + "notes.zip", {{"notes.txt", "The cat sat."}});
    const std::string badTypes = testing::writeZip(docs.path() + "bad.zip", {{"[Content_Types].xml", "<Types"}});
    const struct {
        std::string source;
        const char* name;
        DocumentKind kind;
    } cases[] = {
        {spreadsheet, "sheet.txt", DocumentKind::PlainText},
        {archive, "notes.txt", DocumentKind::PlainText},
        {badTypes, "bad.txt", DocumentKind::PlainText},
        {docs.write("source-comment.txt", "<!-- first --><html><body>x</body></html>"), "comment.txt",
            DocumentKind::PlainText},
        {docs.write("source-htmlx.txt", "<htmlx>The cat sat.</htmlx>"), "htmlx.txt", DocumentKind::PlainText},
        {docs.write("source-fragment.htm", "The cat <b>sat</b>."), "fragment.htm", DocumentKind::Html},
        {docs.write("source-late.txt", " \r\n{\\rtf1 not at the start}"), "late.rtf", DocumentKind::PlainText},
        {docs.write("source-notes.md", "# The cat\n\nsat on <html> the mat."), "notes.md", DocumentKind::Markdown},
        // A text that mentions a PDF's header is no PDF.
        {docs.write("source-header.txt", "A PDF starts with %PDF-1.7 and a line end."), "header.txt",
            DocumentKind::PlainText},
        {docs.write("source-header.md", "# PDF\n\n%PDF-1.4\n"), "header.md", DocumentKind::Markdown},
    };
    for (const auto& c : cases) {
        const std::string path = copy(c.source, c.name);
        EXPECT_EQ(c.kind, read(path).kind) << c.name;
    }
    // Named as a package it is not, the archive gets that package's reader and its error.
    const std::string named = copy(archive, "notes.docx");
    try {
        read(named);
        ADD_FAILURE();
    } catch (const FileError& error) {
        EXPECT_EQ("Cannot read file " + named
                + ": not a valid .docx document: missing _rels/.rels (not an Office Open XML package)",
            std::string(error.what()));
    }
}

TEST(HtmlStart, DoctypeOrHtmlElementAfterBlanksInAnyCase)
{
    for (const char* page : {"<html>", "<HTML lang=\"en\">", " \t\r\n\f<html>", "<!DOCTYPE html>", "<!doctype HTML>",
             "<!DOCTYPE  html PUBLIC \"-//W3C//DTD HTML 4.01//EN\">", "<!DocType\nhtml>"})
        EXPECT_TRUE(startsAsHtml(page)) << page;
    for (const char* page : {"", "<html", "<htmlx>", "<!DOCTYPEhtml>", "<!DOCTYPE htm>", "x<html>", "<!-- c --><html>",
             "<head><title>t</title></head>", "<body>"})
        EXPECT_FALSE(startsAsHtml(page)) << page;
}

// Plain text, HTML and Markdown saved as UTF-16, with a byte-order mark or without, or as
// UTF-8 behind a mark, give the figures of the same text in UTF-8.
TEST_F(ContentKindsTest, TextEncodingsGiveTheFiguresOfTheUtf8Text)
{
    const std::string text = "The caf\xC3\xA9 opened at nine.\r\n\xE2\x80\x9CGood morning,\xE2\x80\x9D she said "
                             "\xF0\x9F\x98\x80.\r\nThe caf\xC3\xA9 closed at noon.\r\n";
    const struct {
        const char* extension;
        std::string utf8;
    } documents[] = {
        {".txt", text},
        {".html", "<html><body><p>" + text + "</p><p>A second paragraph.</p></body></html>"},
        {".md", "# A heading\n\n" + text},
    };
    for (const auto& document : documents) {
        const Reading honest = read(docs.write("honest"s + document.extension, document.utf8));
        ASSERT_GT(honest.record.words, 10) << document.extension;
        const struct {
            const char* what;
            std::string bytes;
        } encodings[] = {
            {"UTF-8 with a mark", "\xEF\xBB\xBF" + document.utf8},
            {"UTF-16 LE with a mark", "\xFF\xFE" + testing::utf16(document.utf8, false)},
            {"UTF-16 BE with a mark", "\xFE\xFF" + testing::utf16(document.utf8, true)},
            {"UTF-16 LE", testing::utf16(document.utf8, false)},
            {"UTF-16 BE", testing::utf16(document.utf8, true)},
        };
        for (const auto& encoding : encodings)
            expectSame(honest, read(docs.write("encoded"s + document.extension, encoding.bytes)),
                std::string(encoding.what) + " " + document.extension);
    }
    // A page is told by its content after the mark and blanks, in UTF-16 too.
    const Reading page = read(docs.write("page.html", documents[1].utf8));
    expectSame(
        page, read(docs.write("page.txt", "\xFF\xFE" + testing::utf16(documents[1].utf8, false))), "UTF-16 page.txt");
    expectSame(page, read(docs.write("page.md", "\xEF\xBB\xBF \r\n" + documents[1].utf8)), "UTF-8 page.md");
}

// Decoding comes before the rule that a NUL ends a plain text: the NUL bytes of UTF-16 do not
// end it, a U+0000 does. What is no character becomes U+FFFD.
TEST_F(ContentKindsTest, DecodedTextEndsAtAUnitZeroAndReplacesWhatIsNoCharacter)
{
    const std::string replacement = "\xEF\xBF\xBD";
    const struct {
        const char* what;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"U+0000", "\xFF\xFE" + testing::utf16("Before it.", false) + "\0\0"s + testing::utf16("After.", false),
            "Before it.\r\n          \r\n"},
        {"an odd last byte", "\xFF\xFE" + testing::utf16("Odd", false) + "!",
            "Odd" + replacement + "\r\n          \r\n"},
        {"an unpaired surrogate", "\xFE\xFF" + testing::utf16("A", true) + "\xD8\x3D" + testing::utf16("B", true),
            "A" + replacement + "B\r\n          \r\n"},
        {"a mark alone", "\xFF\xFE", "(none)"},
        {"a leading U+0000", "\xFF\xFE\0\0"s + testing::utf16("text", false), "(none)"},
    };
    for (const auto& c : cases) {
        const DocumentAnalysis a = analyzeDocument(docs.write("a.txt", c.bytes), {.keptTextLimit = SIZE_MAX});
        EXPECT_EQ(c.text, a.hasText ? a.text : "(none)") << c.what;
    }
}

// The kind told from a file's head and what its reader reads come from the one opening: a file
// replaced on disk after it was opened is still read as the file that was opened.
TEST(DocumentFile, ReadsTheFileItOpenedNotTheOneNowAtItsPath)
{
    ScratchFolder docs;
    const std::string path
        = testing::writeZip(docs.path() + "a.txt", testing::docxEntries("<w:p><w:r><w:t>Opened.</w:t></w:r></w:p>"));
    DocumentFile file(path);
    std::filesystem::rename(docs.write("other", "{\\rtf1 Replaced.}"), path);
    EXPECT_EQ(DocumentKind::Docx, documentKindOfFile(file, path));
    EXPECT_EQ("Opened.", extraction::readDocumentText(DocumentKind::Docx, file));
    file.rewindText();
    char head[2] = {};
    ASSERT_EQ(2u, file.readText(head, 2));
    EXPECT_EQ("PK", std::string(head, 2));

    // The PDF reader's helper is handed the opened file, not its name.
    std::filesystem::copy_file(VORLANE_TEST_DATA_DIR "/pdf/owner-only.pdf", docs.path() + "a.pdf");
    DocumentFile pdf(docs.path() + "a.pdf");
    std::filesystem::rename(docs.write("other", "%PDF-1.4\nno longer the document\n"), docs.path() + "a.pdf");
    EXPECT_EQ(DocumentKind::Pdf, documentKindOfFile(pdf, "a.txt"));
    EXPECT_EQ("A page of text.", extraction::readDocumentText(DocumentKind::Pdf, pdf));
}

// A PDF is told by its header, "%PDF-" and a digit, in its first 1,024 bytes: at the start, or
// behind what a producer puts before it (bytes that are no text); a text that mentions the
// header is the kind its name says.
TEST(DocumentFile, APdfIsToldByItsHeaderInTheFirstKilobyte)
{
    ScratchFolder docs;
    const std::string header = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj\n";
    const struct {
        std::string bytes;
        DocumentKind kind;
    } cases[] = {
        {header, DocumentKind::Pdf},
        {"\x1B%-12345X@PJL ENTER LANGUAGE = PDF\r\n" + header, DocumentKind::Pdf},
        {std::string(1000, '\0') + header, DocumentKind::Pdf},
        {std::string(1020, '\0') + header, DocumentKind::PlainText}, // past the first 1,024 bytes
        {"Every PDF begins with " + header, DocumentKind::PlainText},
        {"%PDF-x\n", DocumentKind::PlainText},
        {"%PDF-", DocumentKind::PlainText},
    };
    for (const auto& c : cases) {
        DocumentFile file(docs.write("a.txt", c.bytes));
        EXPECT_EQ(c.kind, documentKindOfFile(file, "a.txt")) << c.bytes;
    }
}

} // namespace
} // namespace vorlane
