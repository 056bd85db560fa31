/*
 * Holds the table of measures for a text and the functions that look a measure up, work out its
 * value and name the band it falls in. Each row carries a function from StandardFigures to
 * MeasureValue, made from one of the templates below or a small lambda. A caller takes a row from
 * standardMeasures or findStandardMeasure and passes it to measureValue, which checks the text's
 * language before it runs the row's function; measureBand then puts words to a number. An empty
 * MeasureValue means there is nothing to show for this text. The table is constant, so no state
 * changes between calls.
 */
#include "measure_table.h"

#include <algorithm>
#include <cmath>

#include "analysis/language/language_measures.h"
#include "analysis/pictures/graph_samples.h"
#include "language_verdict.h"
#include "verdict.h"

namespace vorlane {

namespace {

// The counts the formulas read, as numbers to compute with.
struct Amounts {
    // The order of these fields matters: formula fills them by position, and since all are
    // doubles, two swapped fields would still compile and give wrong scores. They are doubles so
    // that the divisions below keep their fractions.
    double sentences;
    double words;
    // The formulas in this file read syllables only through syllablesPerWord.
    double syllables;
    // Gunning Fog takes these as a share of the words, SMOG as a number per 30 sentences. With 15
    // of them in 150 words and 10 sentences, Fog gives 0.4 × (15 + 10) = 10 and SMOG 1.043 × √45 +
    // 3.1291, about 10.1.
    double polysyllables;
    double letters;
    // Read by ARI alone: 675 characters in 150 words and 10 sentences give 4.71 × 4.5 + 0.5 × 15 −
    // 21.43, about 7.3.
    double characters;
    // Read by LIX alone: 30 long words in 150 words and 10 sentences give 15 + 20 = 35, which
    // LixBands calls plain.
    double longWords;

