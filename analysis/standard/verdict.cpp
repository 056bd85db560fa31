/*
 * Turns the figures measured for a text into the words shown to a reader: a grade, who can read
 * it, how it stands against a target, and which sentences are hardest. verdictOf() takes the
 * middle value of the formulas' grades from consensusGrade(), adds the band, spread and reading
 * ease, and verdictLine() joins those parts into one line. A text whose language code is not "en"
 * is handed to languageGrade() or languageVerdict() before any English formula is read. The target
 * functions share one rule: a grade counts as above a range from its upper end plus 1. The
 * functions keep no state between calls.
 */
#include "verdict.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "analysis/display_text.h"
#include "language_verdict.h"
#include "measure_table.h"
#include "sentence_band.h"

namespace vorlane {

namespace {

// The measure whose value and word the verdict adds to the grade.
constexpr std::string_view ReadingEaseKey = "flesch_reading_ease";
constexpr std::string_view ConsensusKey = "consensus_grade";

constexpr double LowestShownGrade = 1;
constexpr double HighestShownGrade = 18;

// std::to_chars ignores the locale, so the decimal sign is a point everywhere. A small negative
// value such as -0.04 rounds to "-0.0", which is shown as "0.0".
std::string oneDecimal(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    std::string text(buffer, result.ptr);
    return text == "-0.0" ? "0.0" : text;
}

// A measure's value is a variant; an alternative other than double gives none, which callers take
// as "no grade".
std::optional<double> scoreOf(const Measure& measure, const StandardFigures& figures)
{
    const MeasureValue value = measureValue(measure, figures);
    if (const auto* score = std::get_if<double>(&value))
        return *score;
    return std::nullopt;
}

std::string countedNoun(std::size_t count, std::string_view singular, std::string_view plural)
{
    return std::to_string(count) + ' ' + std::string(count == 1 ? singular : plural);
}

// A whole number from LowestTargetGrade to HighestTargetGrade, digits only.
std::optional<int> targetGradeNamed(std::string_view text)
{
    // At most two digits reach from_chars, so it can't overflow, and a sign is refused before it.
    // "05" reads as 5, while "19" passes the digit test and fails the range test.
    int value = 0;
    if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value < LowestTargetGrade || value > HighestTargetGrade)
        return std::nullopt;
    return value;
}

std::string rangeWords(GradeRange range)
{
    return range.from == range.to ? std::to_string(range.from)
                                  : std::to_string(range.from) + " to " + std::to_string(range.to);
}

} // namespace

// The key has to name a row of the measure table, since the result is dereferenced as it stands.
const Measure& consensusGradeMeasure()
{
    return *findStandardMeasure(ConsensusKey);
}

const Measure& readingEaseMeasure()
{
    return *findStandardMeasure(ReadingEaseKey);
}

std::optional<double> medianGrade(const std::array<std::optional<double>, 5>& grades)
{
    std::array<double, 5> values{};
    for (std::size_t i = 0; i < grades.size(); ++i) {
        if (!grades[i])
            return std::nullopt;
        values[i] = *grades[i];
    }
    // Only the third smallest of the five is needed, so a partial ordering does: 6, 4, 5.7, 4.4,
    // 5.1 gives 5.1.
    std::nth_element(values.begin(), values.begin() + 2, values.end());
    return values[2];
}

std::optional<double> consensusGrade(const StandardFigures& figures)
{
    if (figures.language.code != "en")
        return languageGrade(figures);
    std::vector<double> grades;
    for (const Measure& measure : standardMeasures()) {
        if (!measure.inConsensus)
            continue;
        // One formula without a value leaves the whole consensus without one, rather than a middle
        // taken from fewer formulas.
        const std::optional<double> grade = scoreOf(measure, figures);
        if (!grade)
            return std::nullopt;
        grades.push_back(*grade);
    }
    if (grades.empty())
        return std::nullopt;
    // The middle value; of an even number, the mean of the two in the middle.
    const std::size_t middle = grades.size() / 2;
    std::nth_element(grades.begin(), grades.begin() + static_cast<std::ptrdiff_t>(middle), grades.end());
    const double upper = grades[middle];
    if (grades.size() % 2 == 1)
        return upper;
    // nth_element leaves the smaller half unsorted before the middle, so its largest value has to
    // be searched for. With 9, 4, 7, 5 the upper value is 7, the lower 5, and the grade 6.
    const double lower = *std::max_element(grades.begin(), grades.begin() + static_cast<std::ptrdiff_t>(middle));
    return (lower + upper) / 2;
}

