#include "analysis/document_kinds.h"

#include <string>

#include <gtest/gtest.h>

#include "analysis/analysis.h"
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
    EXPECT_TRUE(isDocumentFileName(".txt"));
    EXPECT_FALSE(isDocumentFileName("notes.txt.gz"));

    ASSERT_EQ(9u, documentExtensions().size());
    EXPECT_EQ(".htm", documentExtensions().front());
    EXPECT_EQ(".markdown", documentExtensions().back());
}

class NewKindsLoaderTest : public ::testing::Test {
protected:
    ScratchFolder docs;
    ScratchFolder appDir;
    Analysis analysis{appDir.path()};

    std::string workingFile() const { return appDir.read("rawdoc.txt"); }
};

TEST_F(NewKindsLoaderTest, EveryKindIsWrittenAsRichTextIsWithItsSpaceTail)
{
    const std::string paragraphs = "<w:p><w:r><w:t>The cat sat.</w:t></w:r></w:p><w:p><w:r><w:t>The cat ran.</w:t></w:r></w:p>";
    const std::string expected = "The cat sat.\r\nThe cat ran.          \r\n";
    const std::string paths[] = {
        testing::writeZip(docs.path() + "a.DOCX", testing::docxEntries(paragraphs)),
        testing::writeZip(docs.path() + "a.odt", testing::odtEntries("<text:p>The cat sat.</text:p><text:p>The cat ran.</text:p>")),
        testing::writeZip(docs.path() + "a.epub", testing::epubEntries({"<p>The cat sat.</p>", "<p>The cat ran.</p>"})),
        docs.write("a.md", "# The cat sat.\n\nThe *cat* ran.\n"),
        docs.write("a.markdown", "The cat sat.\n\nThe [cat](x) ran.\n"),
    };
    // The same text as rich text: the figures, lists and occurrences to match.
    analysis.AnalyzeDocument(docs.write("a.rtf", "{\\rtf1 The cat sat.\\par The cat ran.}"));
    EXPECT_EQ(expected, workingFile());
    const Readability richText = analysis.Readibility;
    analysis.BuildWordFrequency();
    const std::string richTextWords = analysis.WordsAtoZ;
    int richTextCount = 0;
    std::string richTextOccurrences;
    analysis.FindOccurrences("cat", 10, richTextCount, richTextOccurrences);
    ASSERT_EQ(2, richTextCount);

    for (const std::string& path : paths) {
        analysis.AnalyzeDocument(path);
        EXPECT_EQ(expected, workingFile()) << path;
        EXPECT_EQ(path, analysis.CurrentFile);
        EXPECT_EQ(richText.Words, analysis.Readibility.Words) << path;
        EXPECT_EQ(richText.Sentences, analysis.Readibility.Sentences) << path;
        EXPECT_EQ(richText.Syllables, analysis.Readibility.Syllables) << path;
        EXPECT_EQ(richText.ReadabilityLabel, analysis.Readibility.ReadabilityLabel) << path;
        analysis.BuildWordFrequency();
        EXPECT_EQ(richTextWords, analysis.WordsAtoZ) << path;
        int count = 0;
        std::string occurrences;
        analysis.FindOccurrences("cat", 10, count, occurrences);
        EXPECT_EQ(richTextOccurrences, occurrences) << path;
    }
    // An empty document gives the space tail alone, as an empty rich-text document does.
    analysis.AnalyzeDocument(testing::writeZip(docs.path() + "empty.docx", testing::docxEntries("")));
    EXPECT_EQ("          \r\n", workingFile());
}

TEST_F(NewKindsLoaderTest, TheLargeFileMarkCountsTheExtractedText)
{
    // 1,999,990 characters of text and the space tail: exactly at the mark; one more passes it.
    // Letters that do not repeat, so that the archive stays within the inflate ratio.
    std::string atMark(Analysis::MaxWordListChars - 10, ' ');
    unsigned seed = 1;
    for (char& c : atMark) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>('a' + (seed >> 16) % 26);
    }
    analysis.AnalyzeDocument(testing::writeZip(docs.path() + "at.odt", testing::odtEntries("<text:p>" + atMark + "</text:p>")));
    EXPECT_FALSE(analysis.FileTooLarge);
    analysis.AnalyzeDocument(docs.write("over.md", atMark + "b\n"));
    EXPECT_TRUE(analysis.FileTooLarge);
}

TEST_F(NewKindsLoaderTest, ABadDocumentFailsLikeAnUnreadableOneAndLeavesNothingOfTheOneBefore)
{
    analysis.AnalyzeDocument(docs.write("first.txt", "The cat sat."));
    ASSERT_TRUE(appDir.exists("rawdoc.txt"));
    const std::string path = docs.write("fake.docx", "plain words");
    try {
        analysis.AnalyzeDocument(path);
        ADD_FAILURE();
    } catch (const FileError& error) {
        EXPECT_EQ("Cannot read file " + path + ": not a valid .docx document: not a readable ZIP archive (Not a zip archive)",
                  std::string(error.what()));
    }
    EXPECT_EQ(".docx", analysis.CurrentExt);
    EXPECT_EQ("", analysis.CurrentFile);
    EXPECT_EQ(0u, analysis.Readibility.Words);
    EXPECT_FALSE(analysis.WorkingFileWritten);
    EXPECT_FALSE(appDir.exists("rawdoc.txt"));
}

} // namespace
} // namespace vorlane
