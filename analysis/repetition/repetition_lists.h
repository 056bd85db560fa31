#pragma once
// What a writer repeats: words, phrases and sentence openers occurring at least twice, and
// echoes (a word met again within a few words), on the standard text model's sentences and
// words. Positions are byte offsets in the working text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorlane {

// A listed word, phrase (words joined by single spaces) or sentence opener.
struct RepeatedText {
    std::string text;
    std::uint64_t count = 0;

    bool operator==(const RepeatedText&) const = default;
};

// An occurrence of a word that is not a function word, with the same word's next occurrence
// 1 to EchoDistance words later.
struct Echo {
    std::uint32_t word = 0; // index into RepetitionLists::echoWords
    std::uint64_t first = 0;
    std::uint64_t second = 0;
};

// Every word counts in the distance of an echo, function words too.
inline constexpr std::uint64_t EchoDistance = 30;

// Phrases are runs of this many consecutive words inside one sentence.
inline constexpr std::size_t MinPhraseWords = 2;
inline constexpr std::size_t MaxPhraseWords = 4;

struct RepetitionLists {
    // Words that are not function words, occurring at least twice: by count, then A to Z.
    std::vector<RepeatedText> words;
    // Phrases of 2 to 4 words occurring at least twice, not made of function words alone; a
    // phrase is left out when a longer listed phrase holding it has the same count. By count,
    // then longer first, then A to Z.
    std::vector<RepeatedText> phrases;
    // First words of sentences that open at least two sentences: by count, then A to Z.
    std::vector<RepeatedText> openers;
    // In the order of their first positions.
    std::vector<Echo> echoes;
    // The words the echoes name.
    std::vector<std::string> echoWords;
    // The lists stop short of the end of the text, at the sentence that starts at this byte
    // offset: counting it would have taken the lists past their memory budget. None when the
    // whole text is counted.
    std::optional<std::uint64_t> stoppedAt;
    // The budget, in bytes, the lists were counted within (UINT64_MAX: none).
    std::uint64_t memoryBudget = UINT64_MAX;

    const std::string& wordOf(const Echo& echo) const { return echoWords[echo.word]; }
};

// "A to Z" in these lists is code point order of the lower-case text, which is the byte order
// of its UTF-8.

} // namespace vorlane
