#include "analysis/document_analysis.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/document_reading.h"
#include "analysis/occurrence_finder.h"
#include "analysis/repetition/repetition_counter.h"
#include "analysis/working_folder.h"
#include "tests/support/scratch_folder.h"

namespace vorlane {
namespace {

using testing::ScratchFolder;

std::string largeProse()
{
    std::string text;
    while (text.size() <= MaxWordListChars)
        text += "The lamp was lit at dusk, and the ships passed in the night!\n";
    return text;
}

// Each kind of document gives its parts: the extension, the text as the working file holds it
// (each line followed by CR LF), the word lists and the flags.
TEST(DocumentAnalysisValue, ThePartsOfTheValueForEachKindOfDocument)
{
    ScratchFolder docs;
    const std::string tail = "          "; // the blanks the analysis puts after a text's end
    const struct Case {
        const char* name;
        std::string content;
        std::string extension;
        bool hasText;
        std::string text; // "" for none; "*" when not checked
        bool fileTooLarge;
        std::string wordsAtoZ;
    } cases[] = {
        {"plain.TXT", "the cat and the dog\rsaw the cat.\nEnd", ".txt", true,
            "the cat and the dog\r\nsaw the cat.\r\nEnd\r\n" + tail + "\r\n", false, "cat - 2\r\nthe - 2\r\n"},
        {"page.html", "<html><body><p>The cat saw the cat.</p></body></html>", ".html", true, "*", false,
            "cat - 2\r\n"},
        {"notes.rtf", "{\\rtf1\\ansi The cat\\par saw the cat.}", ".rtf", true, "*", false, "cat - 2\r\n"},
        {"empty.txt", "", ".txt", false, "", false, ""},
        {"empty.htm", "", ".htm", false, "", false, ""},
        {"large.txt", largeProse(), ".txt", true, "*", true, ""},
    };
    for (const Case& c : cases) {
        DocumentAnalysisOptions options;
        options.wordLists = true;
        options.keptTextLimit = SIZE_MAX;
        const std::string path = docs.write(c.name, c.content);
        const DocumentAnalysis analysed = analyzeDocument(path, options);
        EXPECT_EQ(path, analysed.path) << c.name;
        EXPECT_EQ(c.extension, analysed.extension) << c.name;
        EXPECT_EQ(c.hasText, analysed.hasText) << c.name;
        if (c.text != "*") {
            EXPECT_EQ(c.text, analysed.text) << c.name;
        }
        if (c.hasText) {
            EXPECT_TRUE(analysed.text.ends_with("\r\n")) << c.name;
        }
        EXPECT_EQ(c.fileTooLarge, analysed.fileTooLarge) << c.name;
        EXPECT_EQ(c.wordsAtoZ, analysed.wordsAtoZ) << c.name;
        EXPECT_EQ(c.wordsAtoZ.empty(), analysed.wordCounts.empty()) << c.name;
        if (!c.hasText) {
            EXPECT_EQ(0, analysed.record.words) << c.name;
            EXPECT_EQ("(unknown)", analysed.record.label) << c.name;
        }
    }
}

// What the value keeps of the text is what was asked for, and parts not asked for stay empty;
// the figures do not depend on it.
TEST(DocumentAnalysisValue, KeepsTheTextOnlyAsFarAsAsked)
{
    ScratchFolder docs;
    const std::string path = docs.write("story.txt", "The keeper climbed the stairs.\nThe keeper lit the lamp.\n");

    const DocumentAnalysis figuresOnly = analyzeDocument(path);
    EXPECT_TRUE(figuresOnly.hasText);
    EXPECT_EQ("", figuresOnly.text);
    EXPECT_TRUE(figuresOnly.wordCounts.empty());
    EXPECT_TRUE(figuresOnly.sentenceSpans.empty());
    EXPECT_FALSE(figuresOnly.standard);

    DocumentAnalysisOptions options;
    options.wordLists = true;
    options.standardFigures = true;
    options.sentenceSpans = true;
    options.keptTextLimit = 12;
    const DocumentAnalysis cut = analyzeDocument(path, options);
    EXPECT_EQ("The keeper c", cut.text);
    // The lists and the standard figures are made on the whole text before it is cut.
    EXPECT_EQ("keeper - 2\r\nthe - 2\r\n", cut.wordsAtoZ);
    ASSERT_TRUE(cut.standard);
    EXPECT_EQ(10, cut.standard->counts.words);
    EXPECT_EQ(2u, cut.sentenceSpans.size());
    EXPECT_EQ(figuresOnly.record.words, cut.record.words);
    EXPECT_EQ(figuresOnly.record.sentences, cut.record.sentences);

    // A large document kept only in part: no lists, the figures of the whole.
    DocumentAnalysisOptions listsOnly;
    listsOnly.wordLists = true;
    listsOnly.keptTextLimit = 100;
    const std::string large = docs.write("large.txt", largeProse());
    const DocumentAnalysis partly = analyzeDocument(large, listsOnly);
    EXPECT_TRUE(partly.fileTooLarge);
    EXPECT_TRUE(partly.wordCounts.empty());
    EXPECT_EQ(100u, partly.text.size());
    EXPECT_EQ(analyzeDocument(large).record.words, partly.record.words);
    EXPECT_GT(partly.record.words, 300000);
}

// The value keeps the options it was made with and the standard model it was asked for: the
// whole model for a text within the limit, else (streamed piece by piece) its sentences alone,
// with the figures and the repetition lists of the same text.
TEST(DocumentAnalysisValue, KeepsItsOptionsAndTheStandardModelAskedFor)
{
    ScratchFolder docs;
    // Over a megabyte, so that the streamed model is joined from more than one piece.
    std::string text;
    for (int i = 0; text.size() < (std::size_t(1) << 20) + 4096; ++i)
        text += "The old bell rang over the\nharbour, and gull " + std::to_string(i % 97)
            + " cried.\n\nMr. Brown left.\n";
    const std::string path = docs.write("bells.txt", text);

    DocumentAnalysisOptions options;
    options.textOptions = TextOptions{false, ParagraphRule::BlankLines};
    options.standardFigures = true;
    options.standardModel = true;
    options.repetition = true;
    options.keptTextLimit = SIZE_MAX;
    const DocumentAnalysis whole = analyzeDocument(path, options);
    EXPECT_EQ((TextOptions{false, ParagraphRule::BlankLines}), whole.options);
    EXPECT_EQ(ParagraphRule::BlankLines, whole.options.paragraphRule);
    ASSERT_TRUE(whole.standardModel && whole.standard && whole.repetition);
    StandardText expected = standardText(whole.text, ParagraphRule::BlankLines);
    // Detected as English: the figures say so.
    EXPECT_EQ((LanguageReading{"en", LanguageChoice::Detected, "en", whole.language.confidence}), whole.language);
    expected.figures.language = whole.language;
    EXPECT_EQ(expected.words, whole.standardModel->words);
    EXPECT_EQ(expected.sentences, whole.standardModel->sentences);
    EXPECT_EQ(expected.figures, *whole.standard);
    EXPECT_EQ(repetitionLists(expected).phrases, whole.repetition->phrases);

    // Past the limit: no word is kept, and the rest comes out the same.
    options.standardModelTextLimit = 1000;
    options.standardSentences = true;
    const DocumentAnalysis streamed = analyzeDocument(path, options);
    ASSERT_TRUE(streamed.standardModel && streamed.standard && streamed.repetition);
    EXPECT_TRUE(streamed.standardModel->words.empty());
    EXPECT_TRUE(streamed.standardModel->paragraphs.empty());
    EXPECT_EQ(expected.sentences, streamed.standardModel->sentences);
    EXPECT_EQ(expected.figures, *streamed.standard);
    EXPECT_EQ(whole.repetition->words, streamed.repetition->words);
    EXPECT_EQ(whole.repetition->phrases, streamed.repetition->phrases);
    EXPECT_EQ(whole.repetition->openers, streamed.repetition->openers);
    EXPECT_EQ(whole.repetition->echoes.size(), streamed.repetition->echoes.size());
    // The sentences without the repetition lists: the same sentences.
    options.repetition = false;
    const DocumentAnalysis sentencesOnly = analyzeDocument(path, options);
    ASSERT_TRUE(sentencesOnly.standardModel);
    EXPECT_EQ(expected.sentences, sentencesOnly.standardModel->sentences);
    EXPECT_TRUE(sentencesOnly.standardModel->words.empty());
    EXPECT_EQ(expected.figures, *sentencesOnly.standard);

    // The figures alone keep neither; a document without text has zero counts and no model.
    const DocumentAnalysis figures = analyzeDocument(path, {.standardFigures = true});
    EXPECT_EQ(TextOptions{}, figures.options); // the paragraph rule left to the text
    EXPECT_FALSE(figures.standardModel || figures.repetition);
    options.repetition = true;
    const DocumentAnalysis empty = analyzeDocument(docs.write("empty.txt", ""), options);
    EXPECT_FALSE(empty.standardModel);
    ASSERT_TRUE(empty.standard && empty.repetition);
    EXPECT_EQ(0, empty.standard->counts.words);
    EXPECT_TRUE(empty.repetition->words.empty());
}

// The language: detected when left to the text (a text too short to tell read in the default
// language), or the one chosen; the figures, the model and the repetition lists are read in it.
TEST(DocumentAnalysisValue, ReadsTheTextInItsLanguage)
{
    ScratchFolder docs;
    std::string german;
    for (int i = 0; i < 6; ++i)
        german += "Die Kinder spielen und lachen im Garten, und die Eltern sitzen unter dem alten Baum.\n";
    const std::string path = docs.write("garten.txt", german);
    DocumentAnalysisOptions options;
    options.standardFigures = true;
    options.standardModel = true;
    options.repetition = true;
    options.keptTextLimit = SIZE_MAX;
    const DocumentAnalysis detected = analyzeDocument(path, options);
    EXPECT_EQ("de", detected.language.code);
    EXPECT_EQ(LanguageChoice::Detected, detected.language.choice);
    EXPECT_EQ("de", detected.language.detected);
    ASSERT_TRUE(detected.standard && detected.standardModel && detected.repetition);
    EXPECT_EQ(detected.language, detected.standard->language);
    EXPECT_EQ(detected.language, detected.standardModel->figures.language);
    EXPECT_EQ(
        standardFigures(detected.text, ParagraphRule::EveryLine, 1, nullptr, readingTextLanguage(detected)).counts,
        detected.standard->counts);
    // German function words are left out of the lists; "kinder" repeats.
    const auto listed = [&](std::string_view word) {
        return std::ranges::any_of(detected.repetition->words, [&](const auto& entry) { return entry.text == word; });
    };
    EXPECT_TRUE(listed("kinder"));
    EXPECT_FALSE(listed("und"));
    EXPECT_FALSE(listed("die"));

    options.textOptions.language = "fr";
    const DocumentAnalysis chosen = analyzeDocument(path, options);
    EXPECT_EQ((LanguageReading{"fr", LanguageChoice::Chosen, "", std::nullopt}), chosen.standard->language);

    // Four words cannot tell a language: the default one (English unless set otherwise).
    options.textOptions.language = std::string(AutomaticLanguage);
    options.textOptions.fallbackLanguage = "nl";
    const DocumentAnalysis shortText = analyzeDocument(docs.write("kurz.txt", "Die Kinder spielen heute.\n"), options);
    EXPECT_EQ("nl", shortText.standard->language.code);
    EXPECT_EQ(LanguageChoice::Fallback, shortText.standard->language.choice);
}

// A missing path gives the value of a document without text; an unreadable document throws
// the error its reader gives, word for word; no call writes a file.
TEST(DocumentAnalysisValue, MissingAndUnreadableDocumentsAndNoFileWritten)
{
    ScratchFolder docs;
    const DocumentAnalysis missing = analyzeDocument(docs.path() + "gone.txt");
    EXPECT_FALSE(missing.hasText);
    EXPECT_EQ(0, missing.record.words);
    EXPECT_EQ("(unknown)", missing.record.label);

    for (const char* name : {"broken.docx", "broken.epub", "broken.odt"}) {
        const std::string path = docs.write(name, "PK not really an archive");
        std::string expected;
        try {
            DocumentReading reading;
            reading.read(path);
        } catch (const std::exception& error) {
            expected = error.what();
        }
        ASSERT_NE("", expected) << name;
        try {
            analyzeDocument(path);
            ADD_FAILURE() << name << " did not throw";
        } catch (const std::exception& error) {
            EXPECT_EQ(expected, error.what()) << name;
        }
    }

    // Nothing beside the documents: the analysis keeps its text in memory.
    analyzeDocument(docs.write("story.txt", "The cat sat. The cat ran.\n"), {.wordLists = true});
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(docs.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(4u, names.size());
}

TEST(DocumentAnalysisValue, WorkingFileWrittenFromTheValueIsPrivate)
{
    ScratchFolder folder;
    const std::string path = folder.path() + "rawdoc.txt";
    writeWorkingFile(path, "old\r\n");
    writeWorkingFile(path, "The text\r\n");
    EXPECT_EQ("The text\r\n", folder.read("rawdoc.txt"));
    EXPECT_EQ(std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
        std::filesystem::status(path).permissions());
}

// The finder set up for a word chosen from the lists: small letters, as many lines as the A to
// Z list counts, and the lines of a text with CR, LF and CR LF breaks.
TEST(OccurrenceSearchTest, ChosenWordAgainstTheListsAndTheText)
{
    // "cat" opening line 3 is found but not counted in the lists, which count only words
    // after a space.
    const std::string text = "The cat sat.\rA dog\ncat food\r\nconcat\r\nno\r\nthe CAT.\r\n";
    const WordCountList counts = countRepeatedWords(text);
    const struct {
        const char* chosen;
        const char* word;
        int limit;
        int count;
        const char* found;
    } cases[] = {
        {"CAT", "cat", 2, 3, "Line 1:\r\ncat sat.\r\n\r\nLine 3:\r\ncat food\r\n\r\n"},
        {"the", "the", 0, 2, ""}, // never after a space: not in the lists
        {"dog", "dog", 0, 1, ""}, // once only: not in the lists
        {"absent", "absent", 0, 0, ""},
    };
    for (const auto& c : cases) {
        const OccurrenceSearch search = occurrenceSearchFor(c.chosen, counts);
        EXPECT_EQ(c.word, search.word) << c.chosen;
        EXPECT_EQ(c.limit, search.limit) << c.chosen;
        const Occurrences found = findOccurrences(text, search.word, search.limit);
        EXPECT_EQ(c.count, found.count) << c.chosen;
        EXPECT_EQ(c.found, found.text) << c.chosen;
    }
}

} // namespace
} // namespace vorlane
