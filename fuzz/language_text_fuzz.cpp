// libFuzzer harness for the languages: the detection on any bytes, and the standard text model
// reading them in a language (the first byte picks the paragraph rule and one of English,
// German, French, Spanish, Italian, Dutch, Russian, Chinese, or the one detected).
//
// Checked: the detection's code is lower-case letters and '-' (none or ISO 639), its confidence
// within 0 to 1 and none without a code, its sample within its bound; every word of the model
// has at least one syllable and the counts add up; the figures alone (on pieces and threads)
// give what the whole model gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "analysis/language/language_detection.h"
#include "analysis/language/language_table.h"
#include "analysis/standard/standard_text.h"

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const vorlane::ParagraphRule rule
        = (data[0] & 1) != 0 ? vorlane::ParagraphRule::EveryLine : vorlane::ParagraphRule::BlankLines;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const vorlane::LanguageDetection detection = vorlane::detectLanguage(text);
    for (const char c : detection.code)
        check((c >= 'a' && c <= 'z') || c == '-');
    check(detection.confidence >= 0 && detection.confidence <= 1);
    check(!detection.code.empty() || (detection.confidence == 0 && !detection.reliable));
    check(detection.sampleWords <= vorlane::LanguageSampleWords);

    static const char* const codes[] = {"en", "de", "fr", "es", "it", "nl", "ru", "zh", nullptr};
    const char* const chosen = codes[(data[0] >> 1) % std::size(codes)];
    const std::string code = chosen != nullptr ? chosen : vorlane::readingLanguage(detection, "en");
    const vorlane::TextLanguage language = vorlane::textLanguage(code);
    const vorlane::StandardText model = vorlane::standardText(text, rule, 1, nullptr, language);
    std::int64_t syllables = 0;
    std::int64_t monosyllables = 0;
    for (const vorlane::StandardWord& word : model.words) {
        check(word.syllables >= 1);
        syllables += word.syllables;
        monosyllables += word.syllables == 1 ? 1 : 0;
    }
    check(model.figures.counts.words == static_cast<std::int64_t>(model.words.size()));
    check(model.figures.counts.syllables == syllables && model.figures.counts.monosyllables == monosyllables);
    check(vorlane::standardFigures(text, rule, 2, nullptr, language) == model.figures);
    return 0;
}
