#pragma once
// The standard figures as text, as the measure table lists them: one "key: value" line per
// figure (vorlane-scan without --json, the printed report) and the CSV columns (vorlane-scan
// --csv --standard, the folder overview's export).

#include <string>
#include <utility>
#include <vector>

#include "measure_table.h"
#include "standard_text.h"

namespace vorlane {

// One (key, value) pair per measure of vorlane-scan's `standard`, as lineText() writes it.
std::vector<std::pair<std::string, std::string>> standardFigureLines(const StandardFigures& figures);

// A value as vorlane-scan's "key: value" lines write it: counts as whole numbers, flags as
// true or false, scores with 2 decimals in the C locale, texts as they are, or "none" when
// undefined. The window's copy of the figures writes them so too.
std::string lineText(const MeasureValue& value);

// "std_sentences,std_words,std_syllables,flesch_reading_ease,...,lix": the measures' CSV
// columns, without a leading comma.
std::string standardCsvColumns();
// The fields of those columns, without a leading comma: numbers as shortestDecimal() writes
// them, an empty field for an undefined score; every field empty without figures (a file
// that could not be read).
std::string standardCsvFields(const StandardFigures* figures);

// `value` with 2 decimals in the C locale ("-0.00" written as "0.00").
std::string twoDecimals(double value);

} // namespace vorlane
