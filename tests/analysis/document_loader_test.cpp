#include "analysis/document_analysis.h"
#include "analysis/document_reading.h"
#include "analysis/file_error.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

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
    DocumentAnalysisOptions options{.wordLists = true, .keptTextLimit = SIZE_MAX};
    DocumentAnalysis analysis;

    void analyse(const std::string& path) { analysis = analyzeDocument(path, options); }
    // The working file's bytes.
    const std::string& workingFile() const { return analysis.text; }
};

TEST_F(AnalyzeDocumentTest, PlainTextGetsCrLfLinesAndTheSpaceTail)
{
    analyse(docs.write("hello.txt", "Hello"));
    EXPECT_EQ("Hello\r\n          \r\n", workingFile());
    EXPECT_EQ(".txt", analysis.extension);
    EXPECT_EQ(docs.path() + "hello.txt", analysis.path);
    EXPECT_TRUE(analysis.fileFound);

    analyse(docs.write("mixed.log", "a\nb\rc\r\n"));
    EXPECT_EQ("a\r\nb\r\nc\r\n          \r\n", workingFile());
    EXPECT_EQ(".log", analysis.extension);
}

TEST_F(AnalyzeDocumentTest, ExtensionIsLowerCasedAndFolderDotsDoNotCount)
{
    analyse(docs.write("REPORT.TXT", "x"));
    EXPECT_EQ(".txt", analysis.extension);
    std::filesystem::create_directory(docs.path() + "dir.html");
    analyse(docs.write("dir.html/noext", "<body>x</body>"));
    EXPECT_EQ("", analysis.extension);
    EXPECT_EQ("<body>x</body>\r\n          \r\n", workingFile()); // no body extraction
}

TEST_F(AnalyzeDocumentTest, NulEndsTheTextAndALeadingNulMeansNoLines)
{
    analyse(docs.write("nul.txt", "ab\0cd"s));
    EXPECT_EQ("ab\r\n          \r\n", workingFile());

    analyse(docs.write("first.txt", " The cat sat. The dog ran. "));
    analyse(docs.write("leading-nul.txt", "\0text"s));
    EXPECT_TRUE(analysis.fileFound);
    EXPECT_EQ(0, analysis.record.words); // nothing of the previous document is kept
    EXPECT_FALSE(analysis.hasText);
}

// Whatever a document yields, nothing of the one before it is left: not its figures, its
// word lists, its name or its working file.
TEST_F(AnalyzeDocumentTest, EveryAnalysisStartsFromTheResetState)
{
    const auto analyseFirst = [&] {
        analyse(docs.write("first.txt", " The cat sat. The cat ran. "));
        ASSERT_EQ(8, analysis.record.words);
        ASSERT_EQ("cat - 2\r\nthe - 2\r\n", analysis.wordsAtoZ);
        analysis.fileTooLarge = true;
    };
    const auto expectReset = [&](const std::string& what) {
        const Readability& r = analysis.record;
        EXPECT_EQ(0, r.chars + r.words + r.sentences + r.syllables) << what;
        EXPECT_EQ(0.0, r.wordsPerSentence + r.charsPerWord + r.syllablesPerWord + r.readingAge + r.gradeLevel) << what;
        EXPECT_EQ("(unknown)", r.label) << what;
        EXPECT_EQ("", analysis.wordsAtoZ) << what;
        EXPECT_EQ("", analysis.wordsByFrequency) << what;
        EXPECT_FALSE(analysis.fileTooLarge) << what;
    };

    analyseFirst();
    analyse(docs.path() + "missing.htm");
    expectReset("no such file");
    EXPECT_EQ("", analysis.extension);
    EXPECT_FALSE(analysis.fileFound);
    EXPECT_FALSE(analysis.hasText);

    analyseFirst();
    analyse(docs.path());
    expectReset("a folder");

    for (const char* name : {"empty.htm", "empty.txt", "empty.rtf"}) {
        analyseFirst();
        analyse(docs.write(name, ""));
        expectReset(name);
        EXPECT_FALSE(analysis.hasText) << name; // an empty .rtf is no rich text
        EXPECT_TRUE(analysis.fileFound) << name;
        EXPECT_EQ(docs.path() + name, analysis.path);
    }
    EXPECT_EQ(".rtf", analysis.extension);

    analyseFirst();
    analyse(docs.write("short.htm", "<body>ab</body>"));
    expectReset("a body too short to scan");

    // A document without lines has no working text, so its word lists are empty rather than
    // the previous document's.
    analyseFirst();
    analyse(docs.write("empty.txt", ""));
    EXPECT_FALSE(analysis.hasText);
    EXPECT_EQ("", analysis.wordsAtoZ);

    // One line break is one empty line, not an empty file.
    analyse(docs.write("break.txt", "\n"));
    EXPECT_EQ("\r\n          \r\n", workingFile());
    EXPECT_EQ(1, analysis.record.words); // the blanked CR is a space before the LF
    EXPECT_EQ("(unknown)", analysis.record.label);
}

