// vorlane-scan --standard: the standard figures in the JSON, label and CSV forms.

#include <gtest/gtest.h>

#include "tests/cli/scan_run.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::cli {
namespace {

using vorlane::cli::testing::Result;
using vorlane::cli::testing::scan;
using vorlane::testing::ScratchFolder;

// Three sentences of six one-syllable words: Flesch-Kincaid 0.39 x 6 + 11.8 - 15.59 = -1.45.
const char* const CatText = "The cat sat on the mat. The dog ran to the park. We had fun in the sun.";

// Pins the whole block of standard keys in one search string, from the end of the sentence spans
// to the start of the text, so a key added, moved or renamed inside it fails here.
TEST(VorlaneScanStandard, JsonKeysAfterTheSpansAndBeforeTheText)
{
    ScratchFolder docs;
    const std::string file = docs.write("cat.txt", CatText);
    const Result r = scan({"--json", "--standard", "--sentences", "--text", file});
    EXPECT_EQ(0, r.code);
    // Flesch Reading Ease is 206.835 - 1.015 x 6 - 84.6 x 1 = 116.145, and Gunning Fog 0.4 x 6 =
    // 2.4. The JSON keeps the digits of the computed doubles, so reordering the arithmetic can
    // change the last ones: the document's grade ends in 93 and a sentence's in 75. The consensus
    // is the middle one of the five grades -5.09, -4.07, -1.45, 2.40 and 3.13. For this English
    // text the keys from amstad to flesch_douma stay present as null. The standard spans leave out
    // the blank between sentences: 0 + 23 = 23, and the next starts at 24.
    EXPECT_NE(std::string::npos,
              r.out.find("\"reading_age\":2.43}],\"standard\":{\"sentences\":3,\"words\":18,\"syllables\":18,"
                         "\"polysyllables\":0,\"letters\":51,\"characters\":51,\"long_words\":0,\"language\":\"en\","
                         "\"language_detected\":\"en\",\"language_confidence\":0.98,\"monosyllables\":18,\"mostly_english\":true,"
                         "\"flesch_reading_ease\":116.14500000000001,\"flesch_kincaid_grade\":-1.4499999999999993,"
                         "\"gunning_fog\":2.4000000000000004,\"smog\":3.1291,\"coleman_liau\":-4.073333333333338,"
                         "\"ari\":-5.085000000000001,\"lix\":6,"
                         "\"amstad\":null,\"wstf1\":null,\"wstf2\":null,\"wstf3\":null,\"wstf4\":null,\"kandel_moles\":null,\"fernandez_huerta\":null,\"szigriszt_pazos\":null,\"gulpease\":null,\"flesch_vacca\":null,\"flesch_douma\":null,"
                         "\"consensus_grade\":-1.4499999999999993,"
                         "\"verdict\":\"Grade below 1: beginning readers, ages 5-6 (the five grade formulas give below 1 to 3.1). "
                         "Flesch Reading Ease 116.1: very easy.\",\"paragraphs\":\"lines\"},"
                         "\"standard_sentences\":[{\"start\":0,\"length\":23,\"words\":6,\"syllables\":6,"
                         "\"polysyllables\":0,\"grade\":-1.4499999999999975},{\"start\":24,\"length\":24,\"words\":6,"
                         "\"syllables\":6,\"polysyllables\":0,\"grade\":-1.4499999999999975},{\"start\":49,"
                         "\"length\":22,\"words\":6,\"syllables\":6,\"polysyllables\":0,\"grade\":-1.4499999999999975}],"
                         "\"fry\":{\"syllables_per_100\":100,\"sentences_per_100\":16.666666666666668,\"grade\":1,"
                         "\"sampled\":false},\"raygor\":{\"long_words_per_100\":0,\"sentences_per_100\":"
                         "16.666666666666668,\"grade\":3},\"text\":\"The cat"))
        << r.out;
    // Without --sentences there are no sentence keys, and without --standard no standard key.
    const Result figuresOnly = scan({"--json", "--standard", file});
    // With the spans left out, the standard key follows the word list directly.
    EXPECT_NE(std::string::npos, figuresOnly.out.find("\"words_by_frequency\":[[\"the\",4]],\"standard\":{"));
    EXPECT_EQ(std::string::npos, figuresOnly.out.find("standard_sentences"));
    // Searches the whole output for the bare word, so a leftover key with that word anywhere in
    // its name would fail too.
    EXPECT_EQ(std::string::npos, scan({"--json", file}).out.find("standard"));
}

// Without words the counts are 0, but the formulas, the verdict and both graph points are null,
// not 0, so a reader can tell "no result" from a real grade of 0. The language is still given as
// "en" although none was detected, and the sentence list is an empty array because --sentences
// asked for it.
TEST(VorlaneScanStandard, EmptyDocumentHasNullFormulas)
{
    ScratchFolder docs;
    const std::string file = docs.write("empty.txt", "");
    const Result r = scan({"--json", "--standard", "--sentences", file});
    EXPECT_EQ(0, r.code);
    EXPECT_NE(std::string::npos,
              r.out.find("\"standard\":{\"sentences\":0,\"words\":0,\"syllables\":0,\"polysyllables\":0,\"letters\":0,"
                         "\"characters\":0,\"long_words\":0,\"language\":\"en\",\"language_detected\":null,"
                         "\"language_confidence\":0,\"monosyllables\":0,\"mostly_english\":true,\"flesch_reading_ease\":null,"
                         "\"flesch_kincaid_grade\":null,\"gunning_fog\":null,\"smog\":null,\"coleman_liau\":null,"
                         "\"ari\":null,\"lix\":null,"
                         "\"amstad\":null,\"wstf1\":null,\"wstf2\":null,\"wstf3\":null,\"wstf4\":null,\"kandel_moles\":null,\"fernandez_huerta\":null,\"szigriszt_pazos\":null,\"gulpease\":null,\"flesch_vacca\":null,\"flesch_douma\":null,"
                         "\"consensus_grade\":null,\"verdict\":null,\"paragraphs\":\"lines\"},"
                         "\"standard_sentences\":[],\"fry\":null,\"raygor\":null}\n"));
}

// The label form lists the figures in the order of the JSON keys, rounds the formulas to two
// places (116.14500000000001 becomes 116.15) and writes "none" where the JSON has null. From the
// two graphs it gives the grade alone, and a blank line closes the block.
TEST(VorlaneScanStandard, LinesAfterTheReadabilityLines)
{
    ScratchFolder docs;
    const std::string file = docs.write("cat.txt", CatText);
    const Result r = scan({"--standard", file});
    EXPECT_EQ(0, r.code);
    EXPECT_NE(std::string::npos,
              r.out.find("Readability: Primer\nsentences: 3\nwords: 18\nsyllables: 18\npolysyllables: 0\nletters: 51\n"
                         "characters: 51\nlong_words: 0\nlanguage: en\nlanguage_detected: en\nlanguage_confidence: 0.98\n"
                         "monosyllables: 18\nmostly_english: true\nflesch_reading_ease: 116.15\n"
                         "flesch_kincaid_grade: -1.45\ngunning_fog: 2.40\nsmog: 3.13\ncoleman_liau: -4.07\n"
                         "ari: -5.09\nlix: 6.00\namstad: none\nwstf1: none\nwstf2: none\nwstf3: none\nwstf4: none\nkandel_moles: none\nfernandez_huerta: none\nszigriszt_pazos: none\ngulpease: none\nflesch_vacca: none\nflesch_douma: none\nconsensus_grade: -1.45\nverdict: Grade below 1: beginning readers, ages "
                         "5-6 (the five grade formulas give below 1 to 3.1). Flesch Reading Ease 116.1: very easy.\n"
                         "paragraphs: lines\nfry_grade: 1\nraygor_grade: 3\n\n"))
        << r.out;
    // Dots alone hold no word, so this file is not empty and still has no figures to compute.
    const std::string none = docs.write("none.txt", "...");
    const std::string noneLines = scan({"--standard", none}).out;
    EXPECT_NE(std::string::npos, noneLines.find("flesch_reading_ease: none\n"));
    // No point without words.
    EXPECT_NE(std::string::npos, noneLines.find("consensus_grade: none\nverdict: none\nparagraphs: lines\nfry_grade: none\nraygor_grade: none\n"));
}

// Three rows show the three cases: a full document, an empty one and a missing one. The missing
// file makes the exit code 1, but it neither stops the run nor loses its row.
TEST(VorlaneScanStandard, CsvColumnsAfterTheError)
{
    ScratchFolder docs;
    const std::string file = docs.write("cat.txt", CatText);
    const std::string empty = docs.write("empty.txt", "");
    const std::string missing = docs.path() + "/missing.txt";
    // The expected text fixes the row order as that of the arguments; the run uses a single job.
    const Result r = scan({"--csv", "--standard", "--jobs", "1", file, empty, missing});
    EXPECT_EQ(1, r.code);
    // One row carries two separate counts: Vorlane's own gives 19 words in 2 sentences (19 / 2 =
    // 9.5), the standard one 18 words in 3. For the empty file Vorlane's averages are 0, while the
    // standard formulas are blank fields. The missing file has blanks up to the 14th column, the
    // error, and blanks again for the standard columns after it, so rows keep the width of the
    // heading. Rows end in CR LF.
    EXPECT_EQ("file,kind,chars,words,sentences,syllables,words_per_sentence,chars_per_word,syllables_per_word,"
              "reading_age,grade_level,readability,file_too_large,error,std_sentences,std_words,std_syllables,language,"
              "flesch_reading_ease,flesch_kincaid_grade,gunning_fog,smog,coleman_liau,ari,lix,amstad,wstf1,wstf2,wstf3,"
              "wstf4,kandel_moles,fernandez_huerta,szigriszt_pazos,gulpease,flesch_vacca,flesch_douma,consensus_grade\r\n"
              + file + ",text,53,19,2,12,9.5,2.789473684210526,0.631578947368421,4.567631578947368,0.567631578947368,"
              "Primer,false,,3,18,18,en,116.14500000000001,-1.4499999999999993,2.4000000000000004,3.1291,"
              "-4.073333333333338,-5.085000000000001,6,,,,,,,,,,,,-1.4499999999999993\r\n"
              + empty + ",text,0,0,0,0,0,0,0,0,0,(unknown),false,,0,0,0,en,,,,,,,,,,,,,,,,,,,\r\n"
              + missing + ",,,,,,,,,,,,,No such file: " + missing + ",,,,,,,,,,,,,,,,,,,,,,,\r\n",
              r.out);
}

// The standard model's paragraphs: told from the text's shape, or chosen with --paragraphs;
// --no-linebreak-sentences is Vorlane's own count's alone.
TEST(VorlaneScanStandard, ParagraphsAreToldOrChosen)
{
    // Six comes from the five lines plus the full stop inside the second one: "before that." and
    // "Fishermen come in" are split there as well.
    ScratchFolder docs;
    // Prose hard-wrapped at 60 columns: two sentences, six when every line is a paragraph.
    const std::string wrapped = docs.write("wrapped.txt",
        "The harbour office opens at eight, but the queue starts long\n"
        "before that. Fishermen come in from the early tide with their\n"
        "logbooks under their arms, and the clerks, who have seen every\n"
        "kind of excuse for a late licence, listen to each one with the\n"
        "same patient face.\n");
    // Returns the value of a "key: value" line. The leading line break in the search keeps
    // "sentences" from matching inside a longer key. The 3 stands for that line break, the colon
    // and the blank: in "\nsentences: 2\n" the value starts at 9 + 3 = 12 and is 13 - 0 - 9 - 3 =
    // 1 character long. A missing key gives an empty string, which matches no expected value.
    const auto figure = [](const Result& r, const std::string& key) {
        const std::size_t at = r.out.find("\n" + key + ": ");
        return at == std::string::npos ? std::string() : r.out.substr(at + key.size() + 3, r.out.find('\n', at + 1) - at - key.size() - 3);
    };
    // No option and "auto" must agree, since telling from the shape is the default. The last two
    // cases add --no-linebreak-sentences to show that it changes neither the count nor the
    // paragraphs reported.
    const struct {
        std::vector<std::string> options;
        const char* sentences;
        const char* paragraphs;
    } cases[] = {
        {{}, "2", "blank-lines"},
        {{"--paragraphs", "auto"}, "2", "blank-lines"},
        {{"--paragraphs=lines"}, "6", "lines"},
        {{"--paragraphs", "blank-lines"}, "2", "blank-lines"},
        {{"--no-linebreak-sentences"}, "2", "blank-lines"},
        {{"--no-linebreak-sentences", "--paragraphs", "lines"}, "6", "lines"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--standard"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        // The file goes last, so each option before it has its own value and cannot take the file
        // name for one.
        args.push_back(wrapped);
        const Result r = scan(args);
        EXPECT_EQ(0, r.code) << r.err;
        EXPECT_EQ(c.sentences, figure(r, "sentences")) << r.out;
        EXPECT_EQ(c.paragraphs, figure(r, "paragraphs")) << r.out;
    }
    // The JSON names the paragraphs actually used, not the "auto" that led to them. Without
    // --sentences, "fry" comes straight after the standard object.
    EXPECT_NE(std::string::npos,
              scan({"--json", "--standard", wrapped}).out.find("\"paragraphs\":\"blank-lines\"},\"fry\":"));
    // The values are matched exactly: a capital letter, an empty value and an unknown word are
    // refused, and so is the option as the last argument with no value. Naming the vector type in
    // the first element gives the list its element type, to which the others are converted.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--paragraphs", "Lines", wrapped}, {"--paragraphs", "", wrapped},
          {"--paragraphs=every-line", wrapped}, {wrapped, "--paragraphs"}}) {
        const Result r = scan(bad);
        EXPECT_EQ(2, r.code) << bad[0];
        EXPECT_NE(std::string::npos, r.err.find("--paragraphs needs auto, lines or blank-lines")) << r.err;
    }
}

} // namespace
} // namespace vorlane::cli
