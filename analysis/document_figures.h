#pragma once
// The figures of one document as the folder overview and vorlane-scan --csv list them, and
// their CSV form: RFC 4180 fields and CR LF line ends, text in UTF-8, numbers in the C locale
// with the shortest digits that read back as the same value (as vorlane-scan's JSON has them).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "readability.h"
#include "standard/standard_text.h"

namespace vorlane {

struct DocumentFigures {
    std::string file;          // the path as the caller names the document
    std::string kind;          // the kind it was read as: "text", "html", "docx"... (documentKindName)
    Readability record;        // the statistics; all zero when `error` is set
    bool fileTooLarge = false; // more than MaxWordListChars characters of text
    std::string error;         // "" when analysed, otherwise why not ("Cannot open file ...")
    // The byte offset of a NUL that ends the text (textEndsAtNote()); the rest is not counted.
    std::optional<std::uint64_t> textEndsAt;
    // The standard figures, when asked for.
    std::optional<StandardFigures> standard;
};

// The header line, CR LF included.
std::string figuresCsvHeader();
// One line for `figures`, CR LF included. With an error, every column but `file` and
// `error` is empty. Control characters in those two are escaped (escapedControlCharacters).
std::string figuresCsvLine(const DocumentFigures& figures);
// One CSV field: quoted when it holds a comma, a quote, CR or LF (quotes doubled); bytes that
// are not valid UTF-8 become the code point of their value.
std::string csvField(std::string_view text);

// The shortest decimal form that reads back as the same double ("0.87", "4", "-3.13",
// "1e+21"); "" for infinities and NaN.
std::string shortestDecimal(double value);

} // namespace vorlane
