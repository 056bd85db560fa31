/*
 * Turns the counts of a text read in another language than English into a verdict, and into the
 * sentences that name its language. languageVerdict picks by language code: German goes to
 * germanVerdict, which fills a school grade, French, Spanish, Italian and Dutch go to
 * scoreVerdict, which fills a score, and other codes get just a note. shortVerdict later tells
 * these kinds apart by which fields are set. Nothing is kept between calls.
 */
#include "language_verdict.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "analysis/language/language_measures.h"
#include "analysis/language/language_table.h"
#include "measure_table.h"

namespace vorlane {

namespace {

// The Wiener Sachtextformeln's published range of school grades.
constexpr double LowestSchoolGrade = 1;
constexpr double HighestSchoolGrade = 15;

std::string oneDecimal(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    // std::to_chars writes no closing zero, so the text ends at result.ptr.
    std::string text(buffer, result.ptr);
    // A value such as -0.04 rounds to "-0.0"; the sign is dropped.
    return text == "-0.0" ? "0.0" : text;
}

// "assez difficile (fairly difficult)", or the words once where both say the same.
std::string bothWords(const BandWords& words)
{
    if (words.own == words.english)
        return std::string(words.own);
    return std::string(words.own) + " (" + std::string(words.english) + ')';
}

// Flesch's bands in German, for Amstad's reading ease.
BandWords germanFleschBand(double score)
{
    struct Band {
        double from;
        BandWords words;
    };
    static constexpr Band Bands[] = {
        {90, {"sehr leicht", "very easy"}},
        {80, {"leicht", "easy"}},
        {70, {"mittelleicht", "fairly easy"}},
        {60, {"mittel", "standard"}},
        {50, {"mittelschwer", "fairly difficult"}},
        {30, {"schwer", "difficult"}},
    };
    // The rows run from high to low and the first one reached wins: 62.3 misses 90, 80 and 70 and
    // stops at 60, "mittel".
    for (const Band& band : Bands) {
        if (score >= band.from)
            return band.words;
    }
    return {"sehr schwer", "very difficult"};
}

// The German school grade as a whole number within the formulas' range.
void schoolGradeWords(double grade, std::string& own, std::string& english)
{
    // The two cuts match std::lround, which rounds halves away from zero: 0.5 becomes 1 and 15.49
    // becomes 15, while 15.5 would become 16 and so counts as above.
    if (grade < LowestSchoolGrade - 0.5) {
        own = "unter Schulstufe 1";
        english = "below school grade 1";
    } else if (grade >= HighestSchoolGrade + 0.5) {
        own = "über Schulstufe 15";
        english = "above school grade 15";
    } else {
        const std::string number = std::to_string(std::lround(grade));
        own = "Schulstufe " + number;
        english = "school grade " + number;
    }
}

Verdict germanVerdict(const StandardFigures& figures)
{
    Verdict verdict;
    verdict.grade = wstf1(figures.counts);
    // Without the first formula's grade the verdict stays empty, since the headline and the spread
    // both start from it.
    if (!verdict.grade)
        return verdict;
    std::string own;
    std::string english;
    schoolGradeWords(*verdict.grade, own, english);
    verdict.headline = own;
    verdict.readers = english + " by the first Wiener Sachtextformel";
    double lowest = *verdict.grade;
    double highest = *verdict.grade;
    for (const auto formula : {wstf2, wstf3, wstf4}) {
        // A formula without a value is replaced by the first grade, so it can't widen the spread.
        const double grade = formula(figures.counts).value_or(*verdict.grade);
        lowest = std::min(lowest, grade);
        highest = std::max(highest, grade);
    }
    verdict.spread = "the four Wiener Sachtextformeln give " + oneDecimal(lowest) + " to " + oneDecimal(highest);
    if (const std::optional<double> ease = amstad(figures.counts))
        verdict.readingEase = "Amstad " + oneDecimal(*ease) + ": " + bothWords(germanFleschBand(*ease));
    return verdict;
}

// A verdict made of a reading-ease score and its band.
Verdict scoreVerdict(std::string_view name, std::optional<double> score, BandWords (*band)(double))
{
    Verdict verdict;
    // The grade stays unset; shortVerdict looks for a score without a grade when it adds the band.
    verdict.score = score;
    if (score) {
        verdict.headline = std::string(name) + ' ' + oneDecimal(*score);
        verdict.readers = bothWords(band(*score));
    }
    return verdict;
}

} // namespace

std::optional<double> languageGrade(const StandardFigures& figures)
{
    if (figures.language.code == "de")
        return wstf1(figures.counts);
    return std::nullopt;
}

Verdict languageVerdict(const StandardFigures& figures)
{
    const std::string& code = figures.language.code;
    if (code == "de")
        return germanVerdict(figures);
    if (code == "fr")
        return scoreVerdict("Kandel-Moles", kandelMoles(figures.counts), frenchFleschBand);
    if (code == "es")
        return scoreVerdict("Szigriszt-Pazos", szigrisztPazos(figures.counts), infleszBand);
    if (code == "it")
        return scoreVerdict("Gulpease", gulpease(figures.counts), gulpeaseBand);
    if (code == "nl")
        return scoreVerdict("Flesch-Douma", fleschDouma(figures.counts), dutchFleschBand);
    // Any other code ends here, "en" too, so the caller must send English elsewhere.
    Verdict verdict;
    verdict.note = noMeasuresNote(code);
    return verdict;
}

std::string noMeasuresNote(std::string_view code)
{
    return "Vorlane has no readability measures for " + englishLanguageName(code) + '.';
}

std::string languageReadLine(const LanguageReading& language)
{
    const std::string name = englishLanguageName(language.code);
    switch (language.choice) {
    case LanguageChoice::Chosen:
        return "Read as " + name + " (chosen).";
    case LanguageChoice::Detected:
        return "Read as " + name + " (detected).";
    case LanguageChoice::Fallback:
        break;
    }
    std::string line = "Read as " + name + ", the default: the language could not be told";
    // The bracket needs both parts; a confidence of 0.41 is shown as 41%.
    if (!language.detected.empty() && language.confidence) {
        line += " (detected: " + englishLanguageName(language.detected) + ", "
            + std::to_string(std::lround(*language.confidence * 100)) + "%)";
    }
    return line + '.';
}

std::string shortVerdict(const StandardFigures& figures)
{
    const Verdict verdict = verdictOf(figures);
    if (!verdict.note.empty()) {
        // The language's row tells the two notes apart: without a row the language has no
        // measures, and with one the note is taken as the one about English texts.
        if (languageRow(figures.language.code) == nullptr)
            return "No measures for " + englishLanguageName(figures.language.code);
        return "Mostly not English";
    }
    // The band is worked out again from the score, so each code must use the same band function
    // here as in languageVerdict. Codes other than fr, es and it take the Dutch bands, so a new
    // scored language needs its own branch.
    if (!verdict.grade && verdict.score) {
        const BandWords words = figures.language.code == "fr" ? frenchFleschBand(*verdict.score)
            : figures.language.code == "es"                   ? infleszBand(*verdict.score)
            : figures.language.code == "it"                   ? gulpeaseBand(*verdict.score)
                                                              : dutchFleschBand(*verdict.score);
        return verdict.headline + ": " + std::string(words.own);
    }
    return verdict.headline;
}

std::string documentLanguageNote(const StandardFigures& figures)
{
    const std::string& code = figures.language.code;
    if (code == "en")
        return figures.mostlyEnglish ? std::string() : std::string(notEnglishNote());
    if (languageRow(code) == nullptr)
        return noMeasuresNote(code) + " The figures here are Vorlane's own, made for English.";
    return "The figures here are Vorlane's own, made for English: this text is read as " + englishLanguageName(code)
        + ", and the \"Readability\" page gives the measures made for it.";
}

} // namespace vorlane