std::string gradeText(double grade)
{
    // The negated test also sends a NaN to "below 1". The bounds are tested before rounding, so
    // 0.96 is "below 1" and 18.04 is "over 18", though they would round to 1.0 and 18.0.
    if (!(grade >= LowestShownGrade))
        return "below 1";
    if (grade > HighestShownGrade)
        return "over 18";
    return oneDecimal(grade);
}

std::string_view notEnglishNote()
{
    return "These measures are made for English: fewer than half of this document's words are in the English "
           "dictionary.";
}

Verdict verdictOf(const StandardFigures& figures)
{
    if (figures.language.code != "en")
        return languageVerdict(figures);
    Verdict verdict;
    // The note doesn't end the work: the grade and its words are still filled in beside it, and
    // verdictLine() is what lets the note replace them.
    if (!figures.mostlyEnglish)
        verdict.note = notEnglishNote();
    verdict.grade = consensusGrade(figures);
    if (!verdict.grade)
        return verdict;
    verdict.headline = "Grade " + gradeText(*verdict.grade);
    verdict.readers = measureBand(consensusGradeMeasure(), *verdict.grade);

    // Starting both ends from the consensus grade needs no special first round, and as a middle
    // value it can't widen the spread.
    double lowest = *verdict.grade;
    double highest = *verdict.grade;
    std::size_t formulas = 0;
    for (const Measure& measure : standardMeasures()) {
        if (const std::optional<double> grade = measure.inConsensus ? scoreOf(measure, figures) : std::nullopt) {
            lowest = std::min(lowest, *grade);
            highest = std::max(highest, *grade);
            ++formulas;
        }
    }
    const std::string from = gradeText(lowest);
    const std::string to = gradeText(highest);
    const std::string count = formulas == 5 ? "five" : std::to_string(formulas);
    // The shown texts are compared, not the numbers: 4.01 and 4.04 both read "4.0", and 19 and 25
    // both read "over 18", so either pair counts as all giving the same.
    verdict.spread = from == to ? "the " + count + " grade formulas all give " + from
                                : "the " + count + " grade formulas give " + from + " to " + to;

    const Measure& ease = readingEaseMeasure();
    if (const std::optional<double> value = scoreOf(ease, figures))
        verdict.readingEase
            = std::string(ease.caption) + ' ' + oneDecimal(*value) + ": " + std::string(measureBand(ease, *value));
    return verdict;
}

std::string verdictLine(const Verdict& verdict)
{
    // The order of the tests decides what wins: a note over everything, then a score where there
    // is no grade, then nothing, and last the full line of a graded text.
    if (!verdict.note.empty())
        return verdict.note;
    if (!verdict.grade && verdict.score)
        return verdict.headline + ": " + verdict.readers + '.';
    if (!verdict.grade)
        return {};
    std::string line = verdict.headline + ": " + verdict.readers + " (" + verdict.spread + ").";
    if (!verdict.readingEase.empty())
        line += ' ' + verdict.readingEase + '.';
    return line;
}

std::optional<GradeRange> gradeRangeNamed(std::string_view text)
{
    // The cut is at the first dash, and the digit test refuses a second one: "5--6" leaves "-6",
    // and "-5" leaves an empty first part.
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> from = targetGradeNamed(text.substr(0, dash));
    const std::optional<int> to = targetGradeNamed(text.substr(dash + 1));
    if (!from || !to || *from > *to)
        return std::nullopt;
    return GradeRange{*from, *to};
}

std::string gradeRangeName(GradeRange range)
{
    return std::to_string(range.from) + '-' + std::to_string(range.to);
}

