/*
 * Builds the whole array in memory, in the order forEach gives.
 */
#include "word_list_text.h"

#include "json_text.h"

namespace vorlane::cli {

std::string jsonWordList(const WordCountList& list, bool byCount)
{
    std::string json = "[";
    list.forEach(byCount, [&](const WordCount& entry) {
        // A length of 1 is the opening bracket alone: no comma before the first pair.
        if (json.size() > 1)
            json += ',';
        json += '[';
        json += jsonBytes(entry.word);
        json += ',';
        json += std::to_string(entry.count);
        json += ']';
    });
    json += ']';
    return json;
}

} // namespace vorlane::cli
