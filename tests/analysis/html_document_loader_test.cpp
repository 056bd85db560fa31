/*
 * Checks that reading an HTML document piece by piece gives what converting it whole gives.
 * wholeTextOutcome works out the expected result in memory, streamedOutcome reads the same file
 * through readHtmlDocument at a given piece size, and expectSameOutcome compares the two field by
 * field. Awkward and random documents go through expectAsWholeText, which repeats this over many
 * piece sizes and both sentence options. The other tests fix single points: a blank tail longer
 * than a piece, the mark for too large a text, a working file that cannot be created, and files
 * without lines.
 */
#include "analysis/html_document_loader.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/document_analysis.h"
#include "analysis/document_file.h"
#include "analysis/document_reading.h"
#include "analysis/file_error.h"
#include "analysis/html/html_to_text.h"
#include "analysis/line_splitting.h"
#include "analysis/text_search.h"
#include "tests/support/html_body_reference.h"
#include "tests/support/scratch_folder.h"

namespace vorlane {
namespace {

using namespace std::string_literals;
using testing::ScratchFolder;

// Figures that no document gives, to see whether a record was replaced.
Readability previousRecord()
{
    Readability record;
    record.words = -7;
    record.label = "previous";
    return record;
}

// What the two routes are compared on. docText is the text left over at the end: empty once a scan
// has run, or the converted text itself when it was too short to scan.
struct Outcome {
    std::string workingFile;
    std::string docText;
    bool fileTooLarge;
    Readability record;
};

// An ASSERT leaves only this function, so a caller that goes on to further cases has to ask
// HasFatalFailure itself. The figures are compared exactly, without a tolerance.
void expectSameOutcome(const Outcome& expected, const Outcome& actual, const std::string& what)
{
    ASSERT_EQ(expected.workingFile, actual.workingFile) << what;
    ASSERT_EQ(expected.docText, actual.docText) << what;
    ASSERT_EQ(expected.fileTooLarge, actual.fileTooLarge) << what;
    const Readability& e = expected.record;
    const Readability& a = actual.record;
    ASSERT_EQ(e.chars, a.chars) << what;
    ASSERT_EQ(e.words, a.words) << what;
    ASSERT_EQ(e.sentences, a.sentences) << what;
    ASSERT_EQ(e.syllables, a.syllables) << what;
    ASSERT_EQ(e.wordsPerSentence, a.wordsPerSentence) << what;
    ASSERT_EQ(e.readingAge, a.readingAge) << what;
    ASSERT_EQ(e.label, a.label) << what;
}

// The HTML path done with the whole text in memory: join the lines, cut the body, convert it
// with htmlToText, write it, scan it when it is 4 characters or longer. Only for documents that
// have lines.
Outcome wholeTextOutcome(const std::string& file, bool lineBreaksAreSentences)
{
    std::string text = testing::referenceBody(joinLinesCrLf(file));
    htmlToText(text);

    // Filled as for a text that is not scanned: "ab" keeps docText "ab" and the previous record
    // with its -7 words. The size is that of the converted text, so tags do not count towards the
    // limit.
    Outcome outcome{joinLinesCrLf(text), text, text.size() > MaxWordListChars, previousRecord()};
    // A scan uses up the text and replaces the record: "abcd" ends with an empty docText and fresh
    // figures.
    if (text.size() >= 4) {
        DocumentReading scan;
        scan.lineBreaksAreSentences = lineBreaksAreSentences;
        scan.scanText = text;
        scan.scanStatistics();
        outcome.docText.clear();
        outcome.record = scan.record;
    }
    return outcome;
}

class HtmlDocumentLoaderTest : public ::testing::Test {
protected:
    ScratchFolder docs;
    ScratchFolder appDir;

    Outcome streamedOutcome(const std::string& path, std::size_t pieceSize, bool lineBreaksAreSentences)
    {
        DocumentReading reading;
        reading.lineBreaksAreSentences = lineBreaksAreSentences;
        // Without a limit on the kept text, reading.text holds the whole working file and can be
        // compared in full.
        reading.keptTextLimit = SIZE_MAX;
        // The same starting record as in wholeTextOutcome, so a document that is not scanned must
        // leave it untouched to match.
        reading.record = previousRecord();
        DocumentFile file(path);
        readHtmlDocument(reading, file, pieceSize);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns an Outcome.
        EXPECT_EQ(path, reading.path);
        return {reading.text, reading.scanText, reading.fileTooLarge, reading.record};
    }

