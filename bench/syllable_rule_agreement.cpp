// How often the syllable rule for words outside the dictionary gives the dictionary's own
// count, over every word of the dictionary; prints the share and, with an argument N, every
// N-th disagreement.
//
//   build/bench/vorlane_syllable_rule_agreement [N]

#include <cstdio>
#include <cstdlib>
#include <string>

#include "analysis/standard/standard_text.h"

int main(int argc, char** argv)
{
    const long every = argc > 1 ? std::atol(argv[1]) : 0;
    int words = 0;
    int agreeing = 0;
    int withinOne = 0;
    vorlane::forEachDictionaryWord([&](std::string_view key, std::int32_t syllables) {
        const std::int32_t rule = vorlane::fallbackSyllables(key);
        ++words;
        agreeing += rule == syllables ? 1 : 0;
        withinOne += std::abs(rule - syllables) <= 1 ? 1 : 0;
        if (rule != syllables && every > 0 && words % every == 0)
            std::printf("%.*s: dictionary %d, rule %d\n", static_cast<int>(key.size()), key.data(), syllables, rule);
    });
    std::printf("dictionary words: %d\nthe rule agrees on: %d (%.2f%%)\nwithin one syllable: %d (%.2f%%)\n", words,
                agreeing, 100.0 * agreeing / words, withinOne, 100.0 * withinOne / words);
    return 0;
}
