#pragma once
// What a document's figures are made with: the options a DocumentAnalysis keeps beside them,
// so that every view and writer reads them from the value instead of being handed them again.

namespace vorlane {

// How the standard text model cuts a text into paragraphs (and so where a sentence can end
// without a full stop).
enum class ParagraphRule {
    EveryLine,  // every line is a paragraph
    BlankLines, // paragraphs are separated by blank lines; a line break inside one is a space
};

struct TextOptions {
    // The sentence option: a line break ends a sentence (Vorlane's own counts).
    bool lineBreaksAreSentences = true;
    // The standard model's paragraphs.
    ParagraphRule paragraphRule = ParagraphRule::EveryLine;

    bool operator==(const TextOptions&) const = default;
};

// The options that follow from the sentence option: with it every line is a paragraph of the
// standard model, without it paragraphs end at blank lines.
constexpr TextOptions textOptionsFor(bool lineBreaksAreSentences)
{
    return {lineBreaksAreSentences, lineBreaksAreSentences ? ParagraphRule::EveryLine : ParagraphRule::BlankLines};
}

} // namespace vorlane