    // The document read in pieces of many sizes, so that every awkward cut occurs somewhere.
    void expectAsWholeText(const std::string& file)
    {
        const std::string path = docs.write("page.html", file);
        for (const bool option : {true, false}) {
            const Outcome expected = wholeTextOutcome(file, option);
            // Size 1 cuts between every two bytes, so also inside a CR LF, a tag and an entity; 1
            // << 20 takes each of these small documents in one piece.
            for (const std::size_t pieceSize : {1, 2, 3, 4, 5, 7, 11, 13, 64, 1 << 20}) {
                expectSameOutcome(expected, streamedOutcome(path, pieceSize, option),
                                  "'" + file + "' in pieces of " + std::to_string(pieceSize));
                // Stops at the first mismatch; otherwise one bad document could report up to 20
                // times, for 10 sizes under 2 options.
                if (::testing::Test::HasFatalFailure())
                    return;
            }
        }
    }
};

TEST_F(HtmlDocumentLoaderTest, AwkwardDocumentsGiveWhatTheWholeTextGives)
{
    // The s suffix keeps the length of each literal, so those with a NUL inside are written whole
    // instead of ending at it.
    for (const std::string& file : {
             "<html><BODY BGCOLOR=white>\r\nThe cat sat. The dog ran.\r\n</BODY></html>"s,
             "<body>\nLF only\nlines. Here\n</body>"s,
             "<body>\rCR only\rlines. Here\r</body>"s,
             "<body>a&#151;-b said&#151;--c &#150;- d. It&#8217;s &amp; &lt;x&gt; &nbsp;&nbsp;e.</body>"s,
             "<body>Tag<br>breaks</tr>and<P>paragraphs</TABLE>end<br/>ok<a href=x <br>b</body>"s,
             "<body>&abcdefghij;x &abcdefghijk; & &am</body>"s,
             "<body>ends in an entity &#151;</body>"s,
             "<body>ends in a tag <abcdefghij"s + "</body>",
             "<body>Words.<p><p>\r\n  <br> \r\n</body>"s, // trailing breaks and blanks
             "<body>ab</body>"s,                           // shorter than 4: written, not scanned
             "<body>abcd</body>"s,                         // 4: scanned, but no current character
             "<body>The cat sat</body>"s,                  // 11 and 12 characters around the scan tail
             "<body>The cat sat.</body>"s,
             "<body>The cat sat. </body>"s,
             "<body> </body>"s,                            // converts to nothing
             "<body>no end tag"s,
             "</body><body>end tag first"s,
             "head>x<p>y. z</body>"s,                      // no body start tag
             "<head><title>T</title></head>\nThe cat sat. The dog ran."s, // neither body tag
             "<head><title>T</title></head><body>The cat sat. The dog ran.\n"s, // no body end tag
             "text only</body"s,                           // no '>' at all
             "<body>a\0b</body>"s,                         // a NUL ends the text before the end tag
             "<body>\0"s,
             "<body>\xe9t\xe9, na\xefve \x01\t\xff</body>"s,
         }) {
        expectAsWholeText(file);
        if (HasFatalFailure())
            return;
    }
}

TEST_F(HtmlDocumentLoaderTest, RandomDocumentsGiveWhatTheWholeTextGives)
{
    static const std::vector<std::string> tokens = {
        "Word", "the cat. ", "sat! ", " ", "\r\n", "\n", "\r", "<", ">", "&", ";", "-", "<p>", "<br>", "</tr>",
        "<b>", "&nbsp;", "&amp;", "&#151;", "&#151;-", "&x", "<!-- c > d -->", "<body>", "<BODY", "</body>",
        "</BODY", "\0"s, "\t\xe9", "</head>", "</header>",
    };
    // The fixed seed gives the same documents on each run, so a failure can be repeated. Adding or
    // reordering tokens changes them all.
    std::mt19937 random(99);
    for (int round = 0; round < 150; ++round) {
        std::string file;
        // From 2 to 31 tokens are drawn, each length in five of the 150 rounds.
        for (int i = 0; i < 2 + round % 30; ++i) {
            const std::string& token = tokens[random() % tokens.size()];
            // A NUL ends the text, so it is let in only every fourth round; elsewhere it would cut
            // many documents short. A NUL left out still uses up its draw.
            if (token[0] != '\0' || round % 4 == 0)
                file += token;
        }
        expectAsWholeText(file);
        if (HasFatalFailure())
            return;
    }
}

TEST_F(HtmlDocumentLoaderTest, TrailingBlanksLongerThanAPieceAreCutFromTheWorkingFile)
{
    std::string file = "<body>Text here. More text.";
    // 5000 times 6 bytes is 30000, more than seven pieces of 4096. Whether these breaks are
    // trailing shows only at the end, so the reading has to carry them across pieces.
    for (int i = 0; i < 5000; ++i)
        file += "<p> \r\n";
    file += "</body>";
    const std::string path = docs.write("page.html", file);
    expectSameOutcome(wholeTextOutcome(file, true), streamedOutcome(path, 4096, true), "blank tail");
}

TEST_F(HtmlDocumentLoaderTest, TwoMillionConvertedCharactersIsTheWordListMark)
{
    // Lines of 98 letters and a CR LF, which converts into one space: 99 characters each.
    const auto pageOfLength = [](std::size_t converted) {
        // The - 1 leaves 1 to 99 letters for the last line, so the body never ends in a line
        // break. For 2'000'000 this is 20202 lines, or 1'999'998 characters, and two letters b;
        // for 2'000'001 it is three. The length must be at least 1, since 0 would wrap around.
        const std::size_t lines = (converted - 1) / 99;
        std::string body;
        for (std::size_t i = 0; i < lines; ++i)
            body += std::string(98, 'a') + "\r\n";
        body += std::string(converted - 99 * lines, 'b');
        return "<html><body>" + body + "</body></html>";
    };
    const std::string exact = pageOfLength(2'000'000);
    const std::string over = pageOfLength(2'000'001);
    // The reference comes first, to show that the two pages really lie on either side of the mark:
    // the limit itself still fits, one character more does not.
    EXPECT_FALSE(wholeTextOutcome(exact, true).fileTooLarge);
    EXPECT_TRUE(wholeTextOutcome(over, true).fileTooLarge);
    EXPECT_FALSE(streamedOutcome(docs.write("exact.html", exact), DocumentPieceSize, true).fileTooLarge);
    EXPECT_TRUE(streamedOutcome(docs.write("over.html", over), DocumentPieceSize, true).fileTooLarge);
}

// The reading writes no file: the body is converted whatever the working file's folder, and
// the working file written from it reports where it cannot be created.
TEST_F(HtmlDocumentLoaderTest, WorkingFileThatCannotBeCreatedLeavesTheConvertedBody)
{
    DocumentReading reading;
    reading.keptTextLimit = SIZE_MAX;
    reading.record = previousRecord();
    const std::string path = docs.write("page.htm", "<body>Some &amp; text</body>");
    // Goes through read instead of readHtmlDocument, so it also shows that a .htm file reaches the
    // HTML conversion.
    reading.read(path);
    try {
        writeWorkingFile(appDir.path() + "no-such-folder/rawdoc.txt", reading.text);
        // Reached only when nothing was thrown; it ends the test, so the checks below run only
        // after the error.
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ("Cannot create file " + appDir.path() + "no-such-folder/rawdoc.txt", error.what());
    }
    EXPECT_EQ(path, reading.path);
    // The entity is decoded, and the line gets its CR LF although the body has no line break.
    EXPECT_EQ("Some & text\r\n", reading.text);
    EXPECT_FALSE(reading.fileTooLarge);
}

TEST_F(HtmlDocumentLoaderTest, FileWithoutLinesChangesOnlyTheCurrentFile)
{
    DocumentReading reading;
    reading.keptTextLimit = SIZE_MAX;
    // Set beforehand so that any clearing or overwriting shows. The same reading serves both
    // files, so the second also starts from these values.
    reading.scanText = "kept";
    reading.text = "previous\r\n";
    // One file has no bytes; the other starts with a NUL, which ends the text before the body tag
    // is reached.
    for (const std::string& file : {""s, "\0<body>x</body>"s}) {
        const std::string path = docs.write("empty.html", file);
        DocumentFile opened(path);
        readHtmlDocument(reading, opened, 3);
        EXPECT_EQ(path, reading.path);
        EXPECT_EQ("kept", reading.scanText);
        EXPECT_EQ("previous\r\n", reading.text);
        EXPECT_FALSE(reading.hasText);
    }
}

} // namespace
} // namespace vorlane
