#pragma once
// The verdict of a text read in another language than English (verdict.h holds English's), and
// the lines that say which language a text was read in.
//
// - German: a grade, the first Wiener Sachtextformel as "Schulstufe 7" (school grade 7), with
//   the four formulas' spread and Amstad's reading ease in Flesch's bands, in German and English;
// - French (Kandel-Moles) and Dutch (Flesch-Douma) in Flesch's bands, Spanish (Szigriszt-Pazos)
//   in the INFLESZ bands, Italian (Gulpease) in its bands: the score and its band in the
//   language's words and in English ("Kandel-Moles 62.3: standard");
// - a language Vorlane has no measures for: "Vorlane has no readability measures for Russian."

#include <optional>
#include <string>

#include "standard_text.h"
#include "verdict.h"

namespace vorlane {

// The grade of a text read in `figures.language` other than English: WSTF1 for German, none
// for every other language.
std::optional<double> languageGrade(const StandardFigures& figures);

// The verdict of a text read in a language other than English.
Verdict languageVerdict(const StandardFigures& figures);

// "Vorlane has no readability measures for Russian." (the language's English name).
std::string noMeasuresNote(std::string_view code);

// How the language was settled: "Read as German (detected).", "Read as German (chosen).",
// "Read as English, the default: the language could not be told (detected: German, 41%)."
std::string languageReadLine(const LanguageReading& language);

// The verdict in a few words, as the folder overview's column shows it: "Grade 6.2",
// "Schulstufe 5", "Kandel-Moles 76.3: assez facile", "Mostly not English", "No measures for
// Russian"; "" without a grade or score.
std::string shortVerdict(const StandardFigures& figures);

// The Document page's line for a text not read as English: that Vorlane's own figures there are
// made for English and where the text's own measures are, or that Vorlane has none for its
// language; the note for a text whose words are mostly not English when read as English; ""
// otherwise.
std::string documentLanguageNote(const StandardFigures& figures);

} // namespace vorlane