// A page may leave out the body's start tag, its end tag or both: the body then begins after
// the head, or at the start, and runs to the end. The title is never counted.
TEST_F(AnalyzeDocumentTest, HtmlBodyWithAndWithoutItsTags)
{
    struct Case {
        const char* what;
        std::string page;
        std::string workingFile;
    };
    const std::string head = "<html><head><title>Title words</title></head>";
    for (const Case& c : std::vector<Case>{
             {"both tags", head + "<body>The cat sat. The dog ran.</body></html>", "The cat sat. The dog ran.\r\n"},
             {"no end tag", head + "<BODY BGCOLOR=white>\nThe cat sat. The dog ran.\n</html>\n",
              " The cat sat. The dog ran.\r\n"}, // the CR LF that opens the body gives a space
             {"no start tag", head + "\nThe cat sat. The dog ran.</BODY></html>", " The cat sat. The dog ran.\r\n"},
             {"neither", head + "\nThe cat sat. The dog ran.\n</html>\n", " The cat sat. The dog ran.\r\n"},
             {"neither, no head", "The cat sat. The dog ran.\n", "The cat sat. The dog ran.\r\n"},
             {"a header element is no head", "<header>The cat sat.</header> The dog ran.",
              "The cat sat. The dog ran.\r\n"},
         }) {
        analyse(docs.write("first.txt", "One two three four five six seven. "));
        analyse(docs.write("page.htm", c.page));
        EXPECT_EQ(c.workingFile, workingFile()) << c.what;
        // The scan stops short of the last 11 characters of an HTML text, which has no space tail.
        EXPECT_EQ(c.workingFile[0] == ' ' ? 4 : 3, analysis.record.words) << c.what;
    }
}

// A file named .rtf that does not begin with the rich-text mark is read as what its content is,
// the plain text it holds or the page it is: it gives what the same bytes named .txt give, so
// the sentence spans cover the working file.
TEST_F(AnalyzeDocumentTest, RtfThatIsNotRichTextIsReadAsWhatItsContentIs)
{
    struct Outcome {
        bool written = false;
        std::string workingFile;
        Readability record;
        std::vector<SentenceSpan> spans;
    };
    options.sentenceSpans = true;
    const auto outcome = [&](const std::string& name, const std::string& bytes) {
        analyse(docs.write(name, bytes));
        return Outcome{analysis.hasText, analysis.hasText ? workingFile() : "(none)",
                       analysis.record, analysis.sentenceSpans.toVector()};
    };
    for (const std::string& bytes : {
             "The cat sat on the mat.\nThe dog ran far away.\nBirds sing songs.\n"s,
             "Old Mac\rline breaks.\rHere"s,
             " {\\rtf1 not at the start} and more words here."s,
             "{\\rt almost the mark. But not quite."s,
             "caf\xe9 na\xefve. \x93Quoted\x94 words."s,
             "Before a NUL. Words\0after it are not text."s,
             "\0"s,
             ""s,
             "<!DOCTYPE html><html><body><p>The cat sat.</p><p>The dog ran.</p></body></html>"s,
         }) {
        const Outcome text = outcome("same.txt", bytes);
        const Outcome rtf = outcome("same.rtf", bytes);
        EXPECT_EQ(text.written, rtf.written) << bytes;
        EXPECT_EQ(text.workingFile, rtf.workingFile) << bytes;
        EXPECT_EQ(text.record.words, rtf.record.words) << bytes;
        EXPECT_EQ(text.record.sentences, rtf.record.sentences) << bytes;
        EXPECT_EQ(text.record.chars, rtf.record.chars) << bytes;
        EXPECT_EQ(text.record.syllables, rtf.record.syllables) << bytes;
        EXPECT_EQ(text.record.label, rtf.record.label) << bytes;
        EXPECT_EQ(text.spans, rtf.spans) << bytes;
        EXPECT_EQ(".rtf", analysis.extension);
        EXPECT_EQ(bytes.starts_with("<!DOCTYPE") ? DocumentKind::Html : DocumentKind::PlainText, analysis.kind);
    }
    const std::string issue = "The cat sat on the mat.\nThe dog ran far away.\nBirds sing songs.\n";
    EXPECT_EQ(17, outcome("issue.rtf", issue).record.words);
    // Rich text is still read as rich text.
    outcome("rich.rtf", "{\\rtf1\\ansi The cat sat.\\par The dog ran.}");
    EXPECT_EQ("The cat sat.\r\nThe dog ran.          \r\n", workingFile());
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
    analyse(docs.write("exact.txt", documentOfLength(2'000'000)));
    EXPECT_FALSE(analysis.fileTooLarge);
    analyse(docs.write("over.txt", documentOfLength(2'000'001)));
    EXPECT_TRUE(analysis.fileTooLarge);
}

TEST_F(AnalyzeDocumentTest, UnreadableDocumentRaisesCannotOpenFile)
{
    const std::string path = docs.write("secret.txt", "text");
    ::chmod(docs.path().c_str(), 0755); // the folder stays open to every user; the file does not
    ::chmod(path.c_str(), 0);
    DocumentReading reading;
    try {
        testing::OrdinaryUserFileAccess asOrdinaryUser;
        reading.read(path);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ("Cannot open file " + path, error.what());
    }
    EXPECT_EQ(".txt", reading.extension);
    EXPECT_EQ("", reading.path);
    try {
        testing::OrdinaryUserFileAccess asOrdinaryUser;
        analyse(path);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ("Cannot open file " + path, error.what());
    }
}

// The analysis writes no file; the working file written from its text reports where it
// cannot be created.
TEST_F(AnalyzeDocumentTest, WorkingFileThatCannotBeCreatedRaisesCannotCreateFile)
{
    ScratchFolder appDir;
    const std::string path = docs.write("doc.txt", "text");
    analyse(path);
    EXPECT_EQ(path, analysis.path);
    try {
        writeWorkingFile(appDir.path() + "no-such-folder/rawdoc.txt", analysis.text);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ("Cannot create file " + appDir.path() + "no-such-folder/rawdoc.txt", error.what());
    }
}

TEST_F(AnalyzeDocumentTest, BinaryBytesAreCountedNotDecoded)
{
    std::string binary;
    for (int i = 1; i < 256; ++i)
        binary += static_cast<char>(i);
    analyse(docs.write("binary.txt", binary));
    EXPECT_GT(analysis.record.chars, 200);
}

} // namespace
} // namespace vorlane