    // Neither average tests its divisor. That is left to formula, which builds an Amounts only
    // when there is at least one sentence and one word.
    double wordsPerSentence() const { return words / sentences; }
    // For 10 sentences, 150 words and 225 syllables the averages are 15 and 1.5, and the
    // Flesch-Kincaid row then gives 5.85 + 17.7 − 15.59 = 7.96, in the band that starts at 6.
    double syllablesPerWord() const { return syllables / words; }
};

// Makes a separate plain function for each member of StandardCounts, so that a row can store it in
// .value like any other function. A count of 0 is returned as 0 and not as an empty value, unlike
// in formula, where a text without words has no result.
template <std::int64_t StandardCounts::*Member>
MeasureValue count(const StandardFigures& figures)
{
    return figures.counts.*Member;
}

// A published formula on the counts, with its published constants; none for a text without a
// sentence or a word.
template <double (*Formula)(const Amounts&)>
MeasureValue formula(const StandardFigures& figures)
{
    const StandardCounts& c = figures.counts;
    // Both counts are divisors in the formulas: sentences in the words per sentence and in SMOG,
    // words in the shares per word. Without this test an empty text would yield infinities or NaN
    // instead of an empty value.
    if (c.sentences <= 0 || c.words <= 0)
        return {};
    // The values must stand in the order of the fields of Amounts. The casts are needed too,
    // because braces don't allow an integer variable to turn into a double silently.
    return Formula({static_cast<double>(c.sentences), static_cast<double>(c.words), static_cast<double>(c.syllables),
        static_cast<double>(c.polysyllables), static_cast<double>(c.letters), static_cast<double>(c.characters),
        static_cast<double>(c.longWords)});
}

// A measure of language_measures.h.
template <std::optional<double> (*Formula)(const StandardCounts&)>
MeasureValue languageFormula(const StandardFigures& figures)
{
    // Here the formula itself decides whether it has a value, so no counts are tested as they are
    // in formula. The number is unwrapped because the optional and MeasureValue are different
    // types; a missing one becomes an empty value and never 0, which would read as a real score.
    if (const std::optional<double> value = Formula(figures.counts))
        return *value;
    return {};
}

// The grade of the text's samples on the graph of `Kind`.
template <GraphKind Kind>
MeasureValue graphGrade(const StandardFigures& figures)
{
    // The samples may be missing, and the next step dereferences them, so this test must come
    // first.
    if (!figures.graphSamples)
        return {};
    // The graph and the point must be of the same Kind. The two graphs measure different things
    // along one axis, syllables for Fry and long words for Raygor, so a point made for one means
    // nothing on the other.
    const GraphReading reading = readGraph(readabilityGraph(Kind), graphPoint(Kind, *figures.graphSamples));
    // Only a point that lands in a grade's zone gives a number, in the same integer type as the
    // counts. For other outcomes the result is text, so a caller of a graph row must be ready for
    // a number, a text or an empty value.
    if (reading.verdict == GraphVerdict::Grade)
        return std::int64_t{reading.grade};
    return graphGradeText(reading);
}

// Flesch's published words.
constexpr MeasureBand ReadingEaseBands[] = {{BelowEverything, "very difficult"}, {30, "difficult"},
    {50, "fairly difficult"}, {60, "standard"}, {70, "fairly easy"}, {80, "easy"}, {90, "very easy"}};

// The readers of a US school grade.
constexpr MeasureBand GradeBands[] = {{BelowEverything, "beginning readers, ages 5-6"}, {1, "early readers, ages 6-9"},
    {4, "children, ages 9-11"}, {6, "ages 11-14, and most adults read it with ease"}, {9, "ages 14-16"},
    {11, "ages 16-18"}, {13, "college"}, {17, "graduate and professional"}};

constexpr MeasureBand LixBands[] = {{BelowEverything, "very easy"}, {30, "plain"}, {50, "hard"}};

// One row for each measure. Designated initialisers have to follow the order in which Measure
// declares its fields, and a field left out keeps the default given there. Give each new row a key
// of its own, as findStandardMeasure returns the first match, and a .value, as measureValue calls
// it without a test. Lambdas used for .value can't capture anything; what they need must come from
// the figures. Five rows set .inConsensus, the same five that the text of the consensus row names,
// so a change to one calls for a change to the other.
constexpr Measure Table[] = {
    {.key = "sentences",
        .csvColumn = "std_sentences",
        .caption = "Sentences",
        .meaning = "How many sentences the text has, as a reader counts them.",
        .about = "Sentences as a reader sees them: Unicode sentence boundaries, which keep \"Mr. Brown\" together, "
                 "within paragraphs (each line, or for hard-wrapped prose the lines between blank lines: "
                 "\"Paragraphs:\" below). Headings count as sentences; lines without a word do not.",
        .value = count<&StandardCounts::sentences>,
        .pageControl = "lblStdSentences"},
    {.key = "words",
        .csvColumn = "std_words",
        .caption = "Words",
        .meaning = "How many words the text has.",
        .about = "Words of letters or digits as a reader sees them: \"don't\" is one word, \"well-known\" two, and a "
                 "lone quote mark or dash is none.",
        .value = count<&StandardCounts::words>,
        .pageControl = "lblStdWords"},
    {.key = "syllables",
        .csvColumn = "std_syllables",
        .caption = "Syllables",
        .meaning = "How many syllables its words have.",
        .about = "Syllables from the CMU Pronouncing Dictionary; a spelling rule counts the words it does not hold, "
                 "and a number counts one.",
        .value = count<&StandardCounts::syllables>,
        .pageControl = "lblStdSyllables"},
    // The page shows the two averages beside the counts; vorlane-scan's lines and JSON do not.
    {.key = "words_per_sentence",
        .caption = "Words per sentence",
        .meaning = "How long the sentences are on average.",
        .about = "Words divided by sentences. Long sentences are the first thing that makes a text hard: most "
                 "plain-language guides aim at 15 to 20 words.",
        .format = MeasureFormat::Score,
        .value = formula<[](const Amounts& a) { return a.wordsPerSentence(); }>,
        .pageControl = "lblStdWordsPerSentence",
        .inStandard = false},
    {.key = "syllables_per_word",
        .caption = "Syllables per word",
        .meaning = "How long the words are on average.",
        .about = "Syllables divided by words. Everyday English runs at about 1.4 to 1.5; long, abstract words raise "
                 "it.",
        .format = MeasureFormat::Score,
        .value = formula<[](const Amounts& a) { return a.syllablesPerWord(); }>,
        .pageControl = "lblStdSyllablesPerWord",
        .inStandard = false},
    {.key = "polysyllables",
        .caption = "Polysyllables",
        .meaning = "How many words have three or more syllables.",
        .about = "Words of three or more syllables (Gunning Fog and SMOG use them).",
        .value = count<&StandardCounts::polysyllables>,
        .pageControl = "lblStdPolysyllables"},
    {.key = "letters",
        .caption = "Letters",
        .meaning = "How many letters its words have.",
        .about = "Letters of the words (Coleman-Liau uses them).",
        .value = count<&StandardCounts::letters>,
        .pageControl = "lblStdLetters"},
    {.key = "characters",
        .caption = "Characters",
        .meaning = "How many letters and digits its words have.",
        .about = "Letters and digits of the words (ARI uses them).",
        .value = count<&StandardCounts::characters>,
        .pageControl = "lblStdCharacters"},
    {.key = "long_words",
        .caption = "Long words",
        .meaning = "How many words are longer than six letters.",
        .about = "Words of more than six letters (LIX uses them).",
        .value = count<&StandardCounts::longWords>,
        .pageControl = "lblStdLongWords"},
    // The language the text was read in; the page says it in its "Read as" line instead.
    {.key = "language",
        .csvColumn = "language",
        .caption = "Language",
        .meaning = "The language the text was read in.",
        .about = "The language's code (ISO 639-1: \"en\", \"de\", \"fr\", \"es\", \"it\", \"nl\", \"ru\"...): "
                 "the one chosen, or the one detected in the text's first 2,000 words, English where detection "
                 "cannot tell (a short or mixed text). Sentences, words, syllables and the measures are those of "
                 "that language.",
        .format = MeasureFormat::Text,
        .value = [](const StandardFigures& figures) -> MeasureValue { return figures.language.code; },
        .overviewTitle = "Language"},
    {.key = "language_detected",
        .caption = "Language detected",
        .meaning = "The language detection found in the text; none when the language was chosen.",
        .about = "What CLD2 found in the text's first 2,000 words, whether or not it could tell reliably.",
        .format = MeasureFormat::Text,
        .value = [](const StandardFigures& figures) -> MeasureValue {
            // An empty code stands for no detection and becomes an empty value, so that it isn't
            // taken for a language with a blank name.
            if (figures.language.detected.empty())
                return {};
            return figures.language.detected;
        }},
    {.key = "language_confidence",
        .caption = "Language confidence",
        .meaning = "The share of the sampled text in the detected language, 0 to 1.",
        .about = "Below 0.7, or on fewer than 60 letters, the detection is unreliable and the text is read in the "
                 "default language.",
        .format = MeasureFormat::Score,
        .value = [](const StandardFigures& figures) -> MeasureValue {
            // A missing confidence is kept apart from a confidence of 0, which would be a real
            // result: no share of the sample in the detected language.
            if (!figures.language.confidence)
                return {};
            return *figures.language.confidence;
        }},
    {.key = "monosyllables",
        .caption = "Monosyllables",
        .meaning = "How many words have one syllable.",
        .about = "Words of one syllable (the first Wiener Sachtextformel uses them); a number counts as one.",
        .value = count<&StandardCounts::monosyllables>,
        .pageControl = "lblStdMonosyllables"},
    // The page says it in a note above the figures instead.
    {.key = "mostly_english",
        .caption = "Mostly English",
        .meaning = "Whether at least half of the words are in the English dictionary.",
        .about = "False when fewer than half of the words are in the CMU Pronouncing Dictionary: the formulas are "
                 "made for English.",
        .format = MeasureFormat::Flag,
        .value = [](const StandardFigures& figures) -> MeasureValue { return figures.mostlyEnglish; }},
    {.key = "flesch_reading_ease",
        .csvColumn = "flesch_reading_ease",
        .caption = "Flesch Reading Ease",
        .meaning = "How easy the text is to read: higher is easier, and plain English scores 60 to 70.",
        .about = "206.835 \u2212 1.015 \u00d7 words per sentence \u2212 84.6 \u00d7 syllables per word. Higher is "
                 "easier: 90 to 100 very easy (age 11), 60 to 70 plain English (ages 13 to 15), 30 to 50 hard "
                 "(college), below 30 very hard (graduates). Used by style guides, plain-language rules and US "
                 "insurance law.",
        .bands = ReadingEaseBands,
        .languages = "en",
        .format = MeasureFormat::Score,
        .value = formula<[](const Amounts& a) {
            // With 15 words per sentence and 1.5 syllables per word this is 206.835 − 15.225 −
            // 126.9 = 64.71, "standard" in ReadingEaseBands. Nothing holds the result between 0
            // and 100: a text of one-word sentences of one syllable scores 121.22, and long words
            // can push it below 0.
            return 206.835 - 1.015 * a.wordsPerSentence() - 84.6 * a.syllablesPerWord();
        }>,
        .pageControl = "lblStdReadingEase",
        .overviewTitle = "Reading\nEase"},
    {.key = "flesch_kincaid_grade",
        .csvColumn = "flesch_kincaid_grade",
        .caption = "Flesch-Kincaid grade",
        .meaning = "The US school grade that can read the text.",
        .about = "0.39 \u00d7 words per sentence + 11.8 \u00d7 syllables per word \u2212 15.59: the US school grade "
                 "that can read the text. Grade 8 or below suits the general public. The grade most tools report; "
                 "Vorlane's own grade level on the \"Document\" page is 5 higher by its formula, and counted on its "
                 "own words and sentences.",
        .bands = GradeBands,
        .languages = "en",
        .format = MeasureFormat::Score,
        .value
        = formula<[](const Amounts& a) { return 0.39 * a.wordsPerSentence() + 11.8 * a.syllablesPerWord() - 15.59; }>,
        .pageControl = "lblStdFleschKincaid",
        .overviewTitle = "Flesch-Kincaid\ngrade",
        .inConsensus = true},
    {.key = "gunning_fog",
        .csvColumn = "gunning_fog",
        .caption = "Gunning Fog",
        .meaning = "The years of schooling needed to read the text at first sight.",
        .about = "0.4 \u00d7 (words per sentence + 100 \u00d7 polysyllables per word): the years of schooling needed "
                 "to read the text at first sight. Above 12 is hard for a wide audience; popular magazines score 8 "
                 "to 10. Used for business and news writing.",
        .bands = GradeBands,
        .languages = "en",
        .format = MeasureFormat::Score,
        .value
        = formula<[](const Amounts& a) { return 0.4 * (a.wordsPerSentence() + 100.0 * a.polysyllables / a.words); }>,
        .pageControl = "lblStdGunningFog",
        .inConsensus = true},
    {.key = "smog",
        .csvColumn = "smog",
        .caption = "SMOG",
        .meaning = "The school grade needed to understand the text fully.",
        .about = "1.043 \u00d7 \u221a(polysyllables \u00d7 30 / sentences) + 3.1291: the grade needed to understand "
                 "the text fully. The usual measure for health information and patient leaflets, which aim at grade "
                 "6 to 8.",
        .bands = GradeBands,
        .languages = "en",
        .format = MeasureFormat::Score,
        .value
        = formula<[](const Amounts& a) { return 1.0430 * std::sqrt(a.polysyllables * 30.0 / a.sentences) + 3.1291; }>,
        .pageControl = "lblStdSmog",
        .inConsensus = true},
    {.key = "coleman_liau",
        .csvColumn = "coleman_liau",
        .caption = "Coleman-Liau",
        .meaning = "A US school grade reckoned from letters instead of syllables.",
        .about = "0.0588 \u00d7 letters per 100 words \u2212 0.296 \u00d7 sentences per 100 words \u2212 15.8: a US "
                 "school grade from letters instead of syllables. Used in education and by some US state agencies.",
        .bands = GradeBands,
        .languages = "en",
        .format = MeasureFormat::Score,
        .value = formula<[](const Amounts& a) {
            // Both rates are per 100 words, hence the factor 100 inside each bracket. With 675
            // letters, 150 words and 10 sentences they are 450 and about 6.67, and the grade is
            // 26.46 − 1.97 − 15.8, about 8.7. More sentences for the same words lower the grade.
            return 0.0588 * (100.0 * a.letters / a.words) - 0.296 * (100.0 * a.sentences / a.words) - 15.8;
        }>,
        .pageControl = "lblStdColemanLiau",
        .inConsensus = true},
    {.key = "ari",
        .csvColumn = "ari",
        .caption = "ARI",
        .meaning = "A US school grade reckoned from characters per word and words per sentence.",
        .about = "Automated Readability Index: 4.71 \u00d7 characters per word + 0.5 \u00d7 words per sentence "
                 "\u2212 21.43, a US school grade. Made for US Air Force technical manuals.",
        .bands = GradeBands,
        .languages = "en",
        .format = MeasureFormat::Score,
        .value
        = formula<[](const Amounts& a) { return 4.71 * a.characters / a.words + 0.5 * a.wordsPerSentence() - 21.43; }>,
        .pageControl = "lblStdAri",
        .inConsensus = true},
    {.key = "lix",
        .csvColumn = "lix",
        .caption = "LIX",
        .meaning = "How hard the text is from its sentence length and long words, in any language.",
        .about = "Words per sentence + the percentage of words longer than six letters. Below 30 very easy "
                 "(children's books), about 40 plain (fiction, newspapers), above 50 hard (official and specialist "
                 "texts). Common in Scandinavia and for texts in other languages.",
        .bands = LixBands,
        .format = MeasureFormat::Score,
        .value = formula<[](const Amounts& a) { return a.wordsPerSentence() + 100.0 * a.longWords / a.words; }>,
        .pageControl = "lblStdLix"},
    // The measures made for other languages than English (language_measures.h).
    {.key = "amstad",
        .csvColumn = "amstad",
        .caption = "Amstad reading ease",
        .meaning = "Flesch's reading ease made for German: higher is easier, 0 to 100.",
        .about = "180 \u2212 words per sentence \u2212 58.5 \u00d7 syllables per word (Amstad 1978): Flesch's scale "
                 "for German, read with Flesch's bands (60 to 70 standard).",
        .bands = ReadingEaseBands,
        .languages = "de",
        .format = MeasureFormat::Score,
        .value = languageFormula<amstad>,
        .pageControl = "lblStdAmstad"},
    {.key = "wstf1",
        .csvColumn = "wstf1",
        .caption = "Wiener Sachtextformel 1",
        .meaning = "The Austrian school grade (4 to 15) that can read the text: the German verdict's grade.",
        .about = "0.1935 \u00d7 MS + 0.1672 \u00d7 words per sentence + 0.1297 \u00d7 IW \u2212 0.0327 \u00d7 ES "
                 "\u2212 0.875 (Bamberger and Vanecek 1984), MS the per cent of words of 3 or more syllables, IW of "
                 "words of more than 6 letters, ES of words of one syllable: a school grade, made for German "
                 "non-fiction.",
        .languages = "de",
        .format = MeasureFormat::Score,
        .value = languageFormula<wstf1>,
        .pageControl = "lblStdWstf1"},
    {.key = "wstf2",
        .csvColumn = "wstf2",
        .caption = "Wiener Sachtextformel 2",
        .meaning = "The same school grade without one-syllable words.",
        .about = "0.2007 \u00d7 MS + 0.1682 \u00d7 words per sentence + 0.1373 \u00d7 IW \u2212 2.779 (Bamberger "
                 "and Vanecek 1984).",
        .languages = "de",
        .format = MeasureFormat::Score,
        .value = languageFormula<wstf2>,
        .pageControl = "lblStdWstf2"},
    {.key = "wstf3",
        .csvColumn = "wstf3",
        .caption = "Wiener Sachtextformel 3",
        .meaning = "The school grade from long words and sentences alone.",
        .about = "0.2963 \u00d7 MS + 0.1905 \u00d7 words per sentence \u2212 1.1144 (Bamberger and Vanecek 1984).",
        .languages = "de",
        .format = MeasureFormat::Score,
        .value = languageFormula<wstf3>,
        .pageControl = "lblStdWstf3"},
    {.key = "wstf4",
        .csvColumn = "wstf4",
        .caption = "Wiener Sachtextformel 4",
        .meaning = "The school grade, weighted for fiction.",
        .about = "0.2744 \u00d7 MS + 0.2656 \u00d7 words per sentence \u2212 1.693 (Bamberger and Vanecek 1984).",
        .languages = "de",
        .format = MeasureFormat::Score,
        .value = languageFormula<wstf4>,
        .pageControl = "lblStdWstf4"},
    {.key = "kandel_moles",
        .csvColumn = "kandel_moles",
        .caption = "Kandel-Moles",
        .meaning = "Flesch's reading ease made for French: higher is easier, 0 to 100.",
        .about = "207 \u2212 1.015 \u00d7 words per sentence \u2212 73.6 \u00d7 syllables per word (Kandel and "
                 "Moles 1958), read with Flesch's bands: the French verdict.",
        .bands = ReadingEaseBands,
        .languages = "fr",
        .format = MeasureFormat::Score,
        .value = languageFormula<kandelMoles>,
        .pageControl = "lblStdKandelMoles"},
    {.key = "fernandez_huerta",
        .csvColumn = "fernandez_huerta",
        .caption = "Fern\u00e1ndez Huerta",
        .meaning = "Flesch's reading ease made for Spanish: higher is easier, 0 to 100.",
        .about = "206.84 \u2212 60 \u00d7 syllables per word \u2212 1.02 \u00d7 words per sentence (Fern\u00e1ndez "
                 "Huerta 1959), read with Flesch's bands.",
        .bands = ReadingEaseBands,
        .languages = "es",
        .format = MeasureFormat::Score,
        .value = languageFormula<fernandezHuerta>,
        .pageControl = "lblStdFernandezHuerta"},
    {.key = "szigriszt_pazos",
        .csvColumn = "szigriszt_pazos",
        .caption = "Szigriszt-Pazos perspicuity",
        .meaning = "How easy a Spanish text is to read: higher is easier, and 55 to 65 is normal (INFLESZ).",
        .about = "206.835 \u2212 62.3 \u00d7 syllables per word \u2212 words per sentence (Szigriszt-Pazos 1993), "
                 "read with the INFLESZ bands: below 40 muy dif\u00edcil, 40 algo dif\u00edcil, 55 normal, 65 "
                 "bastante f\u00e1cil, 80 muy f\u00e1cil. The Spanish verdict.",
        .languages = "es",
        .format = MeasureFormat::Score,
        .value = languageFormula<szigrisztPazos>,
        .pageControl = "lblStdSzigrisztPazos"},
    {.key = "gulpease",
        .csvColumn = "gulpease",
        .caption = "Gulpease",
        .meaning = "How easy an Italian text is to read: 0 (hardest) to 100.",
        .about = "89 + (300 \u00d7 sentences \u2212 10 \u00d7 letters) / words (1988): below 80 hard for a reader "
                 "with primary school, below 60 for one with middle school, below 40 for one with secondary school. "
                 "The Italian verdict.",
        .languages = "it",
        .format = MeasureFormat::Score,
        .value = languageFormula<gulpease>,
        .pageControl = "lblStdGulpease"},
    {.key = "flesch_vacca",
        .csvColumn = "flesch_vacca",
        .caption = "Flesch-Vacca",
        .meaning = "Flesch's reading ease made for Italian: higher is easier.",
        .about = "217 \u2212 1.3 \u00d7 words per sentence \u2212 0.6 \u00d7 syllables per 100 words (Franchina "
                 "and Vacca 1986), read with Flesch's bands.",
        .bands = ReadingEaseBands,
        .languages = "it",
        .format = MeasureFormat::Score,
        .value = languageFormula<fleschVacca>,
        .pageControl = "lblStdFleschVacca"},
    {.key = "flesch_douma",
        .csvColumn = "flesch_douma",
        .caption = "Flesch-Douma",
        .meaning = "Flesch's reading ease made for Dutch: higher is easier, 0 to 100.",
        .about = "206.84 \u2212 0.93 \u00d7 words per sentence \u2212 0.77 \u00d7 syllables per 100 words (Douma "
                 "1960), read with Flesch's bands: the Dutch verdict.",
        .bands = ReadingEaseBands,
        .languages = "nl",
        .format = MeasureFormat::Score,
        .value = languageFormula<fleschDouma>,
        .pageControl = "lblStdFleschDouma"},
    // The verdict (verdict.h) and how the text was read; the page shows them above the figures.
    {.key = "consensus_grade",
        .csvColumn = "consensus_grade",
        .caption = "Consensus grade",
        .meaning = "The middle one of the five grade formulas: the grade the verdict gives.",
        .about = "The median of the Flesch-Kincaid grade, Gunning Fog, SMOG, Coleman-Liau and ARI: two of them give "
                 "a higher grade, two a lower one. The formulas often differ by a grade or more on the same text; "
                 "the middle one is steadier than any one of them. For German, the first Wiener Sachtextformel; "
                 "none for a language without a grade formula.",
        .bands = GradeBands,
        .format = MeasureFormat::Score,
        .value = [](const StandardFigures& figures) -> MeasureValue {
            // No grade becomes an empty value. A 0 in its place would be taken for a grade, and
            // GradeBands would give it the words for beginning readers. This row names no
            // languages of its own, so the choice between languages is left to consensusGrade.
            if (const std::optional<double> grade = consensusGrade(figures))
                return *grade;
            return {};
        },
        .overviewTitle = "Consensus\ngrade"},
    // The verdict's headline, in the folder overview's column.
    {.key = "verdict_headline",
        .caption = "Verdict",
        .meaning = "The verdict in a few words: the grade, or the language's reading-ease score and its band.",
        .about = "The consensus grade (for German the Schulstufe), or for French, Spanish, Italian and Dutch their "
                 "reading-ease score with its band in the language's words; for a language without measures, that "
                 "it has none.",
        .format = MeasureFormat::Text,
        .value = [](const StandardFigures& figures) -> MeasureValue {
            // The words come from shortVerdict, which works out the whole verdict again on each
            // call. It returns "" for a text with neither note, grade nor score, and the test
            // below turns that into an empty value, so that callers have one sign for nothing to
            // show.
            std::string words = shortVerdict(figures);
            if (words.empty())
                return {};
            return words;
        },
        .overviewTitle = "Verdict",
        .inStandard = false},
    {.key = "verdict",
        .caption = "Verdict",
        .meaning = "The consensus grade in words: who can read the text, and how easy it is.",
        .about = "The consensus grade with the readers of that grade, the spread of the five grade formulas, and "
                 "Flesch Reading Ease with its published word; for a text whose words are mostly not English, a "
                 "note that the measures are made for English.",
        .format = MeasureFormat::Text,
        .value = [](const StandardFigures& figures) -> MeasureValue {
            // The full line, where the row above gives the short form. Both start from verdictOf,
            // so the two can't rest on different verdicts for the same figures.
            std::string line = verdictLine(verdictOf(figures));
            // An empty line is treated as in the row above: no value instead of a blank text.
            if (line.empty())
                return {};
            return line;
        }},
    {.key = "paragraphs",
        .caption = "Paragraphs",
        .meaning = "How the text's lines were read: every line a paragraph, or blank lines between paragraphs.",
        .about = "\"lines\": every line is a paragraph (lists, poems, subtitles, one sentence or paragraph per "
                 "line); \"blank-lines\": paragraphs are separated by blank lines and the lines between are joined "
                 "(hard-wrapped prose). Told from the text's shape unless chosen.",
        .format = MeasureFormat::Text,
        .value = [](const StandardFigures& figures) -> MeasureValue {
            // The name is copied into a std::string, the type the other text rows return as well.
            return std::string(paragraphRuleName(figures.paragraphRule));
        }},
    // The graphs' grades: JSON gives them with their points, in "fry" and "raygor".
    {.key = "fry_grade",
        .caption = "Fry graph grade",
        .meaning = "The US school grade read off the Fry graph, from syllables and sentences per 100 words.",
        .about = "Fry's readability graph (1968, extended to grade 17 in 1977): syllables per 100 words against "
                 "sentences per 100 words, counted on three 100-word samples (beginning, middle, end) of a text of "
                 "300 words or more, else on the whole text. The zone the point falls in is the grade; a point "
                 "outside the zones is invalid, its words or its sentences too long for the graph. Used by teachers "
                 "to level school texts.",
        .languages = "en",
        .format = MeasureFormat::GraphGrade,
        .value = graphGrade<GraphKind::Fry>,
        .pageControl = "lblStdFryGrade",
        .inStandardJson = false},
    {.key = "raygor_grade",
        .caption = "Raygor graph grade",
        .meaning = "The grade read off the Raygor estimate graph, from long words and sentences per 100 words.",
        .about = "Raygor's estimate graph (1977): words of six or more letters per 100 words against sentences per "
                 "100 words, on the same samples as the Fry graph. Grades 3 to 12, then 13 for college and 17 for "
                 "professional readers; a point outside the zones is invalid. A quick check that needs no syllables.",
        .languages = "en",
        .format = MeasureFormat::GraphGrade,
        .value = graphGrade<GraphKind::Raygor>,
        .pageControl = "lblStdRaygorGrade",
        .inStandardJson = false},
};

} // namespace

// The span covers the whole table in its written order, including the rows that set .inStandard or
// .inStandardJson to false, so a caller that wants fewer rows has to test those flags itself. It
// points into constant data that lives as long as the program, so it can be kept and needs no
// freeing.
std::span<const Measure> standardMeasures()
{
    return Table;
}

// Finds a row by its exact key, with upper and lower case told apart. The pointer leads into the
// table itself: the caller doesn't own it and may keep it. An unknown key gives nullptr, which
// must be tested before the row is handed to measureValue or measureBand, as both take a
// reference.
const Measure* findStandardMeasure(std::string_view key)
{
    // The projection &Measure::key compares the key of each row, one after the other from the top.
    // The table is short, so a plain walk does without an index that would have to be kept in step
    // with it.
    const auto row = std::ranges::find(Table, key, &Measure::key);
    return row == std::end(Table) ? nullptr : &*row;
}

// Tells whether a measure applies to a text read in the language with this code. A row's languages
// are either EveryLanguage or a list of codes with one space between them.
bool madeForLanguage(const Measure& measure, std::string_view code)
{
    if (measure.languages == EveryLanguage)
        return true;
    // Takes one code off the front of the list in each round. For the list "de nl" and the code
    // "nl", the first round compares "de" and leaves "nl", and the second compares "nl" and
    // returns true. Only views are moved, so no text is copied.
    for (std::string_view rest = measure.languages; !rest.empty();) {
        const std::size_t space = rest.find(' ');
        // Whole codes are compared, so a code that is merely part of another doesn't match. For
        // the last code there is no space, and substr with npos as its length takes all that is
        // left.
        if (rest.substr(0, space) == code)
            return true;
        // The case without a space needs its own branch: npos + 1 wraps round to 0, so substr
        // would return the same rest again and the loop would never end.
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    return false;
}

// The way to get a measure's value for a text. Calling measure.value directly skips the language
// test, and a formula such as Flesch Reading Ease would then give a number for a German text too,
// since formula looks only at the counts.
MeasureValue measureValue(const Measure& measure, const StandardFigures& figures)
{
    // A measure made for other languages is empty here, just like one that can't be worked out, so
    // the caller can't tell the two apart from the value. Where that matters, it can ask
    // madeForLanguage.
    if (!madeForLanguage(measure, figures.language.code))
        return {};
    return measure.value(figures);
}

std::string_view measureBand(const Measure& measure, double value)
{
    // Stays empty for a measure without bands, such as wstf1 or gulpease, and for a value that
    // doesn't reach the first row.
    std::string_view words;
    for (const MeasureBand& band : measure.bands) {
        // Written as a negated <= so that NaN stops the walk at the first row and gets no words.
        // With band.from > value the test would be false for NaN in each round, and it would end
        // up with the words of the highest band.
        if (!(band.from <= value))
            break;
        words = band.words;
    }
    return words;
}

} // namespace vorlane
