/*
 * Turns the figures of a Readability record into label text. Counts are printed as they are,
 * averages go through formatAmount, and the reading age and grade level through formatWhole.
 * formatAmount works on decimal digits rather than on the double: toDecimalDigits splits the
 * value, roundDigits shortens it, and the digits are then laid out in fixed or exponent form. The
 * functions share no state, so each result depends on the arguments, apart from the rounding mode
 * that formatWhole reads.
 */
#include "statistics_text.h"

#include <charconv>
#include <cmath>

namespace vorlane {

namespace {

constexpr int SignificantDigits = 7;
constexpr int Decimals = 2;

// The value's first 18 significant digits and its decimal exponent, as the 18-digit
// decimal conversion that the rounding below works from: value = 0.d1d2... * 10^exponent.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// The magnitude must be finite and not negative, since a minus sign would be stored as a digit;
// formatAmount sees to both.
DecimalDigits toDecimalDigits(double magnitude)
{
    // to_chars, not printf: its '.' is the same under every locale, and it reads no
    // process-wide state, so analyses on several threads may format at once.
    char buffer[64];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17).ptr;
    DecimalDigits result;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.')
            result.digits.push_back(*p);
    }
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, so a plus is stepped over.
    if (p != end)
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    // Scientific form puts one digit before the point, this form none: 1234.5 is 1.2345e+03 and
    // gets exponent 4.
    result.exponent = exponent + 1;
    return result;
}

// Keeps `keep` leading digits, rounding the rest half away from zero. A carry out of the first
// digit raises the exponent. keep <= 0 leaves only what the carry gives (possibly nothing).
void roundDigits(DecimalDigits& number, int keep)
{
    if (keep >= static_cast<int>(number.digits.size()))
        return;
    // With keep 0 the first digit decides: 0.005 has exponent -2, and its 5 carries into a lone
    // "1" with exponent -1, which is 0.01. A negative keep lies too far below the last place to
    // round up.
    const bool roundUp = keep >= 0 && number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep > 0 ? keep : 0));
    if (!roundUp)
        return;
    int i = keep - 1;
    for (; i >= 0; --i) {
        char& digit = number.digits[static_cast<std::size_t>(i)];
        if (digit != '9') {
            ++digit;
            break;
        }
        digit = '0';
    }
    // Every kept digit was a 9: 9.999 kept to 3 digits becomes "100" with exponent 2, the length
    // staying the same.
    if (i < 0) {
        number.digits.insert(number.digits.begin(), '1');
        ++number.exponent;
        number.digits.pop_back();
        if (number.digits.empty())
            number.digits = "1";
    }
}

// Positions outside the stored digits read as zero, which supplies both the zeros after the point
// in 0.01 and the padding at the end of 1,234.50.
char digitAt(const DecimalDigits& number, int index)
{
    return index >= 0 && index < static_cast<int>(number.digits.size()) ? number.digits[static_cast<std::size_t>(index)]
                                                                        : '0';
}

std::string exponentForm(DecimalDigits number, bool negative, const NumberFormat& format)
{
    roundDigits(number, SignificantDigits);
    while (number.digits.size() > 1 && number.digits.back() == '0')
        number.digits.pop_back();
    std::string text = negative ? "-" : "";
    text += number.digits[0];
    if (number.digits.size() > 1)
        text += format.decimalSeparator + number.digits.substr(1);
    text += "E" + std::to_string(number.exponent - 1);
    return text;
}

} // namespace

std::string formatAmount(double value, const NumberFormat& format)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    const bool negative = std::signbit(value) && value != 0;
    DecimalDigits number = toDecimalDigits(std::fabs(value));
    // The smaller limit wins: 123456.78 has room for only one decimal within 7 digits and gives
    // "123,456.80".
    if (value == 0)
        number = DecimalDigits{"0", 1};
    else
        roundDigits(number, std::min(SignificantDigits, number.exponent + Decimals));

    // Tested after rounding, because a carry can add an integer digit: 9999999.7 becomes "1E7".
    if (number.exponent > SignificantDigits)
        return exponentForm(toDecimalDigits(std::fabs(value)), negative, format);

    // A value rounded away, such as -0.001, has no digits left and is shown without its minus
    // sign.
    const bool isZero = number.digits.find_first_not_of('0') == std::string::npos;
    std::string integerPart;
    for (int i = 0; i < number.exponent; ++i) {
        if (i > 0 && (number.exponent - i) % 3 == 0)
            integerPart += format.thousandsSeparator;
        integerPart += digitAt(number, i);
    }
    if (integerPart.empty())
        integerPart = "0";
    std::string text = (negative && !isZero) ? "-" : "";
    text += integerPart + format.decimalSeparator;
    for (int i = 0; i < Decimals; ++i)
        text += digitAt(number, number.exponent + i);
    return text;
}

std::string formatWhole(double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    // nearbyint rounds in the current mode, which is round-half-to-even unless changed.
    const double rounded = std::nearbyint(value);
    // The largest double has 309 integer digits, so the buffer holds any finite value with its
    // sign.
    char buffer[400];
    // Negative zero is replaced, so that -0.4 gives "0" and not "-0".
    const char* end
        = std::to_chars(buffer, buffer + sizeof buffer, rounded == 0 ? 0.0 : rounded, std::chars_format::fixed, 0).ptr;
    return std::string(static_cast<const char*>(buffer), end);
}

std::string statisticsLabelText(const Readability& record, const NumberFormat& format)
{
    return "Chars: " + std::to_string(record.chars) + "\r\n" + "Words: " + std::to_string(record.words) + "\r\n"
        + "Sentences: " + std::to_string(record.sentences) + "\r\n" + "Syllables: " + std::to_string(record.syllables)
        + "\r\n" + "Words per sentence: " + formatAmount(record.wordsPerSentence, format) + "\r\n"
        + "Characters per word: " + formatAmount(record.charsPerWord, format) + "\r\n"
        + "Syllables per word: " + formatAmount(record.syllablesPerWord, format);
}

std::string readabilityLabelText(const Readability& record)
{
    return "Reading age: " + formatWhole(record.readingAge) + "\r\n" + "Grade level: " + formatWhole(record.gradeLevel)
        + "\r\n" + "Readability: " + record.label;
}

} // namespace vorlane
