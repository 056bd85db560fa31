#include "analysis/analysis.h"
#include "analysis/file_error.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/ordinary_user_file_access.h"
#include "tests/support/scratch_folder.h"

namespace vorlane {
namespace {

using namespace std::string_literals;
using testing::ScratchFolder;

class AnalyzeDocumentTest : public ::testing::Test {
protected:
    ScratchFolder docs;
    ScratchFolder appDir;
    Analysis analysis{appDir.path()};

    std::string workingFile() const { return appDir.read("rawdoc.txt"); }
};

TEST_F(AnalyzeDocumentTest, PlainTextGetsCrLfLinesAndTheSpaceTail)
{
    analysis.AnalyzeDocument(docs.write("hello.txt", "Hello"));
    EXPECT_EQ("Hello\r\n          \r\n", workingFile());
    EXPECT_EQ(".txt", analysis.CurrentExt);
    EXPECT_EQ(docs.path() + "hello.txt", analysis.CurrentFile);
    EXPECT_TRUE(analysis.DocText.empty()); // scanned

    analysis.AnalyzeDocument(docs.write("mixed.log", "a\nb\rc\r\n"));
    EXPECT_EQ("a\r\nb\r\nc\r\n          \r\n", workingFile());
    EXPECT_EQ(".log", analysis.CurrentExt);
}

TEST_F(AnalyzeDocumentTest, ExtensionIsLowerCasedAndFolderDotsDoNotCount)
{
    analysis.AnalyzeDocument(docs.write("REPORT.TXT", "x"));
    EXPECT_EQ(".txt", analysis.CurrentExt);
    std::filesystem::create_directory(docs.path() + "dir.html");
    analysis.AnalyzeDocument(docs.write("dir.html/noext", "<body>x</body>"));
    EXPECT_EQ("", analysis.CurrentExt);
    EXPECT_EQ("<body>x</body>\r\n          \r\n", workingFile()); // no body extraction
}

TEST_F(AnalyzeDocumentTest, NulEndsTheTextAndALeadingNulMeansNoLines)
{
    analysis.AnalyzeDocument(docs.write("nul.txt", "ab\0cd"s));
    EXPECT_EQ("ab\r\n          \r\n", workingFile());

    analysis.AnalyzeDocument(docs.write("first.txt", " The cat sat. The dog ran. "));
    analysis.AnalyzeDocument(docs.write("leading-nul.txt", "\0text"s));
    EXPECT_EQ(docs.path() + "leading-nul.txt", analysis.CurrentFile);
    EXPECT_EQ(0, analysis.Readibility.Words); // nothing of the previous document is kept
    EXPECT_FALSE(appDir.exists("rawdoc.txt"));
}

// Whatever a document yields, nothing of the one before it is left: not its figures, its
// word lists, its name or its working file.
TEST_F(AnalyzeDocumentTest, EveryAnalysisStartsFromTheResetState)
{
    const auto analyseFirst = [&] {
        analysis.AnalyzeDocument(docs.write("first.txt", " The cat sat. The cat ran. "));
        analysis.BuildWordFrequency();
        ASSERT_EQ(8, analysis.Readibility.Words);
        ASSERT_EQ("cat - 2\r\nthe - 2\r\n", analysis.WordsAtoZ);
        analysis.FileTooLarge = true;
    };
    const auto expectReset = [&](const std::string& what) {
        const TReadibility& r = analysis.Readibility;
        EXPECT_EQ(0, r.Chars + r.Words + r.Sentences + r.Syllables) << what;
        EXPECT_EQ(0.0, r.WordsPerSentence + r.CharsPerWord + r.SyllablesPerWord + r.ReadingAge + r.GradeLevel) << what;
        EXPECT_EQ("(unknown)", r.ReadabilityLabel) << what;
        EXPECT_EQ("", analysis.WordsAtoZ) << what;
        EXPECT_EQ("", analysis.WordsByFrequency) << what;
        EXPECT_FALSE(analysis.FileTooLarge) << what;
    };

    analyseFirst();
    analysis.AnalyzeDocument(docs.path() + "missing.htm");
    expectReset("no such file");
    EXPECT_EQ("", analysis.CurrentExt);
    EXPECT_EQ("", analysis.CurrentFile);
    EXPECT_FALSE(appDir.exists("rawdoc.txt"));

    analyseFirst();
    analysis.AnalyzeDocument(docs.path());
    expectReset("a folder");

    for (const char* name : {"empty.htm", "empty.txt", "empty.rtf"}) {
        analyseFirst();
        analysis.AnalyzeDocument(docs.write(name, ""));
        expectReset(name);
        EXPECT_EQ(std::string(name) == "empty.rtf", analysis.WorkingFileWritten) << name;
        EXPECT_EQ(docs.path() + name, analysis.CurrentFile);
    }
    EXPECT_EQ(".rtf", analysis.CurrentExt);

    analyseFirst();
    analysis.AnalyzeDocument(docs.write("short.htm", "<body>ab</body>"));
    expectReset("a body too short to scan");

    // The working file of a document without lines is gone, so the word lists built from it
    // are empty rather than the previous document's.
    analyseFirst();
    analysis.AnalyzeDocument(docs.write("empty.txt", ""));
    EXPECT_FALSE(appDir.exists("rawdoc.txt"));
    EXPECT_THROW(analysis.BuildWordFrequency(), FileError);
    EXPECT_EQ("", analysis.WordsAtoZ);

    // One line break is one empty line, not an empty file.
    analysis.AnalyzeDocument(docs.write("break.txt", "\n"));
    EXPECT_EQ("\r\n          \r\n", workingFile());
    EXPECT_EQ(1, analysis.Readibility.Words); // the blanked CR is a space before the LF
    EXPECT_EQ("(unknown)", analysis.Readibility.ReadabilityLabel);
}

TEST_F(AnalyzeDocumentTest, HtmlWithoutBodyEndGivesAnEmptyWorkingFileAndTheResetRecord)
{
    analysis.AnalyzeDocument(docs.write("first.txt", " The cat sat. The dog ran. "));
    analysis.AnalyzeDocument(docs.write("page.HTM", "<html><BODY BGCOLOR=white>text"));
    EXPECT_EQ("", workingFile());
    EXPECT_EQ(0, analysis.Readibility.Words);
    EXPECT_EQ("(unknown)", analysis.Readibility.ReadabilityLabel);
    EXPECT_EQ("", analysis.DocText);
}

TEST_F(AnalyzeDocumentTest, TwoMillionCharactersIsTheWordListMark)
{
    // Lines of 98 letters + CR LF; the space tail adds 10.
    const auto documentOfLength = [](std::size_t extracted) {
        std::string text;
        while (text.size() + 100 <= extracted - 10)
            text += std::string(98, 'a') + "\r\n";
        text += std::string(extracted - 10 - text.size() - 2, 'b') + "\r\n";
        return text;
    };
    analysis.AnalyzeDocument(docs.write("exact.txt", documentOfLength(2'000'000)));
    EXPECT_FALSE(analysis.FileTooLarge);
    analysis.AnalyzeDocument(docs.write("over.txt", documentOfLength(2'000'001)));
    EXPECT_TRUE(analysis.FileTooLarge);
}

TEST_F(AnalyzeDocumentTest, UnreadableDocumentRaisesCannotOpenFile)
{
    const std::string path = docs.write("secret.txt", "text");
    ::chmod(docs.path().c_str(), 0755); // the folder stays open to every user; the file does not
    ::chmod(path.c_str(), 0);
    try {
        testing::OrdinaryUserFileAccess asOrdinaryUser;
        analysis.AnalyzeDocument(path);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ("Cannot open file " + path, error.what());
    }
    EXPECT_EQ(".txt", analysis.CurrentExt);
    EXPECT_EQ("", analysis.CurrentFile);
}

TEST_F(AnalyzeDocumentTest, WorkingFileThatCannotBeCreatedRaisesCannotCreateFile)
{
    Analysis nowhere(appDir.path() + "no-such-folder/");
    const std::string path = docs.write("doc.txt", "text");
    try {
        nowhere.AnalyzeDocument(path);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ("Cannot create file " + appDir.path() + "no-such-folder/rawdoc.txt", error.what());
    }
    EXPECT_EQ(path, nowhere.CurrentFile);
    EXPECT_EQ("(unknown)", nowhere.Readibility.ReadabilityLabel); // reset, not filled
}

TEST_F(AnalyzeDocumentTest, BinaryBytesAreCountedNotDecoded)
{
    std::string binary;
    for (int i = 1; i < 256; ++i)
        binary += static_cast<char>(i);
    analysis.AnalyzeDocument(docs.write("binary.txt", binary));
    EXPECT_GT(analysis.Readibility.Chars, 200);
}

} // namespace
} // namespace vorlane
