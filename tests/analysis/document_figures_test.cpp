/*
 * Checks how documents become rows of figures: the kind chosen from a file's name, the record or
 * error gathered for it, and the CSV line written from them. analyzeDocumentFigures is compared
 * with analyzeDocument through that CSV line, since it carries kind, record, size flag and error
 * in one string. Input files come from a ScratchFolder made afresh in each test that needs one, or
 * from the test data and sample folders. Two conditions of the work are checked as well: analyses
 * may run side by side on threads, and the folder for the working text is private and vanishes
 * with its owner.
 */
#include "analysis/document_figures.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/document_analysis.h"
#include "analysis/document_kinds.h"
#include "analysis/file_io.h"
#include "analysis/standard/standard_document.h"
#include "analysis/working_folder.h"
#include "tests/support/scratch_folder.h"

namespace vorlane {
namespace {

using testing::ScratchFolder;

TEST(DocumentKinds, ByExtensionWithoutRegardToLetterCase)
{
    // The last extension of the last path component decides, so "dir.txt/file" and
    // "archive.txt.gz" are not documents. Such names still get the kind "text", so the kind alone
    // cannot tell whether a file is a document; isDocumentFileName has to be asked as well.
    const struct {
        const char* name;
        bool isDocument;
        const char* kind;
    } cases[] = {
        {"a.txt", true, "text"},
        {"REPORT.TXT", true, "text"},
        {"page.HTM", true, "html"},
        {"page.html", true, "html"},
        {"Notes.Rtf", true, "rtf"},
        {"notes.log", false, "text"},
        {"page.shtml", false, "text"},
        {"none", false, "text"},
        {"dir.txt/file", false, "text"},
        {"txt", false, "text"},
        {"archive.txt.gz", false, "text"},
        {"", false, "text"},
        {"a.DOCX", true, "docx"},
        {"a.odt", true, "odt"},
        {"a.Epub", true, "epub"},
        {"a.md", true, "markdown"},
        {"a.markdown", true, "markdown"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.isDocument, isDocumentFileName(c.name)) << c.name;
        EXPECT_EQ(c.kind, documentKindName(documentKindOf(c.name))) << c.name;
    }
}

TEST(FiguresCsv, FieldsAreQuotedAsRfc4180Asks)
{
    EXPECT_EQ("plain.txt", csvField("plain.txt"));
    EXPECT_EQ("\"a,b.txt\"", csvField("a,b.txt"));
    EXPECT_EQ("\"say \"\"hi\"\".txt\"", csvField("say \"hi\".txt"));
    // csvField leaves line breaks raw inside the quotes. Escaping them is the work of
    // figuresCsvLine, so the two give different results for the same name.
    EXPECT_EQ("\"two\nlines\r.txt\"", csvField("two\nlines\r.txt"));
    EXPECT_EQ("caf\xc3\xa9.txt", csvField("caf\xc3\xa9.txt")); // UTF-8 kept
    EXPECT_EQ("caf\xc3\xa9.txt", csvField("caf\xe9.txt"));     // a stray byte becomes its code point
    EXPECT_EQ("", csvField(""));
}

TEST(FiguresCsv, LinesHoldTheJsonDigitsOrTheError)
{
    DocumentFigures figures;
    figures.file = "d/x,\"y\"\n.txt";
    figures.kind = "text";
    // Filled by position, in the order of the columns from chars to readability, so reordering the
    // record's fields would shift these values. The averages fit the counts: 8 words / 2 sentences
    // = 4, 20 chars / 8 words = 2.5, 4 syllables / 8 words = 0.5.
    figures.record = {20, 8, 2, 4, 4, 2.5, 0.5, 0.87, -3.13, "Primer"};
    EXPECT_EQ("file,kind,chars,words,sentences,syllables,words_per_sentence,chars_per_word,syllables_per_word,"
              "reading_age,grade_level,readability,file_too_large,error\r\n",
        figuresCsvHeader());
    // A line break or other control character in a name is written escaped, never raw.
    EXPECT_EQ(
        "\"d/x,\"\"y\"\"\\x0A.txt\",text,20,8,2,4,4,2.5,0.5,0.87,-3.13,Primer,false,\r\n", figuresCsvLine(figures));
    figures.record.label = "Children's story";
    figures.fileTooLarge = true;
    EXPECT_NE(std::string::npos, figuresCsvLine(figures).find(",Children's story,true,\r\n"));

    // With an error set, the twelve columns between file and error stay blank, rather than showing
    // the zeros and "false" of a record that was never filled. The commas remain, so the row still
    // has the header's 14 columns.
    DocumentFigures failed;
    failed.file = "gone.txt";
    failed.error = "Cannot open file gone.txt";
    EXPECT_EQ("gone.txt,,,,,,,,,,,,,Cannot open file gone.txt\r\n", figuresCsvLine(failed));
    // The escape character is made visible in the error column as well as in the name, because the
    // message repeats the name.
    failed.file = "gone\x1b[2J.txt";
    failed.error = "Cannot open file gone\x1b[2J.txt";
    EXPECT_EQ("gone\\x1B[2J.txt,,,,,,,,,,,,,Cannot open file gone\\x1B[2J.txt\r\n", figuresCsvLine(failed));

    EXPECT_EQ("0.1", shortestDecimal(0.1));
    EXPECT_EQ("1e+21", shortestDecimal(1e21));
    // Infinity has no decimal form, so it becomes an empty field.
    EXPECT_EQ("", shortestDecimal(1.0 / 0.0));
}

TEST(DocumentFiguresTest, KindRecordAndErrorOfEachDocument)
{
    ScratchFolder docs;
    // The last argument asks for the standard figures; with false, the optional stays empty.
    const DocumentFigures story
        = analyzeDocumentFigures(docs.write("a.TXT", " The cat sat. The dog ran. "), TextOptions{}, false);
    EXPECT_EQ("text", story.kind);
    EXPECT_EQ(8, story.record.words);
    EXPECT_EQ("", story.error);
    EXPECT_FALSE(story.standard);

    const DocumentFigures empty = analyzeDocumentFigures(docs.write("b.htm", ""), TextOptions{}, true);
    EXPECT_EQ("html", empty.kind);
    EXPECT_EQ(0, empty.record.words);
    EXPECT_EQ(0, empty.record.sentences);
    EXPECT_EQ("(unknown)", empty.record.label);
    ASSERT_TRUE(empty.standard); // zero counts, no scores
    EXPECT_EQ(0, empty.standard->counts.words);

    // Unlike analyzeDocument, which returns a value without text for a missing path, this call
    // reports an error. It leaves the kind empty although the name ends in .txt, and gives no
    // standard figures although they were asked for.
    const DocumentFigures missing = analyzeDocumentFigures(docs.path() + "gone.txt", TextOptions{}, true);
    EXPECT_EQ("No such file: " + docs.path() + "gone.txt", missing.error);
    EXPECT_EQ("", missing.kind);
    EXPECT_FALSE(missing.standard);

    // analyzeDocument throws for a document it cannot read; here the failure has to come back in
    // the error field, with the counts left at zero.
    const DocumentFigures unreadable
        = analyzeDocumentFigures(docs.write("broken.docx", "not a zip archive"), TextOptions{}, false);
    EXPECT_NE("", unreadable.error);
    EXPECT_EQ(0, unreadable.record.words);
}

// The working file holds the value's working text, byte for byte, and the figures listed are
// the value's, for every kind of document and both sentence options; keeping the text changes
// no figure and no span.
TEST(DocumentFiguresTest, TheWorkingFileAndTheFiguresComeFromTheValue)
{
    ScratchFolder docs;
    std::string large;
    // Stops at the first repetition that passes the word list limit, so the files made from it
    // also exercise the fileTooLarge column.
    while (large.size() <= MaxWordListChars)
        large += "The lamp was lit at dusk, and the ships passed in the night! ";
    const std::string data = VORLANE_TEST_DATA_DIR;
    // The NUL case passes its length because a string built from the bare literal would end at the
    // first NUL. The 27 bytes are 15 of text, CR LF, the NUL, 8 more of text and the literal's own
    // closing NUL.
    const std::vector<std::string> files = {
        data + "/../../samples/the-lighthouse-keeper.txt",
        data + "/../../samples/a-letter-from-the-harbour.html",
        data + "/../../samples/notes-on-tides.htm",
        data + "/../../samples/the-keepers-notebook.rtf",
        data + "/documents/libreoffice.docx",
        data + "/documents/pandoc.odt",
        data + "/documents/pandoc.epub",
        data + "/documents/story.md",
        docs.write("large.txt", large),
        docs.write("large.html", "<body>" + large + "</body>"),
        docs.write("no-body-tag.html", "head>The cat sat. The dog ran.<p>More. </body>"),
        docs.write("blank-tail.html", "<body>Words here. More words.<p> \r\n<br>  </body>"),
        docs.write("short.html", "<body>ab</body>"),
        docs.write("lines.txt", "One line\r\nand another.\nA third\rand the end"),
        docs.write("nul.txt", std::string("Before the NUL.\r\n\0after it", 27)),
        docs.write("lone-breaks.rtf", "{\\rtf1 One\\line two\\par three}"),
    };
    for (const bool lineBreaksAreSentences : {true, false}) {
        for (const std::string& file : files) {
            DocumentAnalysisOptions options;
            options.textOptions = TextOptions{
                lineBreaksAreSentences, lineBreaksAreSentences ? ParagraphRule::EveryLine : ParagraphRule::BlankLines};
            options.sentenceSpans = true;
            const DocumentAnalysis full = analyzeDocument(file, options);
            ASSERT_TRUE(full.hasText) << file;
            EXPECT_EQ("", full.text) << file;

            // The same options are used again with just the limit changed, so a difference from
            // the first analysis can come from nothing but keeping the text.
            options.keptTextLimit = SIZE_MAX;
            const DocumentAnalysis analysed = analyzeDocument(file, options);
            // Made anew for each document and removed at the end of the pass, so the working file
            // has to be read back before then.
            WorkingFolder work;
            writeWorkingFile(workingFilePathIn(work.path()), analysed.text);
            EXPECT_EQ(readWholeFile(workingFilePathIn(work.path())), analysed.text) << file;
            EXPECT_TRUE(analysed.hasText) << file;
            EXPECT_EQ(full.sentenceSpans.toVector(), analysed.sentenceSpans.toVector()) << file;

            const DocumentFigures figures = analyzeDocumentFigures(file,
                TextOptions{lineBreaksAreSentences,
                    lineBreaksAreSentences ? ParagraphRule::EveryLine : ParagraphRule::BlankLines},
                false);
            // Built from the analysis that kept no text, with the error left empty: a document
            // that failed to read would therefore show up as a different line.
            DocumentFigures expected;
            expected.file = file;
            expected.kind = documentKindName(documentKindOf(file));
            expected.record = full.record;
            expected.fileTooLarge = full.fileTooLarge;
            // The line holds every figure, each as the shortest decimal that reads back the same.
            EXPECT_EQ(figuresCsvLine(expected), figuresCsvLine(figures)) << "option " << lineBreaksAreSentences;
        }
    }
}

// Analyses on two threads give what one thread gives alone: nothing is shared between them.
// (Run under the sanitizer build, too.)
TEST(DocumentFiguresTest, TwoAnalysesSideBySideOnTwoThreads)
{
    ScratchFolder docs;
    std::string prose;
    for (int i = 0; i < 2000; ++i)
        prose += "The keeper climbed the stairs, and the lamp was lit at dusk. Ships passed! ";
    // The 20 bytes of the binary case are 19 written ones and the literal's closing NUL.
    const std::vector<std::string> files = {
        docs.write("plain.txt", prose),
        docs.write("page.html", "<html><body><p>" + prose + "</p><p>3.14 &amp; more.</p></body></html>"),
        docs.write("rich.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 " + prose + "\\par caf\\'e9 done. }"),
        docs.write("binary.txt", std::string("\x01\xff\xfe text\r\r\n\x80 more. ", 20)),
    };
    std::vector<DocumentFigures> alone;
    for (const std::string& file : files)
        alone.push_back(analyzeDocumentFigures(file, TextOptions{}, true));

    // Each thread records mismatches in a vector of its own, while files and alone are shared but
    // just read, so no lock is needed.
    const auto runMany = [&](std::vector<std::string>& failures) {
        for (int round = 0; round < 10; ++round) {
            for (std::size_t i = 0; i < files.size(); ++i) {
                if (standardFiguresCsvLine(analyzeDocumentFigures(files[i], TextOptions{}, true))
                    != standardFiguresCsvLine(alone[i]))
                    failures.push_back(files[i]);
            }
        }
    };
    std::vector<std::string> failuresA;
    std::vector<std::string> failuresB;
    // std::thread copies its arguments; std::ref makes each thread fill the caller's vector
    // instead.
    std::thread a(runMany, std::ref(failuresA));
    std::thread b(runMany, std::ref(failuresB));
    // Both joins must come before the vectors are read, and before the captured locals go out of
    // scope.
    a.join();
    b.join();
    // The message after << is evaluated on failure alone, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(failuresA.empty()) << failuresA.front();
    EXPECT_TRUE(failuresB.empty()) << failuresB.front();
    // Guards against an empty success, as two failed analyses would also compare equal. The prose
    // has 14 words repeated 2000 times, 28000 in all, well above the bound.
    EXPECT_GT(alone[0].record.words, 20000);
    EXPECT_GT(alone[2].record.words, 20000);
}

TEST(WorkingFolderTest, PrivateAndGoneAfterUse)
{
    std::string path;
    {
        // The inner block ends the folders' lifetime, so the path is copied out first for the
        // check that follows.
        WorkingFolder first;
        WorkingFolder second;
        path = first.path();
        EXPECT_NE(first.path(), second.path());
        struct stat info {};
        ASSERT_EQ(0, ::stat(path.c_str(), &info));
        // st_mode also holds the file type, so the mask keeps the permission bits: full access for
        // the owner, none for others.
        EXPECT_EQ(0700u, info.st_mode & 0777u);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
} // namespace vorlane
