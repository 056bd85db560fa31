#include "lower_case.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace vorlane {

std::string unicodeLowerCase(std::string_view utf8)
{
    // Most words of most documents are ASCII: those need no trip through UTF-16.
    std::string lower(utf8);
    bool ascii = true;
    for (char& c : lower) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    if (ascii)
        return lower;
    lower.clear();
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    text.toLower(icu::Locale::getRoot());
    text.toUTF8String(lower);
    return lower;
}

} // namespace vorlane
