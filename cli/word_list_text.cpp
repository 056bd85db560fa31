#include "word_list_text.h"

#include <charconv>

#include "json_text.h"

namespace vorlane::cli {

namespace {

constexpr std::string_view Separator = " - ";

// Calls onLine(word, count digits) for every line of the list, split at its first " - ".
template <typename OnLine>
void forEachListLine(std::string_view list, OnLine&& onLine)
{
    std::size_t pos = 0;
    while (pos < list.size()) {
        std::size_t end = list.find("\r\n", pos);
        if (end == std::string_view::npos)
            end = list.size();
        const std::string_view line = list.substr(pos, end - pos);
        const std::size_t separator = line.find(Separator);
        if (separator != std::string_view::npos)
            onLine(line.substr(0, separator), line.substr(separator + Separator.size()));
        pos = end + 2;
    }
}

} // namespace

std::uint64_t countInWordList(std::string_view list, std::string_view word)
{
    std::uint64_t count = 0;
    forEachListLine(list, [&](std::string_view lineWord, std::string_view digits) {
        if (count == 0 && lineWord == word)
            std::from_chars(digits.data(), digits.data() + digits.size(), count);
    });
    return count;
}

std::string jsonWordList(std::string_view list)
{
    std::string json = "[";
    forEachListLine(list, [&](std::string_view word, std::string_view digits) {
        if (json.size() > 1)
            json += ',';
        json += '[';
        json += jsonBytes(word);
        json += ',';
        json += digits;
        json += ']';
    });
    json += ']';
    return json;
}

} // namespace vorlane::cli
