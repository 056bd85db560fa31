// The word boundaries with the memo of ASCII tokens (analysis/standard/word_breaks.h) against
// ICU's own iteration, on real text: every boundary and rule status compared, and the time each
// takes.
//
//   vorlane_word_breaks_agreement GIGABYTES FILE...
//
// Reads the files (valid UTF-8 as UTF-8, other bytes as U+FFFD) and goes over them again and
// again until GIGABYTES of text have been compared (at least each file once), under every word
// locale of the languages in turn, in pieces of about 64 KiB cut at line ends as the model cuts
// them. Prints the bytes compared, the pieces that disagree (exit status 1 when one does) and
// the seconds ICU and the memo took, each storing its boundaries. bench/gather_language_documents.sh gathers documents in
// several languages.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unicode/ubrk.h>
#include <unicode/ustring.h>

#include "analysis/standard/word_breaks.h"

namespace {

struct Close {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using Iterator = std::unique_ptr<UBreakIterator, Close>;

std::u16string unitsOf(const std::string& bytes)
{
    std::u16string units(bytes.size() + 1, u'\0');
    std::int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(units.data(), static_cast<std::int32_t>(units.size()), &length, bytes.data(),
        static_cast<std::int32_t>(bytes.size()), 0xFFFD, nullptr, &status);
    units.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return units;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GIGABYTES FILE...\n", argv[0]);
        return 2;
    }
    const double target = std::atof(argv[1]) * 1e9;
    std::vector<std::pair<std::size_t, std::u16string>> texts; // bytes, units
    for (int i = 2; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        texts.emplace_back(bytes.size(), unitsOf(bytes));
    }
    const char* locales[] = {"en_US", "de", "fr", "es", "it", "nl"};
    double compared = 0;
    std::uint64_t disagreements = 0;
    std::chrono::duration<double> icuTime{0};
    std::chrono::duration<double> memoTime{0};
    std::vector<std::pair<std::int32_t, std::int32_t>> expected;
    std::vector<std::pair<std::int32_t, std::int32_t>> got;
    for (std::size_t round = 0; compared < target || round < texts.size(); ++round) {
        const auto& [bytes, units] = texts[round % texts.size()];
        const char* locale = locales[round % std::size(locales)];
        UErrorCode status = U_ZERO_ERROR;
        const Iterator reference(ubrk_open(UBRK_WORD, locale, nullptr, 0, &status));
        const Iterator iterated(ubrk_open(UBRK_WORD, locale, nullptr, 0, &status));
        if (U_FAILURE(status))
            return 2;
        vorlane::WordBreaks breaks(iterated.get());
        for (std::size_t from = 0; from < units.size();) {
            std::size_t to = std::min(units.size(), from + (std::size_t{1} << 16));
            while (to < units.size() && units[to - 1] != u'\n')
                ++to;
            const char16_t* piece = units.data() + from;
            const auto length = static_cast<std::int32_t>(to - from);
            ubrk_setText(reference.get(), piece, length, &status);
            ubrk_setText(iterated.get(), piece, length, &status);
            expected.clear();
            auto start = std::chrono::steady_clock::now();
            ubrk_first(reference.get());
            for (std::int32_t end = ubrk_next(reference.get()); end != UBRK_DONE; end = ubrk_next(reference.get()))
                expected.emplace_back(end, ubrk_getRuleStatus(reference.get()));
            auto middle = std::chrono::steady_clock::now();
            got.clear();
            breaks.first(piece, length);
            std::int32_t rule = 0;
            for (std::int32_t end = breaks.next(rule); end != UBRK_DONE; end = breaks.next(rule))
                got.emplace_back(end, rule);
            auto done = std::chrono::steady_clock::now();
            if (got != expected)
                ++disagreements;
            icuTime += middle - start;
            memoTime += done - middle;
            from = to;
        }
        compared += static_cast<double>(bytes);
    }
    std::printf("%.0f bytes compared, %llu pieces disagree; ICU %.2f s, with the memo %.2f s\n", compared,
        static_cast<unsigned long long>(disagreements), icuTime.count(), memoTime.count());
    return disagreements == 0 ? 0 : 1;
}
