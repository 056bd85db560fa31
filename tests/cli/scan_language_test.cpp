// vorlane-scan in other languages than English: --language, the language keys, each language's
// measures and verdict, and a language Vorlane has no measures for.

#include <gtest/gtest.h>

#include <string>

#include "tests/cli/scan_run.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::cli {
namespace {

using vorlane::cli::testing::Result;
using vorlane::cli::testing::scan;
using vorlane::testing::ScratchFolder;

// The value of `key` in the "standard" object of one line of JSON, as written (a string with
// its quotes).
std::string jsonValue(const std::string& json, const std::string& key)
{
    // The quotes and colon are part of the search, so "language" does not stop at
    // "language_detected".
    const std::string name = "\"" + key + "\":";
    // Starting at the "standard" object skips a key of the same name earlier in the line. Without
    // that object the search starts at npos and finds nothing, which gives "(missing)", a text
    // that no expectation of null accepts.
    const std::size_t at = json.find(name, json.find("\"standard\":{"));
    if (at == std::string::npos)
        return "(missing)";
    const std::size_t from = at + name.size();
    // A string runs to the next quote, so this suits only values without an escaped quote inside.
    if (json[from] == '"')
        return json.substr(from, json.find('"', from + 1) - from + 1);
    // A number or null ends at the comma or closing brace: "lix":null, gives null.
    return json.substr(from, json.find_first_of(",}", from) - from);
}

// The formulas each language has, the one its verdict names, and the words that verdict starts
// with.
const struct LanguageCase {
    // Also the name of the file the text is written to, and the value expected for "language".
    const char* code;
    const char* text;
    // Must differ from row to row, since the test expects every other row's key to be null.
    const char* key;    // a measure of the language
    // Begins with a quote because jsonValue returns strings with theirs.
    const char* verdict; // how the verdict starts
} Languages[] = {
    {"de",
        "Die Stadt liegt an einem großen Fluss. Im Sommer kommen viele Menschen, um am Ufer spazieren zu gehen und "
        "die Schiffe zu beobachten. Die Altstadt hat enge Gassen, alte Häuser und eine schöne Kirche.",
        "wstf1", "\"Schulstufe "},
    {"fr",
        "La ville se trouve au bord d'un grand fleuve. En été, beaucoup de gens viennent se promener sur la rive et "
        "regarder les bateaux. La vieille ville a des rues étroites et une belle église.",
        "kandel_moles", "\"Kandel-Moles "},
    {"es",
        "La ciudad está junto a un gran río. En verano llega mucha gente para pasear por la orilla y mirar los "
        "barcos. El casco antiguo tiene calles estrechas, casas viejas y una iglesia muy bonita.",
        "szigriszt_pazos", "\"Szigriszt-Pazos "},
    {"it",
        "La città si trova sulle rive di un grande fiume. D'estate arrivano molte persone per passeggiare lungo la "
        "riva e guardare le navi. Il centro storico ha strade strette, case antiche e una bella chiesa.",
        "gulpease", "\"Gulpease "},
    {"nl",
        "De stad ligt aan een grote rivier. In de zomer komen veel mensen om langs de oever te wandelen en naar de "
        "schepen te kijken. De oude binnenstad heeft smalle straten, oude huizen en een mooie kerk.",
        "flesch_douma", "\"Flesch-Douma "},
};

TEST(VorlaneScanLanguage, EachLanguageDetectedWithItsMeasuresAndVerdict)
{
    // Each text goes through detection, with no --language given, so a row's text has to be plain
    // enough in its language to reach the confidence of 0.7 asked for below.
    ScratchFolder docs;
    for (const LanguageCase& c : Languages) {
        SCOPED_TRACE(c.code);
        const Result r = scan({"--json", "--standard", docs.write(std::string(c.code) + ".txt", c.text)});
        ASSERT_EQ(0, r.code) << r.err;
        const std::string quoted = std::string("\"") + c.code + '"';
        EXPECT_EQ(quoted, jsonValue(r.out, "language"));
        EXPECT_EQ(quoted, jsonValue(r.out, "language_detected"));
        EXPECT_GE(std::stod(jsonValue(r.out, "language_confidence")), 0.7);
        // Its own measures and LIX; the English formulas and the others' are null.
        EXPECT_NE("null", jsonValue(r.out, c.key));
        EXPECT_NE("null", jsonValue(r.out, "lix"));
        EXPECT_EQ("null", jsonValue(r.out, "flesch_reading_ease"));
        EXPECT_EQ("null", jsonValue(r.out, "smog"));
        for (const LanguageCase& other : Languages) {
            // Both references point into Languages, so comparing addresses is enough to skip the
            // row's own key and check the four others.
            if (&other != &c) {
                EXPECT_EQ("null", jsonValue(r.out, other.key)) << other.key;
            }
        }
        // The verdict names the language's measure with its value to one decimal; only German
        // has a grade.
        const std::string verdict = jsonValue(r.out, "verdict");
        // rfind from position 0 can match only at the start, so this is a test for a prefix.
        EXPECT_EQ(0u, verdict.rfind(c.verdict, 0)) << verdict;
        if (std::string(c.code) == "de") {
            // Compared as written, digit for digit, not as numbers with a tolerance.
            EXPECT_EQ(jsonValue(r.out, "wstf1"), jsonValue(r.out, "consensus_grade"));
        } else {
            EXPECT_EQ("null", jsonValue(r.out, "consensus_grade"));
            char shown[32];
            // The space before and the colon after fence the number in: 61.27 is looked for as "
            // 61.3: ", which "161.3: " does not contain.
            std::snprintf(shown, sizeof shown, " %.1f: ", std::stod(jsonValue(r.out, c.key)));
            EXPECT_NE(std::string::npos, verdict.find(shown)) << verdict;
        }
    }
}

TEST(VorlaneScanLanguage, TheLanguageChosenOrBadUsage)
{
    ScratchFolder docs;
    // Relies on the German row staying first in the table.
    const std::string german = docs.write("de.txt", Languages[0].text);
    // Chosen: no detection, and the text read as chosen.
    const Result chosen = scan({"--json", "--standard", "--language", "fr", german});
    EXPECT_EQ("\"fr\"", jsonValue(chosen.out, "language"));
    EXPECT_EQ("null", jsonValue(chosen.out, "language_detected"));
    EXPECT_EQ("null", jsonValue(chosen.out, "language_confidence"));
    // The French measure is worked out although the text is German: the choice decides, not the
    // text.
    EXPECT_NE("null", jsonValue(chosen.out, "kandel_moles"));
    EXPECT_EQ("\"en\"", jsonValue(scan({"--json", "--standard", "--language=en", german}).out, "language"));
    // "auto" goes back to detection, which finds German again.
    EXPECT_EQ("\"de\"", jsonValue(scan({"--json", "--standard", "--language=auto", german}).out, "language"));

    // An unknown code, a code in capitals, an empty value, no value at all and a language's name
    // instead of its code all get the same message. The first element spells out its type so that
    // the braced list has one to deduce.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--language", "ru", german},
             {"--language=DE", german}, {"--language=", german}, {"--language"}, {"--language", "german", german}}) {
        const Result bad = scan(args);
        EXPECT_EQ(2, bad.code) << args.back();
        EXPECT_NE(std::string::npos, bad.err.find("--language needs auto, en, de, fr, es, it or nl")) << bad.err;
        EXPECT_EQ("", bad.out);
    }
}

