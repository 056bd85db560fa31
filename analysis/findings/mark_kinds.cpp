/*
 * Keeps the fixed table that gives each mark kind its key, display names, meaning and language
 * limit, and finds a kind's row by using its enum value as the index.
 */
#include "mark_kinds.h"

namespace vorlane {

const std::array<MarkKindRow, MarkKindCount>& markKinds()
{
    // The rows must stand in the order of MarkKind, since markKindRow() never compares the kind
    // field. The opening quote's bytes end their own literal because a hex escape takes every hex
    // digit after it, and the b of "be" is one.
    static constexpr std::array<MarkKindRow, MarkKindCount> Rows = {{
        {MarkKind::Band, "band", "Hard sentences", "hard sentence", "hard sentences",
            "a sentence at grade 9 or above by its own grade, or above your target", false},
        {MarkKind::LongWord, "long_word", "Long words", "long word", "long words", "a word of three or more syllables",
            false},
        {MarkKind::Passive, "passive", "Passive voice", "passive", "passive",
            "a form of \xE2\x80\x9C"
            "be\xE2\x80\x9D or \xE2\x80\x9C"
            "get\xE2\x80\x9D with a past participle: "
            "what was done, not who did it",
            true},
        {MarkKind::Adverb, "adverb", "Adverbs", "adverb", "adverbs",
            "a word in -ly where a stronger verb or adjective may say more", true},
        {MarkKind::Qualifier, "qualifier", "Qualifiers", "qualifier", "qualifiers",
            "a word that softens or props up what follows; the sentence often reads stronger without it", true},
        {MarkKind::Wordy, "wordy", "Wordy phrases", "wordy phrase", "wordy phrases",
            "several words where a plainer one says the same", true},
        {MarkKind::Repeated, "repeated", "Repeated words and phrases", "repeated word or phrase",
            "repeated words and phrases", "a word or phrase the text uses more than once", false},
        {MarkKind::Echo, "echo", "Echoes", "echo", "echoes", "a word used again within 30 words", false},
    }};
    return Rows;
}

const MarkKindRow& markKindRow(MarkKind kind)
{
    // Passive has the value 2, so it gets the third row; a value outside the enum would index past
    // the array.
    return markKinds()[static_cast<std::size_t>(kind)];
}

} // namespace vorlane
