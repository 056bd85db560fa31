/*
 * Encodes bytes, text and doubles as complete JSON values, the quotes of strings included. Both
 * string forms share one escaping step for single bytes and differ from 0x80 up: one widens every
 * such byte, the other first tries to keep a whole UTF-8 sequence. Nothing is kept between calls.
 */
#include "json_text.h"

#include <charconv>
#include <cmath>

#include "analysis/display_text.h"
#include "analysis/document_figures.h"
#include "analysis/utf8.h"

namespace vorlane::cli {

namespace {

void appendEscaped(std::string& out, unsigned char c)
{
    static constexpr char Hex[] = "0123456789abcdef";
    switch (c) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\b':
        out += "\\b";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        break;
    }
    if (c < 0x20 || c == 0x7f) {
        out += "\\u00";
        out += Hex[c >> 4];
        out += Hex[c & 15];
    } else if (c >= 0x80) {
        appendUtf8(out, c); // a raw byte stands for U+0080..U+00FF
    } else {
        out += static_cast<char>(c);
    }
}

} // namespace

std::string jsonBytes(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8 + 2);
    out += '"';
    for (const char c : bytes)
        appendEscaped(out, static_cast<unsigned char>(c));
    out += '"';
    return out;
}

std::string jsonText(std::string_view text)
{
    std::string out = "\"";
    for (std::size_t pos = 0; pos < text.size();) {
        const auto c = static_cast<unsigned char>(text[pos]);
        if (c >= 0x80) {
            // Length 0 means that no valid sequence starts here: only this byte is escaped and the
            // next one is tried afresh. A lone 0xE9 becomes U+00E9.
            if (const std::size_t length = validUtf8Length(text, pos); length > 0) {
                out.append(text.substr(pos, length));
                pos += length;
                continue;
            }
        }
        appendEscaped(out, c);
        ++pos;
    }
    out += '"';
    return out;
}

std::string jsonNumber(double value)
{
    // JSON has no form for NaN or infinity, so both become null.
    return std::isfinite(value) ? shortestDecimal(value) : "null";
}

} // namespace vorlane::cli
