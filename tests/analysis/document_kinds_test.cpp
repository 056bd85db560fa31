/*
 * Checks how a file name decides the kind of a document, and that the kinds read from packages and
 * Markdown end up as the same working text as rich text. The fixture runs analyzeDocument on files
 * made in a scratch folder and keeps the latest value for the checks. One short text is written in
 * several formats, and the figures, word lists and occurrences are compared with those of its
 * rich-text form. The other tests cover the size limit and what a DocumentReading holds after a
 * failed read.
 */
#include "analysis/document_kinds.h"

#include <string>

#include <gtest/gtest.h>

#include "analysis/document_analysis.h"
#include "analysis/document_reading.h"
#include "analysis/occurrence_finder.h"
#include "analysis/file_error.h"
#include "tests/support/document_packages.h"
#include "tests/support/scratch_folder.h"

namespace vorlane {
namespace {

using testing::ScratchFolder;

TEST(DocumentKinds, GoByTheExtensionInAnyLetterCase)
{
    EXPECT_EQ(DocumentKind::Html, documentKindOf("page.HTM"));
    EXPECT_EQ(DocumentKind::Html, documentKindOf("page.html"));
    EXPECT_EQ(DocumentKind::RichText, documentKindOf("Notes.Rtf"));
    // The dot in the folder name "b.c" is passed over; only the file name's last extension counts,
    // which is also why "archive.docx.zip" below is plain text.
    EXPECT_EQ(DocumentKind::Docx, documentKindOf("a/b.c/Report.DOCX"));
    EXPECT_EQ(DocumentKind::Odt, documentKindOf("x.odt"));
    EXPECT_EQ(DocumentKind::Epub, documentKindOf("book.Epub"));
    EXPECT_EQ(DocumentKind::Markdown, documentKindOf("README.md"));
    EXPECT_EQ(DocumentKind::Markdown, documentKindOf("notes.markdown"));
    EXPECT_EQ(DocumentKind::PlainText, documentKindOf("REPORT.TXT"));
    EXPECT_EQ(DocumentKind::PlainText, documentKindOf("page.shtml"));
    EXPECT_EQ(DocumentKind::PlainText, documentKindOf("archive.docx.zip"));
    EXPECT_EQ(DocumentKind::PlainText, documentKindOf(""));

    for (const char* name : {"a.htm", "a.HTML", "a.rtf", "a.txt", "a.docx", "a.ODT", "a.epub", "a.md", "a.Markdown"})
        EXPECT_TRUE(isDocumentFileName(name)) << name;
    for (const char* name : {"a.log", "a.doc", "a.mdx", "amd", "a.epub~", "", "docx"})
        EXPECT_FALSE(isDocumentFileName(name)) << name;
    // A name that is nothing but an extension counts as a document. The extension() of
    // std::filesystem gives an empty result for such a name, so it cannot stand in for this test.
    EXPECT_TRUE(isDocumentFileName(".txt"));
    EXPECT_FALSE(isDocumentFileName("notes.txt.gz"));

    // The count and both ends are fixed here, so adding an extension to the list means changing
    // this test too.
    ASSERT_EQ(9u, documentExtensions().size());
    EXPECT_EQ(".htm", documentExtensions().front());
    EXPECT_EQ(".markdown", documentExtensions().back());
}

class NewKindsLoaderTest : public ::testing::Test {
protected:
    ScratchFolder docs;
    DocumentAnalysis analysis;

    // Each call replaces the whole value, and workingFile() refers into it, so anything needed
    // after the next document has to be copied first.
    void analyse(const std::string& path) { analysis = analyzeDocument(path, {.wordLists = true, .keptTextLimit = SIZE_MAX}); }
    // The working file's bytes.
    const std::string& workingFile() const { return analysis.text; }
};

TEST_F(NewKindsLoaderTest, EveryKindIsWrittenAsRichTextIsWithItsSpaceTail)
{
    const std::string paragraphs = "<w:p><w:r><w:t>The cat sat.</w:t></w:r></w:p><w:p><w:r><w:t>The cat ran.</w:t></w:r></w:p>";
    // The ten blanks follow the last word directly. Plain text differs: there a line break comes
    // between the text and the blanks.
    const std::string expected = "The cat sat.\r\nThe cat ran.          \r\n";
    const std::string paths[] = {
        testing::writeZip(docs.path() + "a.DOCX", testing::docxEntries(paragraphs)),
        testing::writeZip(docs.path() + "a.odt", testing::odtEntries("<text:p>The cat sat.</text:p><text:p>The cat ran.</text:p>")),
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
    // Makes sure there is something to compare; otherwise empty occurrence texts would match for
    // every format.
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
    // One reading object is used for both files, since the point is what the second, failed read
    // leaves of the first. The fixture's analysis could not show this: when analyzeDocument
    // throws, nothing is assigned.
    DocumentReading reading;
    reading.keptTextLimit = SIZE_MAX;
    reading.read(docs.write("first.txt", "The cat sat."));
    // Without text from the first read, the checks for emptiness at the end would prove nothing.
    ASSERT_TRUE(reading.hasText);
    const std::string path = docs.write("fake.docx", "plain words");
    try {
        reading.read(path);
        ADD_FAILURE();
    } catch (const FileError& error) {
        EXPECT_EQ("Cannot read file " + path + ": not a valid .docx document: not a readable ZIP archive (Not a zip archive)",
                  std::string(error.what()));
    }
    // After the failure the extension is already that of the new document, while the path is empty
    // and the record and text of the first one are cleared.
    EXPECT_EQ(".docx", reading.extension);
    EXPECT_EQ("", reading.path);
    EXPECT_EQ(0u, reading.record.words);
    EXPECT_FALSE(reading.hasText);
    EXPECT_EQ("", reading.text);
}

} // namespace
} // namespace vorlane
