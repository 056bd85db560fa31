#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/document_analysis.h"
#include "analysis/extraction/document_readers.h"
#include "analysis/file_error.h"
#include "tests/support/scratch_folder.h"

namespace vorlane {
namespace {

using testing::ScratchFolder;

std::string sample(const std::string& name)
{
    std::string path = VORLANE_TEST_DATA_DIR "/rtf/";
    path += name;
    return path;
}

// The paragraphs a reader sees, joined as the reader returns them.
std::string paragraphs(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        if (&line != &lines.front())
            text += "\r\n";
        text += line;
    }
    return text;
}

struct Document {
    const char* file;
    std::vector<std::string> paragraphs;
};

// Documents as four kinds of producers write them: the words and paragraphs a reader sees, in order.
const std::vector<Document> Documents = {
    // A rich-edit control (WordPad): \par at every line end, bullets in \pntext, Latin-1 in \'hh.
    {"wordpad.rtf",
     {"The lighthouse keeper climbed the stairs every evening.",
      "She wrote about the weather, the boats and the colour of the sea.", "First item", "Second item",
      "Café crème – naïve “quoted”", "Bold and italic words ≥ 50°."}},
    // A word processor with the full preamble: style and list tables, \info, theme data, header,
    // footer, footnote, hidden text, bookmarks, a hyperlink field, list bullets, a table,
    // a picture, Japanese in \uc2 pairs and Russian in a Cyrillic font.
    {"word.rtf",
     {"Harbour Notes",
      "The gulls argued over the wall while the town lights came on — one by one. The keeper’s "
      "lantern was already lit. See the harbour site.",
      "Boats", "Storms in March", "Weather", "Monday\tCalm\t", "Tuesday\tGale\t",
      "日本 means Japan in Japanese, берег is Russian≥."}},
    // An office suite writing \uN\'hh in a Cyrillic font, \'hh alone, and \uN\'3f for Chinese.
    {"libreoffice.rtf",
     {"Маяк", "Сторож поднялся на башню.", "Ветер с моря and an English word — конец.", "灯塔 (lighthouse)"}},
    // A Mac text editor: \ansicpg1251 with \fcharset0 fonts, paragraphs ended by a backslash and a
    // newline, \uc0\uN for the rest.
    {"textedit.rtf",
     {"Море спокойно.", "Second line in English — with a dash.", "“Quoted” and a face 😀.", "",
      "Last paragraph"}},
};

// Rich-text documents as the kind table's reader reads them.
std::string richText(const std::string& path)
{
    return extraction::readDocumentText(DocumentKind::RichText, path);
}

TEST(RichTextDocuments, DocumentsOfFourProducersGiveTheTextAReaderSees)
{
    for (const Document& document : Documents)
        EXPECT_EQ(paragraphs(document.paragraphs), richText(sample(document.file))) << document.file;
}

TEST(RichTextDocuments, AFileThatCannotBeReadRaisesCannotOpenFile)
{
    ScratchFolder folder;
    for (const std::string& path : {folder.path() + "missing.rtf", folder.path()}) {
        try {
            richText(path);
            FAIL() << "no error for " << path;
        } catch (const FileError& error) {
            EXPECT_EQ("Cannot open file " + path, error.what());
        }
    }
}

class AnalyzeRichTextTest : public ::testing::Test {
protected:
    ScratchFolder docs;
    DocumentAnalysis analysis;

    void analyse(const std::string& path) { analysis = analyzeDocument(path, {.keptTextLimit = SIZE_MAX}); }
};

TEST_F(AnalyzeRichTextTest, RichTextIsAnalysedThroughItsText)
{
    const std::string path = docs.write("Notes.Rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 The cat sat.\\par The dog ran. \\par}");
    analyse(path);
    EXPECT_EQ(".rtf", analysis.extension);
    EXPECT_EQ(path, analysis.path);
    EXPECT_EQ("The cat sat.\r\nThe dog ran.           \r\n", analysis.text);
    EXPECT_EQ(6, analysis.record.words);
    EXPECT_EQ(2, analysis.record.sentences);
}

TEST_F(AnalyzeRichTextTest, AnEmptyRichTextDocumentGivesTenSpaces)
{
    analyse(docs.write("empty.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}}"));
    EXPECT_EQ("          \r\n", analysis.text);
    EXPECT_EQ(0, analysis.record.words);
    EXPECT_EQ("(unknown)", analysis.record.label);
}

TEST_F(AnalyzeRichTextTest, AWordProcessorDocumentIsCountedWithoutItsHiddenParts)
{
    const std::string path = docs.path() + "word.rtf";
    std::filesystem::copy_file(sample("word.rtf"), path);
    analyse(path);
    const std::string working = analysis.text;
    EXPECT_EQ(0u, working.find("Harbour Notes\r\nThe gulls argued"));
    EXPECT_EQ(std::string::npos, working.find("Running head")); // header
    EXPECT_EQ(std::string::npos, working.find("note at the foot")); // footnote
    EXPECT_EQ(std::string::npos, working.find("secret")); // hidden text
    EXPECT_EQ(std::string::npos, working.find("HYPERLINK")); // field instruction
    EXPECT_GT(analysis.record.words, 40);
}

} // namespace
} // namespace vorlane
