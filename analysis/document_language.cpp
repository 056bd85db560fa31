/*
 * Picks the language code a document is read in: a language set in the options wins and returns
 * before detection runs, otherwise detection or the fallback decides.
 */
#include "document_language.h"

#include "language/language_detection.h"
#include "language/language_table.h"

namespace vorlane {

LanguageReading settledLanguage(std::string_view workingText, const TextOptions& options)
{
    LanguageReading reading;
    if (options.language != AutomaticLanguage) {
        reading.code = options.language.empty() ? std::string("en") : options.language;
        return reading;
    }
    const LanguageDetection detection = detectLanguage(workingText);
    reading.detected = detection.code;
    reading.confidence = detection.confidence;
    // A reliable detection without a code still counts as Fallback; the detected code and
    // confidence are recorded either way.
    const bool told = detection.reliable && !detection.code.empty();
    reading.choice = told ? LanguageChoice::Detected : LanguageChoice::Fallback;
    reading.code = readingLanguage(detection, options.fallbackLanguage.empty() ? "en" : options.fallbackLanguage);
    return reading;
}

bool isLanguageSetting(std::string_view code)
{
    return code == AutomaticLanguage || languageRow(code) != nullptr;
}

} // namespace vorlane
