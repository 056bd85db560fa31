/*
 * Runs the scan command on small documents and compares its exit code, standard output and
 * standard error with literal text. Most tests write their input to a ScratchFolder, pass the
 * resulting path to scan() and read code, out and err from the Result. Exit code 0 stands for a
 * finished run, 1 for a run with a missing file and 2 for bad usage. JSON is compared as raw text,
 * so the order of keys, the number format and the escapes are part of what is checked. The
 * repetition tests at the end also call the list writers directly, on lists filled in by hand.
 */
#include "scan_command.h"

#include "analysis/document_kinds.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "repetition_text.h"
#include "tests/cli/scan_run.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/utf16_text.h"

namespace vorlane::cli {
namespace {

using vorlane::testing::ScratchFolder;

using vorlane::cli::testing::Result;
using vorlane::cli::testing::scan;

// The ratios follow from the counts: 8 words / 2 sentences = 4, 20 chars / 8 words = 2.5, 4
// syllables / 8 words = 0.5. The 20 chars are 18 letters and 2 periods. Only "the" is in the word
// lists, because the other words occur once, and it is listed in lower case. The whole output is
// compared, so a new key or a changed order fails here first.
TEST(VorlaneScan, JsonHoldsTheWorkedExampleInKeyOrder)
{
    ScratchFolder docs;
    const std::string file = docs.write("example.txt", " The cat sat. The dog ran. ");
    const Result r = scan({"--json", file});
    EXPECT_EQ(0, r.code);
    EXPECT_EQ("{\"file\":\"" + file + "\",\"chars\":20,\"words\":8,\"sentences\":2,\"syllables\":4,"
              "\"words_per_sentence\":4,\"chars_per_word\":2.5,\"syllables_per_word\":0.5,"
              "\"reading_age\":0.87,\"grade_level\":-3.13,\"readability\":\"Primer\","
              "\"file_too_large\":false,\"words_a_to_z\":[[\"the\",2]],\"words_by_frequency\":[[\"the\",2]]}\n",
              r.out);
}

// The only sentence counted is the one that ends at the line break, so switching the option off
// leaves 0 sentences and no readability grade. Counting line breaks is the default, as the first
// run passes no option for it.
TEST(VorlaneScan, SentenceOptionAndTextKey)
{
    ScratchFolder docs;
    const std::string file = docs.write("two.txt", "One line here.\nAnother line.\xe9");
    const Result on = scan({"--json", "--text", file});
    EXPECT_NE(std::string::npos, on.out.find("\"sentences\":1,"));
    // The working text differs from the file: the lone LF has become CR LF, the byte E9 is written
    // as UTF-8, and a line of ten spaces follows the document. The closing brace in the expected
    // string makes "text" the last key.
    EXPECT_NE(std::string::npos, on.out.find("\"text\":\"One line here.\\r\\nAnother line.\xc3\xa9\\r\\n          \\r\\n\"}"));
    const Result off = scan({"--no-linebreak-sentences", "--json", file});
    EXPECT_NE(std::string::npos, off.out.find("\"sentences\":0,"));
    EXPECT_NE(std::string::npos, off.out.find("\"readability\":\"(unknown)\""));
}

// The same document as in the JSON example, with the figures rounded for reading: ratios get two
// decimals (4.00, 2.50), while the reading age 0.87 shows as 1 and the grade level -3.13 as -3.
TEST(VorlaneScan, LabelsAsTheWindowShowsThem)
{
    ScratchFolder docs;
    const std::string file = docs.write("example.txt", " The cat sat. The dog ran. ");
    const Result r = scan({file});
    EXPECT_EQ(0, r.code);
    EXPECT_EQ(file + "\nChars: 20\nWords: 8\nSentences: 2\nSyllables: 4\nWords per sentence: 4.00\n"
                     "Characters per word: 2.50\nSyllables per word: 0.50\nReading age: 1\nGrade level: -3\n"
                     "Readability: Primer\n\n",
              r.out);
}

TEST(VorlaneScan, EachFileIsAnalysedAsTheFirstDocument)
{
    ScratchFolder docs;
    const std::string first = docs.write("a.txt", " The cat sat. The dog ran. ");
    const std::string empty = docs.write("b.txt", "");
    const Result r = scan({"--json", "--text", first, empty});
    EXPECT_EQ(0, r.code);
    // The empty file finds no previous document: the reset figures, no working file, and so
    // no word lists, which the tool notes without failing.
    EXPECT_NE(std::string::npos, r.out.find("\"chars\":0,\"words\":0,"));
    EXPECT_NE(std::string::npos, r.out.find("\"readability\":\"(unknown)\",\"file_too_large\":false,\"words_a_to_z\":[],"
                                            "\"words_by_frequency\":[],\"text\":\"\"}"));
    // The whole of standard error is compared, so a.txt must add no note of its own.
    EXPECT_EQ(empty + ": no text was extracted, so the word lists are empty\n", r.err);
}

TEST(VorlaneScan, OccurrencesKeyComesBeforeTheText)
{
    ScratchFolder docs;
    const std::string file = docs.write("example.txt", " The cat sat. The dog ran. \xe9\nthe end");
    const Result r = scan({"--json", "--text", "--occurrences", "THE", file});
    EXPECT_EQ(0, r.code);
    EXPECT_NE(std::string::npos,
              r.out.find("\"file_too_large\":false,\"words_a_to_z\":[[\"the\",2]],\"words_by_frequency\":[[\"the\",2]],"
                         "\"occurrences\":{\"word\":\"the\",\"limit\":2,\"count\":2,"
                         "\"text\":\"Line 1:\\r\\nThe cat sat. The dog ran. \xc3\xa9\\r\\n\\r\\nLine 2:\\r\\nthe end\\r\\n\\r\\n\"},"
                         "\"text\":\""))
        << r.out;

    // A word that is not in the list lists no line, but its lines are still counted.
    const Result absent = scan({"--json", "--occurrences=cat", file});
    EXPECT_NE(std::string::npos,
              absent.out.find("\"occurrences\":{\"word\":\"cat\",\"limit\":0,\"count\":1,\"text\":\"\"}}"))
        << absent.out;
}

// The spans add up to the document's totals: 10 + 10 + 0 chars, 3 + 3 + 2 words and 2 + 2 + 0
// syllables make the 20, 8 and 4 of the worked example. The third span is the blank tail after the
// last period; it ends no sentence but still holds two words.
TEST(VorlaneScan, SentenceSpansComeAfterTheOccurrencesAndBeforeTheText)
{
    ScratchFolder docs;
    const std::string file = docs.write("example.txt", " The cat sat. The dog ran. ");
    const Result r = scan({"--json", "--text", "--sentences", "--occurrences", "the", file});
    EXPECT_EQ(0, r.code);
    // The ages agree with 0.39 x words + 11.8 x syllables / words - 6.59: for 3 words and 2
    // syllables 1.17 + 7.8667 - 6.59 = 2.4467, for the tail 0.78 + 0 - 6.59 = -5.81. The digits
    // are compared as text, so even a reordered floating-point sum that changes the last digit
    // fails.
    const std::string age = "2.4466666666666663";
    EXPECT_NE(std::string::npos,
              r.out.find("\"text\":\"Line 1:\\r\\nThe cat sat. The dog ran. \\r\\n\\r\\n\"},\"sentence_spans\":["
                         "{\"start\":0,\"length\":13,\"ends\":true,\"chars\":10,\"words\":3,\"syllables\":2,\"reading_age\":" + age + "},"
                         "{\"start\":13,\"length\":13,\"ends\":true,\"chars\":10,\"words\":3,\"syllables\":2,\"reading_age\":" + age + "},"
                         "{\"start\":26,\"length\":13,\"ends\":false,\"chars\":0,\"words\":2,\"syllables\":0,\"reading_age\":-5.81}],"
                         "\"text\":\" The cat sat. The dog ran. \\r\\n          \\r\\n\"}\n"))
        << r.out;

    // A span without a word (the first word of a text is not counted) has no reading age.
    const std::string noWords = docs.write("hi.txt", "Hi. Yo.");
    // With 0 words the syllables per word cannot be formed, hence null rather than a number, which
    // JSON could not hold as NaN or infinity.
    EXPECT_NE(std::string::npos, scan({"--json", "--sentences", noWords}).out.find(
        "\"sentence_spans\":[{\"start\":0,\"length\":3,\"ends\":true,\"chars\":3,\"words\":0,\"syllables\":1,\"reading_age\":null},"));
}

// Each line gives the reading age, the number of words and the sentence, highest age first and not
// in document order. Ten syllables in four words give 1.56 + 29.5 - 6.59 = 24.47, three in three
// words 1.17 + 11.8 - 6.59 = 6.38.
TEST(VorlaneScan, SentencesHardestFirstAfterTheLabels)
{
    ScratchFolder docs;
    const std::string file = docs.write("e.txt", " Dogs do run. Elephants are enormous animals. Cats nap.\n");
    const Result r = scan({"--sentences", file});
    EXPECT_EQ(0, r.code);
    const std::size_t listing = r.out.find("Readability: ");
    // Without the label the search for the blank line below would start at npos and the comparison
    // would say nothing useful, so the test stops here.
    ASSERT_NE(std::string::npos, listing);
    // The last span, up to the end of the text, holds the period blanked before the line break
    // and the line break itself as two more words.
    EXPECT_EQ("24.47 4 Elephants are enormous animals.\n"
              "6.38 3 Dogs do run.\n"
              "0.87 4 Cats nap.\n\n",
              r.out.substr(r.out.find("\n\n", listing) + 2))
        << r.out;
}

// The first list is alphabetical, the second by falling count; there the tie between a and b comes
// out as b before a. The occurrence line starts at the first "a", without the "b b" before it, and
// ends in a plain LF where the JSON has CR LF.
TEST(VorlaneScan, ListsAndOccurrencesAfterTheLabels)
{
    ScratchFolder docs;
    const std::string file = docs.write("example.txt", " b b a a c c c\n");
    const Result r = scan({"--words", "--by-frequency", "--occurrences", "a", file});
    EXPECT_EQ(0, r.code);
    EXPECT_NE(std::string::npos, r.out.find("Readability: (unknown)\n\n"
                                            "a - 2\nb - 2\nc - 3\n\n"
                                            "c - 3\nb - 2\na - 2\n\n"
                                            "Line 1:\na a c c c\n\n"))
        << r.out;
    EXPECT_EQ("", r.err);

    // An option that needs a word but stands last is bad usage, even though a file was given.
    EXPECT_EQ(2, scan({file, "--occurrences"}).code);
}

// Each added line is 10 bytes, and the loop still adds one at exactly 2,000,000, so the file is
// 2,000,010 bytes with 200,001 lines. The lists are empty and the limit is therefore 0, yet all
// lines with "cat" are counted, and the run still succeeds.
TEST(VorlaneScan, FileTooLargeHasNoWordLists)
{
    ScratchFolder docs;
    std::string text;
    while (text.size() <= 2'000'000)
        text += " the cat\r\n";
    const std::string file = docs.write("large.txt", text);
    const Result r = scan({"--json", "--occurrences", "cat", file});
    EXPECT_EQ(0, r.code);
    EXPECT_NE(std::string::npos, r.out.find("\"file_too_large\":true,\"words_a_to_z\":[],\"words_by_frequency\":[],"
                                            "\"occurrences\":{\"word\":\"cat\",\"limit\":0,\"count\":"
                                            + std::to_string(text.size() / 10) + ",\"text\":\"\"}}"));
}

// Plain text and HTML end at their first NUL byte: where one cuts the text is said, in the JSON
// right after file_too_large and on standard error (a document it does not cut has no key).
TEST(VorlaneScan, ANulThatEndsTheTextIsSaid)
{
    using namespace std::string_literals;
    ScratchFolder docs;
    // The s suffix keeps the bytes after the embedded NUL; a plain literal would be cut there on
    // conversion to std::string. Offsets count bytes from the start of the file: e.txt is 3 for
    // the mark + 8, f.txt is 2 + 8 x 2 = 18, and g.htm, which has no mark, is 27 x 2 = 54.
    const struct {
        const char* name;
        std::string bytes;
        int offset;
    } cases[] = {
        {"a.txt", "One two.\0Three four.\n"s, 8},
        {"b.htm", "<html><body><p>One two.</p>\0<p>Three.</p></body></html>"s, 27},
        {"c.rtf", "Not rich text.\0{\\rtf1 x}"s, 14}, // read as the plain text it is
        {"d.txt", "\0Nothing counted.\n"s, 0},
        // The offset is the file's: after a byte-order mark, and for UTF-16 that of the unit 0.
        {"e.txt", "\xEF\xBB\xBFOne two.\0Three.\n"s, 11},
        {"f.txt", "\xFF\xFE"s + vorlane::testing::utf16("One two.\0Three four.\n"s, false), 18},
        {"g.htm", vorlane::testing::utf16("<html><body><p>One two.</p>\0<p>Three.</p></body></html>"s, true), 54},
        {"h.txt", "\xFE\xFF"s + vorlane::testing::utf16("\0Nothing counted.\n"s, true), 2},
    };
    for (const auto& c : cases) {
        const std::string file = docs.write(c.name, c.bytes);
        const std::string note = file + ": The text ends at a NUL byte at offset " + std::to_string(c.offset)
            + "; the rest of the file is not counted.\n";
        const Result json = scan({"--json", file});
        EXPECT_EQ(0, json.code);
        EXPECT_NE(std::string::npos,
            json.out.find(
                "\"file_too_large\":false,\"text_ends_at\":" + std::to_string(c.offset) + ",\"words_a_to_z\""))
            << json.out;
        // With JSON the note has to come first but other notes may follow it; in the modes below
        // it must be all that is written to standard error.
        EXPECT_EQ(0u, json.err.find(note)) << json.err;
        EXPECT_EQ(note, scan({file}).err);
        // The CSV's columns stay as they are; the note goes to standard error.
        EXPECT_EQ(note, scan({"--csv", file}).err);
        EXPECT_EQ(note, scan({"--csv", "--standard", file}).err);
    }
    const Result whole = scan({"--json", docs.write("z.txt", "No NUL here.\n")});
    EXPECT_EQ(std::string::npos, whole.out.find("text_ends_at"));
    EXPECT_EQ("", whole.err);
    EXPECT_EQ("", scan({"--csv", docs.path() + "z.txt"}).err);
}

// A page whose body holds no text has no working text: it is said, as for an empty file.
TEST(VorlaneScan, AnEmptyBodyIsNoText)
{
    ScratchFolder docs;
    const std::string file = docs.write("empty.html", "<html><body></body></html>");
    const Result r = scan({"--json", file});
    EXPECT_EQ(0, r.code);
    EXPECT_EQ(file + ": no text was extracted, so the word lists are empty\n", r.err);
}

// A file name is printed with its control characters escaped, so that it cannot forge a line of
// output or command the terminal.
TEST(VorlaneScan, ControlCharactersInFileNamesAreEscaped)
{
    // Each control character becomes a backslash, an x and two capital hex digits, while the
    // printable rest of the sequence, such as [31m, stays. The message for a missing file goes
    // through the same escaping. The scratch folder's file system has to accept a line break in a
    // name.
    ScratchFolder docs;
    const std::string file = docs.write("bell\x1b[31m\nred.txt", " The cat sat. ");
    const Result r = scan({file});
    EXPECT_EQ(0, r.code);
    EXPECT_EQ(0u, r.out.find(docs.path() + "bell\\x1B[31m\\x0Ared.txt\nChars: ")) << r.out;
    const Result missing = scan({docs.path() + "gone\r.txt"});
    EXPECT_EQ("No such file: " + docs.path() + "gone\\x0D.txt\n", missing.err);
}

// A missing file does not end the run: it is named on standard error, the files after it are
// analysed, and the exit code becomes 1. Bad usage gives 2.
TEST(VorlaneScan, MissingFilesAndBadUsage)
{
    ScratchFolder docs;
    const std::string good = docs.write("a.txt", "Some text here.");
    const Result missing = scan({docs.path() + "nope.txt", good});
    EXPECT_EQ(1, missing.code);
    EXPECT_EQ("No such file: " + docs.path() + "nope.txt\n", missing.err);
    EXPECT_NE(std::string::npos, missing.out.find(good + "\nChars:")); // the other file still analysed

    EXPECT_EQ(2, scan({}).code);
    EXPECT_EQ(2, scan({"--bogus", good}).code);
    const Result help = scan({"--help"});
    EXPECT_EQ(0, help.code);
    EXPECT_NE(std::string::npos, help.out.find("Usage: vorlane-scan"));
    // Every kind of document read is named on one line.
    const std::size_t begin = help.out.find("Analyses each document (.txt, ");
    ASSERT_NE(std::string::npos, begin);
    const std::string line = help.out.substr(begin, help.out.find('\n', begin) - begin);
    // The punctuation is part of the search so that a short extension is not found inside a longer
    // one: ".htm," does not occur in ".html,". A new entry in documentExtensions() therefore needs
    // its place in this help line, followed by a comma, with .pdf closing the list before the
    // semicolon.
    for (const std::string_view extension : documentExtensions())
        EXPECT_NE(std::string::npos, line.find(std::string(extension) + (extension == ".pdf" ? ";" : ","))) << line;
}

} // namespace
} // namespace vorlane::cli

