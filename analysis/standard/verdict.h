#pragma once
// The verdict: the answer the Readability page gives first, and vorlane-scan's
// `consensus_grade` and `verdict`. One grade a reader recognises, the consensus grade: the
// middle value of the grade formulas (the measure table's rows marked inConsensus:
// Flesch-Kincaid, Gunning Fog, SMOG, Coleman-Liau, ARI), with the readers of that grade and
// the formulas' spread, and Flesch Reading Ease with its published word. The words come from
// the measure table's scales (its grade bands and its reading-ease bands).
//
// Grades are shown with one decimal between 1 and 18, as "below 1" and "over 18" outside;
// numbers use "." whatever the locale, as vorlane-scan prints them.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "standard_text.h"

namespace vorlane {

// The middle value of five grades; none when any of them is none.
std::optional<double> medianGrade(const std::array<std::optional<double>, 5>& grades);

// The consensus grade of a text's figures; none when a formula has no value (a text without a
// sentence or a word). For a text read in another language, that language's grade
// (languageGrade()).
std::optional<double> consensusGrade(const StandardFigures& figures);

// "6.2", "below 1", "over 18".
std::string gradeText(double grade);

// The note that stands in place of the verdict for a text whose words are mostly not English.
std::string_view notEnglishNote();

struct Verdict {
    // Not empty when the measures do not suit the text: it stands in place of the rest.
    std::string note;
    std::optional<double> grade; // the consensus grade (for German, Schulstufe: language_verdict.h)
    // The reading-ease score the verdict is made of, for a language without a grade formula.
    std::optional<double> score;
    std::string headline;    // "Grade 6.2"
    std::string readers;     // "ages 11-14, and most adults read it with ease"
    std::string spread;      // "the five grade formulas give 4.0 to 5.7"
    std::string readingEase; // "Flesch Reading Ease 72.4: fairly easy"
};

struct Measure;

// The measure table's rows the verdict is made of beyond the grade formulas: the consensus
// grade and the reading ease it names.
const Measure& consensusGradeMeasure();
const Measure& readingEaseMeasure();

// The verdict of a text's figures, in the language it was read in (language_verdict.h); without
// a grade or score (no sentence or no word) only the note, if any, is set.
Verdict verdictOf(const StandardFigures& figures);

// The verdict on one line, as vorlane-scan's `verdict` holds it: "Grade 6.2: ages 11-14, and
// most adults read it with ease (the five grade formulas give 4.0 to 5.7). Flesch Reading Ease
// 72.4: fairly easy."; "Kandel-Moles 62.3: standard." for a score; the note where there is one;
// "" without a grade or score.
std::string verdictLine(const Verdict& verdict);

// A school grade range the user aims at: "Target grade: from 5 to 6".
struct GradeRange {
    int from = 0;
    int to = 0;

    bool operator==(const GradeRange&) const = default;
};

inline constexpr int LowestTargetGrade = 0;
inline constexpr int HighestTargetGrade = 18;

// "A-B", as the settings file keeps a target: two whole numbers from LowestTargetGrade to
// HighestTargetGrade, A not above B, nothing else around them; none for any other text.
std::optional<GradeRange> gradeRangeNamed(std::string_view text);
std::string gradeRangeName(GradeRange range);

// A grade against the target: "fits your target of 5 to 6" from A up to just below B + 1 (a
// grade 6.8 text is a grade 6 text), else "about 2 grades above your target of 5 to 6" or
// "about 1 grade below ..." (the distance to the nearer end, rounded, at least 1).
std::string targetText(double grade, GradeRange target);

// The sentences whose own grade is above the target (B + 1 or more): "4 of 38 sentences are
// above grade 6", "1 of 1 sentence is above grade 6".
std::string sentencesAboveText(std::span<const StandardSentence> sentences, GradeRange target);

// The indices of the `count` hardest sentences of `sentences`, by their own grade, highest
// first (ties in text order), leaving out sentences of fewer than MinBandedWords words
// (headings and the like, whose grade says little).
std::vector<std::size_t> hardestSentences(std::span<const StandardSentence> sentences, std::size_t count);

// How the text was read: "Read with every line as a paragraph, as the text's shape tells." (or
// "..., as chosen." when `chosen` is not Automatic), with paragraphs between blank lines for
// BlankLines, and the note for a text whose words are mostly not English after it.
std::string readAsLine(const StandardFigures& figures, ParagraphRule chosen);

// A sentence of `text` on one line, as UTF-8 for display (displayUtf8()): its line breaks and
// runs of white space as one space each, and its first `maxCharacters` characters only, "..."
// after them where it goes on (a "sentence" of a text without full stops may run for pages).
// A sentence past the text's end gives what lies within.
std::string sentenceOnOneLine(std::string_view text, const StandardSentence& sentence, std::size_t maxCharacters = 400);

} // namespace vorlane
