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
    analysis.AnalyzeDocument(docs.write("first.txt", " The cat sat. The dog ran. "));
    const TReadibility first = analysis.Readibility;

    analysis.AnalyzeDocument(docs.write("nul.txt", "ab\0cd"s));
    EXPECT_EQ("ab\r\n          \r\n", workingFile());

    analysis.AnalyzeDocument(docs.write("first.txt", " The cat sat. The dog ran. "));
    analysis.AnalyzeDocument(docs.write("leading-nul.txt", "\0text"s));
    EXPECT_EQ(docs.path() + "leading-nul.txt", analysis.CurrentFile);
    EXPECT_EQ(first.Words, analysis.Readibility.Words); // previous figures kept
    EXPECT_EQ(" The cat sat. The dog ran. \r\n          \r\n", workingFile());
}

TEST_F(AnalyzeDocumentTest, ExitsLeaveStateAsTheTableSays)
{
    analysis.AnalyzeDocument(docs.write("first.txt", " The cat sat. The dog ran. "));
    const std::string firstFile = analysis.CurrentFile;

    // No such file: nothing changes.
    analysis.AnalyzeDocument(docs.path() + "missing.htm");
    EXPECT_EQ(".txt", analysis.CurrentExt);
    EXPECT_EQ(firstFile, analysis.CurrentFile);

    // A folder is not a document either.
    analysis.AnalyzeDocument(docs.path());
    EXPECT_EQ(firstFile, analysis.CurrentFile);

    // Empty file: extension and file replaced, record and working file kept.
    analysis.AnalyzeDocument(docs.write("empty.htm", ""));
    EXPECT_EQ(".htm", analysis.CurrentExt);
    EXPECT_EQ(docs.path() + "empty.htm", analysis.CurrentFile);
    EXPECT_EQ(8, analysis.Readibility.Words);
    EXPECT_EQ(" The cat sat. The dog ran. \r\n          \r\n", workingFile());

    // One line break is one empty line, not an empty file.
    analysis.AnalyzeDocument(docs.write("break.txt", "\n"));
    EXPECT_EQ("\r\n          \r\n", workingFile());
    EXPECT_EQ(1, analysis.Readibility.Words); // the blanked CR is a space before the LF
    EXPECT_EQ("(unknown)", analysis.Readibility.ReadabilityLabel);
}

TEST_F(AnalyzeDocumentTest, HtmlWithoutBodyEndGivesAnEmptyWorkingFileAndKeepsTheRecord)
{
    analysis.AnalyzeDocument(docs.write("first.txt", " The cat sat. The dog ran. "));
    analysis.AnalyzeDocument(docs.write("page.HTM", "<html><BODY BGCOLOR=white>text"));
    EXPECT_EQ("", workingFile());
    EXPECT_EQ(8, analysis.Readibility.Words);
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
    EXPECT_EQ("", nowhere.Readibility.ReadabilityLabel); // record untouched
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