// Russian: counts and LIX, no other measure, and the verdict says so.
TEST(VorlaneScanLanguage, ALanguageWithoutMeasures)
{
    ScratchFolder docs;
    const std::string file = docs.write("ru.txt",
        "Город стоит на большой реке. Летом сюда приезжает много людей, чтобы гулять по берегу и смотреть на "
        "корабли. В старом городе узкие улицы, старые дома и красивая церковь.");
    // Detection still names the language; what is absent is the measures, so the English and
    // German ones are null and there is no grade.
    const Result r = scan({"--json", "--standard", file});
    EXPECT_EQ("\"ru\"", jsonValue(r.out, "language"));
    EXPECT_EQ("\"Vorlane has no readability measures for Russian.\"", jsonValue(r.out, "verdict"));
    EXPECT_EQ("null", jsonValue(r.out, "consensus_grade"));
    EXPECT_EQ("null", jsonValue(r.out, "flesch_kincaid_grade"));
    EXPECT_EQ("null", jsonValue(r.out, "wstf1"));
    // LIX needs only sentence length and the share of long words, not syllables or constants
    // fitted to one language, so it can be given here too.
    EXPECT_NE("null", jsonValue(r.out, "lix"));
    EXPECT_NE("0", jsonValue(r.out, "syllables"));
    const Result lines = scan({"--standard", file});
    // The line breaks on both sides make this a whole line of the plain output, not part of
    // another.
    EXPECT_NE(std::string::npos, lines.out.find("\nlanguage: ru\n")) << lines.out;
    EXPECT_NE(std::string::npos, lines.out.find("\nverdict: Vorlane has no readability measures for Russian.\n"));
    const Result csv = scan({"--csv", "--standard", file});
    // The commas make this a whole column name, so "language_detected" alone would not satisfy it;
    // the next check looks for the code as a whole field in the same way.
    EXPECT_NE(std::string::npos, csv.out.find(",language,")) << csv.out;
    EXPECT_NE(std::string::npos, csv.out.find(",ru,")) << csv.out;
}

} // namespace
} // namespace vorlane::cli
