// How often the syllable counting agrees with the hand-counted lists of real words in
// tests/data/languages/syllables/: English words outside the dictionary (the compound rule and
// the rule of letters), 80 words each of German, French, Spanish, Italian and Dutch (their
// hyphenation patterns and vowel rules, and the rules alone), and 40 long German and Dutch
// words. Prints the share per list, and with --list every disagreement.
//
//   build/bench/vorlane_syllable_lists [--list] [folder]

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/language/language_syllables.h"
#include "analysis/language/language_table.h"
#include "analysis/standard/standard_text.h"

namespace {

struct Entry {
    std::string word;
    int syllables = 0;
};

std::vector<Entry> readList(const std::string& path)
{
    std::vector<Entry> entries;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        entries.push_back({line.substr(0, tab), std::stoi(line.substr(tab + 1))});
    }
    return entries;
}

template <typename Count>
void report(const char* name, const std::vector<Entry>& entries, bool list, Count count)
{
    int agreeing = 0;
    for (const Entry& entry : entries) {
        const int counted = count(entry.word);
        if (counted == entry.syllables)
            ++agreeing;
        else if (list)
            std::printf("  %s: %s counted %d, by hand %d\n", name, entry.word.c_str(), counted, entry.syllables);
    }
    std::printf("%-34s %3d of %3zu words (%.1f%%)\n", name, agreeing, entries.size(),
        entries.empty() ? 0.0 : 100.0 * agreeing / static_cast<double>(entries.size()));
}

} // namespace

int main(int argc, char** argv)
{
    bool list = false;
    std::string folder = VORLANE_SYLLABLE_LISTS;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--list")
            list = true;
        else
            folder = arg;
    }
    const auto english = readList(folder + "/en-outside-dictionary.txt");
    report("English, outside the dictionary", english, list,
        [](const std::string& word) { return vorlane::syllablesOf(word).syllables; });
    report("  the rule of letters alone", english, list,
        [](const std::string& word) { return vorlane::fallbackSyllables(word); });
    for (const vorlane::LanguageRow& row : vorlane::languageRows()) {
        if (row.patternFile.empty())
            continue;
        const std::string code(row.code);
        const auto entries = readList(folder + "/" + code + ".txt");
        const vorlane::TextLanguage language = vorlane::textLanguage(code);
        const std::string name = std::string(row.englishName) + " (patterns and rules)";
        report(
            name.c_str(), entries, list, [&](const std::string& word) { return language.syllables->syllables(word); });
        const vorlane::LanguageSyllables rulesAlone(row.vowelRules, "");
        report("  the vowel rules alone", entries, list,
            [&](const std::string& word) { return rulesAlone.syllables(word); });
        // Long words, where the patterns' cuts at morphemes tell.
        const auto longWords = readList(folder + "/" + code + "-long.txt");
        if (longWords.empty())
            continue;
        const std::string longName = std::string(row.englishName) + " words of 10 letters or more";
        report(longName.c_str(), longWords, list,
            [&](const std::string& word) { return language.syllables->syllables(word); });
        report("  the vowel rules alone", longWords, list,
            [&](const std::string& word) { return rulesAlone.syllables(word); });
    }
    return 0;
}