std::string targetText(double grade, GradeRange target)
{
    const std::string ofTarget = "your target of " + rangeWords(target);
    const auto about = [&](double distance, std::string_view side) {
        // A grade just outside the range must not read "about 0 grades": against 5 to 6, a grade
        // of 4.8 is 0.2 below and gives 1, while 8.1 is 2.1 above and gives 2.
        const auto grades = static_cast<std::size_t>(std::max(1.0, std::round(distance)));
        return "about " + countedNoun(grades, "grade", "grades") + ' ' + std::string(side) + ' ' + ofTarget;
    };
    if (grade >= target.to + 1)
        return about(grade - target.to, "above");
    if (grade < target.from)
        return about(target.from - grade, "below");
    return "fits " + ofTarget;
}

std::string sentencesAboveText(std::span<const StandardSentence> sentences, GradeRange target)
{
    const auto above = static_cast<std::size_t>(std::count_if(sentences.begin(), sentences.end(),
        [&](const StandardSentence& sentence) { return sentence.grade >= target.to + 1; }));
    // The verb follows the number above the target and the noun the total, as in "1 of 38
    // sentences is".
    return std::to_string(above) + " of " + countedNoun(sentences.size(), "sentence", "sentences")
        + (above == 1 ? " is" : " are") + " above grade " + std::to_string(target.to);
}

std::vector<std::size_t> hardestSentences(std::span<const StandardSentence> sentences, std::size_t count)
{
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        if (sentences[i].words >= MinBandedWords)
            indices.push_back(i);
    }
    const std::size_t kept = std::min(count, indices.size());
    std::partial_sort(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(kept), indices.end(),
        [&](std::size_t a, std::size_t b) {
            // partial_sort doesn't keep the order of equal elements, so the index settles ties in
            // text order.
            return sentences[a].grade != sentences[b].grade ? sentences[a].grade > sentences[b].grade : a < b;
        });
    indices.resize(kept);
    return indices;
}

std::string readAsLine(const StandardFigures& figures, ParagraphRule chosen)
{
    std::string line = figures.paragraphRule == ParagraphRule::BlankLines
        ? "Read with paragraphs between blank lines, the lines inside them joined"
        : "Read with every line as a paragraph";
    line += chosen == ParagraphRule::Automatic ? ", as the text's shape tells." : ", as chosen.";
    // The note speaks of English measures, so a text read in another language goes without it.
    if (!figures.mostlyEnglish && figures.language.code == "en")
        line.append(" ").append(notEnglishNote());
    return line;
}

std::string sentenceOnOneLine(std::string_view text, const StandardSentence& sentence, std::size_t maxCharacters)
{
    // Clamping the start keeps substr() from throwing and the subtraction below from wrapping; the
    // minimum is taken in 64 bits, before anything narrows to size_t.
    const std::size_t start = std::min<std::uint64_t>(sentence.start, text.size());
    std::size_t length = std::min<std::uint64_t>(sentence.length, text.size() - start);
    // A character is at most four bytes, and white space is folded: this many bytes give enough
    // characters whatever the text holds, and a long sentence costs no more than a short one.
    const std::size_t enough = maxCharacters * 8 + 16;
    const bool cut = length > enough;
    length = std::min(length, enough);
    std::string line;
    std::size_t characters = 0;
    bool blank = false;
    bool more = cut;
    for (const char c : displayUtf8(text.substr(start, length))) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            // White space is held back until another character follows, so leading and trailing
            // blanks leave no space in the line.
            blank = true;
            continue;
        }
        const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        // Characters are counted at their first byte, so the line never stops inside one. A
        // pending space counts too: with a limit of 3, "ab cd" becomes "ab...", as the space and
        // "c" would make four.
        if (starts && characters + (blank && !line.empty() ? 1 : 0) >= maxCharacters) {
            more = true;
            break;
        }
        if (blank && !line.empty()) {
            line += ' ';
            ++characters;
        }
        blank = false;
        line += c;
        characters += starts ? 1 : 0;
    }
    if (more)
        line += "...";
    return line;
}

} // namespace vorlane
