#pragma once
// The language a document's standard figures are read in, settled from the analysis options:
// the one the user chose, or the one detection finds in the text (language_detection.h), the
// user's default language where detection cannot tell.

#include <string_view>

#include "standard/standard_text.h"
#include "text_options.h"

namespace vorlane {

// The language `workingText` is read in by `options` (TextOptions::language), with what
// detection said when it was asked.
LanguageReading settledLanguage(std::string_view workingText, const TextOptions& options);

// Whether `code` is a language the user may choose: AutomaticLanguage or a code of the
// language table ("en", "de", "fr", "es", "it", "nl").
bool isLanguageSetting(std::string_view code);

} // namespace vorlane
