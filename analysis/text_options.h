#pragma once
// What a document's figures are made with: the options a DocumentAnalysis keeps beside them,
// so that every view and writer reads them from the value instead of being handed them again.

#include <optional>
#include <string>
#include <string_view>

namespace vorlane {

// How the standard text model cuts a text into paragraphs (and so where a sentence can end
// without a full stop).
enum class ParagraphRule {
    // Told from the text's shape (paragraph_shape.h): BlankLines for hard-wrapped prose, else
    // EveryLine. The model always reads a text by one of the two below and says which.
    Automatic,
    EveryLine,  // every line is a paragraph
    BlankLines, // paragraphs are separated by blank lines; a line break inside one is a space
};

// The language setting that leaves the language to the text: it is detected from it.
inline constexpr std::string_view AutomaticLanguage = "auto";

struct TextOptions {
    // The sentence option: a line break ends a sentence (Vorlane's own counts).
    bool lineBreaksAreSentences = true;
    // The standard model's paragraphs.
    ParagraphRule paragraphRule = ParagraphRule::Automatic;
    // The language the standard model reads a text in: AutomaticLanguage (detected from the
    // text, and `fallbackLanguage` where detection is unreliable) or a language's code ("de").
    std::string language = std::string(AutomaticLanguage);
    std::string fallbackLanguage = "en";

    bool operator==(const TextOptions&) const = default;
};

// The rule's name as vorlane-scan's --paragraphs, its JSON and the settings file write it:
// "auto", "lines" or "blank-lines".
constexpr std::string_view paragraphRuleName(ParagraphRule rule)
{
    switch (rule) {
    case ParagraphRule::EveryLine:
        return "lines";
    case ParagraphRule::BlankLines:
        return "blank-lines";
    case ParagraphRule::Automatic:
        break;
    }
    return "auto";
}

// The rule of that name (exactly, in small letters); none for any other text.
constexpr std::optional<ParagraphRule> paragraphRuleNamed(std::string_view name)
{
    for (const ParagraphRule rule : {ParagraphRule::Automatic, ParagraphRule::EveryLine, ParagraphRule::BlankLines}) {
        if (name == paragraphRuleName(rule))
            return rule;
    }
    return std::nullopt;
}

} // namespace vorlane
