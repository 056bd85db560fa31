#pragma once
// The statistics record as the main window's two labels (and vorlane-scan) show it.

#include <string>

#include "readability.h"

namespace vorlane {

// Separators of the user's locale; the defaults are those of the C locale.
struct NumberFormat {
    std::string decimalSeparator = ".";
    std::string thousandsSeparator = ",";
};

// An amount: taken to 7 significant digits, then shown with exactly 2 decimals and
// thousands separators ("1,234.50", "0.00"); halves round away from zero. Values with more
// than 7 digits before the decimal point are shown in exponent form ("1.234568E8").
std::string formatAmount(double value, const NumberFormat& format);

// The nearest whole number, a half going to the even neighbour (12.5 -> "12", -2.5 -> "-2").
std::string formatWhole(double value);

// Seven lines joined by CR LF, no break after the last: "Chars: 19" ... "Syllables per word: 0.50".
std::string statisticsLabelText(const Readability& record, const NumberFormat& format);

// Three lines joined by CR LF: "Reading age: 1", "Grade level: -3", "Readability: Primer".
std::string readabilityLabelText(const Readability& record);

} // namespace vorlane
