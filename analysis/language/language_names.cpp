#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include "language_table.h"

// The rows and names of the language table. The standard library compiles this file too, since
// the measure table and the verdict name languages; the rest of the table (syllable counters,
// patterns) is the language library's alone.

namespace vorlane {

namespace {

constexpr LanguageRow Rows[] = {
    {"en", "English", "English", "en_US", "", VowelRules::Other},
    {"de", "German", "Deutsch", "de", "hyph_de_DE.dic", VowelRules::German},
    {"fr", "French", "Français", "fr", "hyph_fr.dic", VowelRules::French},
    {"es", "Spanish", "Español", "es", "hyph_es_ES.dic", VowelRules::Spanish},
    {"it", "Italian", "Italiano", "it", "hyph_it_IT.dic", VowelRules::Italian},
    {"nl", "Dutch", "Nederlands", "nl", "hyph_nl_NL.dic", VowelRules::Dutch},
};

} // namespace

std::span<const LanguageRow> languageRows()
{
    return Rows;
}

const LanguageRow* languageRow(std::string_view code)
{
    for (const LanguageRow& row : Rows) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

std::string englishLanguageName(std::string_view code)
{
    if (const LanguageRow* row = languageRow(code))
        return std::string(row->englishName);
    const std::string locale(code);
    if (locale.empty())
        return locale;
    UChar name[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_getDisplayLanguage(locale.c_str(), "en", name, 128, &status);
    // ICU answers a code it does not know with the code itself.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0 || length >= 128)
        return locale;
    char utf8[512];
    int32_t utf8Length = 0;
    status = U_ZERO_ERROR;
    u_strToUTF8(utf8, sizeof utf8, &utf8Length, name, length, &status);
    if (U_FAILURE(status) || utf8Length <= 0 || utf8Length >= static_cast<int32_t>(sizeof utf8))
        return locale;
    const std::string out(utf8, static_cast<std::size_t>(utf8Length));
    return out == locale ? locale : out;
}

} // namespace vorlane
