#pragma once
// The kinds of marks, one row each: the key scripts read (vorlane-scan's "kind" and
// "marks_summary"), the name a legend shows, how a count of them reads, and what the kind
// means. Adding a kind is a row here and its finder (marks.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vorlane {

enum class MarkKind : std::uint8_t { Band, LongWord, Passive, Adverb, Qualifier, Wordy, Repeated, Echo };

inline constexpr std::size_t MarkKindCount = 8;

struct MarkKindRow {
    MarkKind kind;
    std::string_view key;      // "band", "long_word", ...
    std::string_view name;     // "Hard sentences", "Long words", ...
    std::string_view singular; // "hard sentence": "1 hard sentence"
    std::string_view plural;   // "hard sentences": "12 hard sentences"
    std::string_view meaning;  // one line for a legend
    bool englishOnly;
};

// Every kind, in the order of MarkKind (and of the JSON's "marks_summary").
const std::array<MarkKindRow, MarkKindCount>& markKinds();

const MarkKindRow& markKindRow(MarkKind kind);
inline std::string_view markKindKey(MarkKind kind)
{
    return markKindRow(kind).key;
}

} // namespace vorlane