namespace vorlane::cli {
namespace {

// The echo's positions count from 0: "storm" starts at 4, and at 16 + 4 = 20 in the second
// sentence. "the" is an opener and part of a phrase but is not among the repeated words.
TEST(VorlaneScanRepetition, JsonKeyAfterTheSentenceSpansAndBeforeTheText)
{
    ScratchFolder docs;
    const std::string file = docs.write("storm.txt", "The storm came. The storm went.\n");
    const Result r = scan({"--json", "--sentences", "--repetition", "--text", file});
    EXPECT_EQ(0, r.code);
    EXPECT_NE(std::string::npos,
              r.out.find("}],\"repetition\":{\"words\":[{\"word\":\"storm\",\"count\":2}],"
                         "\"phrases\":[{\"phrase\":\"the storm\",\"count\":2}],"
                         "\"openers\":[{\"word\":\"the\",\"count\":2}],"
                         "\"echoes\":[{\"word\":\"storm\",\"first\":4,\"second\":20}]},\"text\":\"The storm"))
        << r.out;
    // After the standard measures, their sentences and the graphs' points.
    const Result standard = scan({"--json", "--sentences", "--standard", "--repetition", file});
    const std::size_t sentences = standard.out.find("\"standard_sentences\":[");
    const std::size_t raygor = standard.out.find(",\"raygor\":{");
    const std::size_t repetition = standard.out.find("},\"repetition\":{\"words\":");
    EXPECT_NE(std::string::npos, sentences);
    EXPECT_NE(std::string::npos, repetition);
    // A missing raygor key is caught as well: its npos would be the largest value, so the next
    // comparison would fail.
    EXPECT_LT(sentences, raygor);
    EXPECT_LT(raygor, repetition);
    // Without the other keys it follows the word lists.
    const Result plain = scan({"--json", "--repetition", file});
    EXPECT_NE(std::string::npos, plain.out.find("\"words_by_frequency\":[[\"storm\",2]],\"repetition\":{\"words\":"));
    // The output ends in two braces and a newline, so the third character from the end closes the
    // repetition object, and no key follows it.
    EXPECT_EQ('}', plain.out.at(plain.out.size() - 3)); // the lists' object, then the file's
}

TEST(VorlaneScanRepetition, HeadedListsAfterTheLabels)
{
    ScratchFolder docs;
    const std::string file = docs.write("storm.txt", "The storm came. The storm went.\n");
    const Result r = scan({"--repetition", file});
    EXPECT_EQ(0, r.code);
    const std::string lists = "Repeated words\nstorm - 2\n\nRepeated phrases\nthe storm - 2\n\nSentence openers\nthe - 2\n\n";
    // Guards the subtraction below, which would wrap around for an output shorter than the lists.
    // Only the end is compared, as the labels come first.
    ASSERT_GE(r.out.size(), lists.size());
    EXPECT_EQ(r.out.substr(r.out.size() - lists.size()), lists);
    EXPECT_NE(std::string::npos, r.out.find("Readability: "));
}

// Lists that reached their memory budget are said to be partial: a key right after the lists,
// absent otherwise, and a line on standard error naming where they stop.
TEST(VorlaneScanRepetition, PartialListsAreSaidSo)
{
    RepetitionLists lists;
    lists.words = {{"storm", 2}};
    // Writes the lists' keys as they stand inside a file's object, with another key after them, so
    // that the separators are checked too. The writer's block ends before the string is read.
    const auto keys = [](const RepetitionLists& written) {
        std::ostringstream out;
        {
            JsonWriter json(out);
            json.beginObject();
            writeRepetitionKeys(json, written);
            json.key("text");
            json.text("");
            json.endObject();
        }
        return out.str();
    };
    EXPECT_EQ(
        "{\"repetition\":{\"words\":[{\"word\":\"storm\",\"count\":2}],\"phrases\":[],\"openers\":[],\"echoes\":[]},"
        "\"text\":\"\"}",
        keys(lists));
    // Setting stoppedAt is what marks the lists as partial. The JSON says only true; the position
    // itself goes into the note for standard error.
    lists.stoppedAt = 1234;
    EXPECT_EQ(
        "{\"repetition\":{\"words\":[{\"word\":\"storm\",\"count\":2}],\"phrases\":[],\"openers\":[],\"echoes\":[]},"
        "\"repetition_partial\":true,\"text\":\"\"}",
        keys(lists));
    // For the marks alone, the key without the lists.
    std::ostringstream alone;
    {
        JsonWriter json(alone);
        json.beginObject();
        writeRepetitionPartialKey(json, lists);
        json.endObject();
    }
    EXPECT_EQ("{\"repetition_partial\":true}", alone.str());
    // The budget is passed in bytes and shown in units of 2^20: 1184 << 20 is 1,241,513,984 bytes,
    // printed as 1184 MB.
    EXPECT_EQ("big.txt: the repetition lists stop at byte 1234 of the text, where they reached their memory budget "
              "of 1184 MB; the text after it is not counted in them\n",
        repetitionPartialNote("big.txt", 1234, std::uint64_t{1184} << 20));
}

// Lists without entries keep their keys and hold empty arrays, so a reader of the JSON finds the
// same shape each time. With --csv the option is refused as bad usage, and the message names it.
TEST(VorlaneScanRepetition, EmptyListsAndCsvRefused)
{
    ScratchFolder docs;
    const std::string file = docs.write("once.txt", "Each word once.\n");
    EXPECT_NE(std::string::npos, scan({"--json", "--repetition", file})
                                     .out.find("\"repetition\":{\"words\":[],\"phrases\":[],\"openers\":[],\"echoes\":[]}}"));
    const Result csv = scan({"--csv", "--repetition", file});
    EXPECT_EQ(2, csv.code);
    EXPECT_NE(std::string::npos, csv.err.find("--repetition"));
}

} // namespace
} // namespace vorlane::cli
