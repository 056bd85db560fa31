// libFuzzer harness for the standard text model: any bytes in, read as UTF-8 with Windows-1252
// for the rest, by each paragraph rule (the first byte picks it: told from the text's shape,
// every line, or blank lines between).
//
// Checked: paragraphs, sentences and words lie inside the text, in order, without overlap,
// without white space at the ends of a sentence; every word lies in the sentence that counts
// it, and the counts add up; the figures alone (on pieces and threads) and the sentence visit
// give what the whole model gives (the graphs' samples too), by the rule the model says it used
// (never Automatic); every measure's value is of its format, and a formula's is finite when
// defined (and made for the text's language) and none otherwise.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analysis/standard/measure_table.h"
#include "analysis/standard/standard_text.h"

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Every measure's value is of its format, and a score is finite when defined and none otherwise.
void checkMeasures(const vorlane::StandardFigures& figures, bool defined)
{
    for (const vorlane::Measure& measure : vorlane::standardMeasures()) {
        const vorlane::MeasureValue value = vorlane::measureValue(measure, figures);
        switch (measure.format) {
        case vorlane::MeasureFormat::Count:
            check(std::holds_alternative<std::int64_t>(value));
            break;
        case vorlane::MeasureFormat::Flag:
            check(std::holds_alternative<bool>(value));
            break;
        case vorlane::MeasureFormat::Score: {
            // A formula is none outside its languages; the detection's confidence is there
            // when detection ran.
            const bool has = measure.key == "language_confidence"
                ? figures.language.confidence.has_value()
                : defined && vorlane::madeForLanguage(measure, figures.language.code);
            check(std::holds_alternative<double>(value) == has);
            check(!has || std::isfinite(std::get<double>(value)));
            check(has || std::holds_alternative<std::monostate>(value));
            break;
        }
        case vorlane::MeasureFormat::GraphGrade:
            // A zone's grade, or why the point reads none; none without samples.
            if (const auto* grade = std::get_if<std::int64_t>(&value))
                check(*grade >= 1 && *grade <= 17);
            else if (const auto* reason = std::get_if<std::string>(&value))
                check(*reason == "invalid (words too long)" || *reason == "invalid (sentences too long)");
            else
                check(!figures.graphSamples);
            break;
        case vorlane::MeasureFormat::Text:
            check(std::holds_alternative<std::string>(value) || std::holds_alternative<std::monostate>(value));
            break;
        }
    }
}

bool isAsciiBlank(char c)
{
    return c == ' ' || c == '\r' || c == '\n' || c == '\t';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // Either rule, or the one the text's shape tells.
    const vorlane::ParagraphRule rule = data[0] % 3 == 0 ? vorlane::ParagraphRule::Automatic
        : data[0] % 3 == 1                               ? vorlane::ParagraphRule::EveryLine
                                                         : vorlane::ParagraphRule::BlankLines;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const vorlane::StandardText model = vorlane::standardText(text, rule);
    check(model.figures.paragraphRule != vorlane::ParagraphRule::Automatic);

    std::uint64_t end = 0;
    for (const vorlane::StandardParagraph& paragraph : model.paragraphs) {
        check(paragraph.start >= end && paragraph.length > 0 && paragraph.start + paragraph.length <= text.size());
        check(paragraph.firstSentence + paragraph.sentences <= model.sentences.size());
        end = paragraph.start + paragraph.length;
    }

    vorlane::StandardCounts counts;
    std::uint64_t sentenceEnd = 0;
    std::uint64_t nextWord = 0;
    for (const vorlane::StandardSentence& sentence : model.sentences) {
        check(sentence.start >= sentenceEnd && sentence.length > 0 && sentence.start + sentence.length <= text.size());
        check(!isAsciiBlank(text[sentence.start]) && !isAsciiBlank(text[sentence.start + sentence.length - 1]));
        check(sentence.words >= 1 && sentence.firstWord == nextWord);
        check(sentence.firstWord + static_cast<std::uint64_t>(sentence.words) <= model.words.size());
        std::int32_t syllables = 0;
        std::int32_t polysyllables = 0;
        for (std::int32_t i = 0; i < sentence.words; ++i) {
            const vorlane::StandardWord& word = model.words[sentence.firstWord + static_cast<std::uint64_t>(i)];
            check(word.start >= sentence.start && word.length > 0);
            check(word.start < sentence.start + sentence.length);
            check(word.syllables >= 1 && word.letters >= 0 && word.characters >= word.letters);
            check(!word.lower.empty());
            syllables += word.syllables;
            polysyllables += word.syllables >= 3 ? 1 : 0;
            counts.monosyllables += word.syllables == 1 ? 1 : 0;
            counts.letters += word.letters;
            counts.characters += word.characters;
            counts.longWords += word.letters > 6 ? 1 : 0;
            counts.dictionaryWords += word.inDictionary ? 1 : 0;
        }
        check(sentence.syllables == syllables && sentence.polysyllables == polysyllables);
        check(std::isfinite(sentence.grade));
        ++counts.sentences;
        counts.words += sentence.words;
        counts.syllables += syllables;
        counts.polysyllables += polysyllables;
        sentenceEnd = sentence.start + sentence.length;
        nextWord += static_cast<std::uint64_t>(sentence.words);
    }
    check(nextWord == model.words.size());
    check(counts == model.figures.counts);

    checkMeasures(model.figures, counts.sentences > 0 && counts.words > 0);

    check(vorlane::standardFigures(text, rule, 2) == model.figures);
    std::vector<vorlane::StandardSentence> visited;
    vorlane::forEachStandardSentence(
        text, rule, [&](const vorlane::StandardSentence& sentence) { visited.push_back(sentence); });
    check(visited == model.sentences);
    return 0;
}
