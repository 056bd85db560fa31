#include "analysis/language/pattern_cache.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <hyphen.h>
#include <sys/stat.h>
#include <sys/time.h>

#include "analysis/language/hyphenator.h"
#include "analysis/language/language_table.h"
#include "tests/support/scratch_folder.h"

namespace vorlane {
namespace {

using vorlane::testing::ScratchFolder;

std::string patternFile(std::string_view code)
{
    return hyphenationPatternFolder() + "/" + std::string(languageRow(code)->patternFile);
}

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The words of a hand-counted syllable list (tests/data/languages/syllables/), as code points.
std::vector<std::u32string> listedWords(std::string_view code)
{
    std::ifstream in(std::string(VORLANE_TEST_DATA_DIR) + "/languages/syllables/" + std::string(code) + ".txt");
    std::vector<std::u32string> words;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::string word = line.substr(0, line.find_first_of(" \t"));
        std::u32string points;
        for (std::size_t i = 0; i < word.size();) {
            const auto lead = static_cast<unsigned char>(word[i]);
            const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
            for (std::size_t k = 1; k < length && i + k < word.size(); ++k)
                c = c << 6 | (static_cast<unsigned char>(word[i + k]) & 0x3Fu);
            points += c;
            i += length;
        }
        words.push_back(points);
    }
    return words;
}

// Read back from its cache, patterns give the points their file gives: each language's
// (German's, the slow one to read, is left to bench/language_whole.sh) and a small file with
// what German's has besides, forbidden sequences and a second level. The first load writes
// the cache.
TEST(PatternCache, ReadBackGivesThePointsOfThePatternFile)
{
    ScratchFolder folder;
    const std::string small = folder.write(
        "hyph_xx.dic", "UTF-8\nLEFTHYPHENMIN 1\nRIGHTHYPHENMIN 1\nNOHYPHEN -,xy\n1b\n1c\nNEXTLEVEL\na1b\nx1y\n1d\n");
    {
        const std::string cache = folder.path() + "/cache/xx.cache";
        const auto fromFile = Hyphenator::load(small, 1, cache);
        ASSERT_NE(nullptr, fromFile);
        _HyphenDict* read = readPatternCache(cache, small);
        ASSERT_NE(nullptr, read);
        EXPECT_NE(nullptr, read->nextlevel);
        EXPECT_EQ(1, read->nohyphenl);
        hnj_hyphen_free(read);
        const auto fromCache = Hyphenator::load(small, 1, cache);
        ASSERT_NE(nullptr, fromCache);
        for (const std::u32string word : {U"abcabc", U"axyb", U"dabcd", U"bcbcbc", U"xyxy"})
            EXPECT_EQ(fromFile->points(word), fromCache->points(word));
        EXPECT_FALSE(fromFile->points(U"abcabc").empty());
    }
    for (const char* code : {"fr", "es", "it", "nl"}) {
        SCOPED_TRACE(code);
        const std::string cache = folder.path() + "/cache/" + code + ".cache";
        const auto fromFile = Hyphenator::load(patternFile(code), 1, cache);
        ASSERT_NE(nullptr, fromFile);
        ASSERT_TRUE(std::filesystem::exists(cache));
        EXPECT_EQ(
            std::filesystem::perms(0600), std::filesystem::status(cache).permissions() & std::filesystem::perms::all);
        _HyphenDict* read = readPatternCache(cache, patternFile(code));
        ASSERT_NE(nullptr, read);
        hnj_hyphen_free(read);
        const auto fromCache = Hyphenator::load(patternFile(code), 1, cache);
        ASSERT_NE(nullptr, fromCache);
        const std::vector<std::u32string> words = listedWords(code);
        ASSERT_GE(words.size(), 40u);
        for (const std::u32string& word : words)
            EXPECT_EQ(fromFile->points(word), fromCache->points(word));
    }
}

// A cache is read only for the state of the file it was made from, and only whole: another
// file, a changed file, a cut or damaged cache give none (the patterns are then read from the
// file), and nothing made of a damaged one crashes.
TEST(PatternCache, OnlyAWholeCacheOfThisFileIsRead)
{
    ScratchFolder folder;
    const std::string patterns = folder.write("hyph_it_IT.dic", readBytes(patternFile("it")));
    const std::string cache = folder.path() + "/it.cache";
    ASSERT_NE(nullptr, Hyphenator::load(patterns, 1, cache));
    const std::string whole = readBytes(cache);
    ASSERT_GT(whole.size(), 1000u);
    EXPECT_EQ(nullptr, readPatternCache(cache, patternFile("it"))); // made from another file
    EXPECT_EQ(nullptr, readPatternCache(folder.path() + "/none.cache", patterns));

    for (std::size_t cut = 0; cut < whole.size(); cut += 37) {
        const std::string cutCache = folder.write("cut.cache", whole.substr(0, cut));
        EXPECT_EQ(nullptr, readPatternCache(cutCache, patterns)) << cut;
    }
    EXPECT_EQ(nullptr, readPatternCache(folder.write("long.cache", whole + "x"), patterns));
    // Damage past the header: any byte may change, and what reads back hyphenates safely.
    for (std::size_t at = 120; at < whole.size(); at += 53) {
        std::string damaged = whole;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
        if (_HyphenDict* read = readPatternCache(folder.write("damaged.cache", damaged), patterns)) {
            char word[] = "paura";
            char hyphens[16] = {};
            char** replacements = nullptr;
            int* positions = nullptr;
            int* cuts = nullptr;
            hnj_hyphen_hyphenate3(read, word, 5, hyphens, nullptr, &replacements, &positions, &cuts, 1, 1, 1, 1);
            if (replacements != nullptr) {
                for (int i = 0; i < 5; ++i)
                    free(replacements[i]);
                free(replacements);
            }
            free(positions);
            free(cuts);
            hnj_hyphen_free(read);
        }
    }

    // The pattern file changed (here its time): its old cache is not read, and the next load
    // writes a new one.
    const timeval times[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    ASSERT_EQ(0, ::utimes(patterns.c_str(), times));
    EXPECT_EQ(nullptr, readPatternCache(cache, patterns));
    ASSERT_NE(nullptr, Hyphenator::load(patterns, 1, cache));
    _HyphenDict* fresh = readPatternCache(cache, patterns);
    EXPECT_NE(nullptr, fresh);
    if (fresh != nullptr)
        hnj_hyphen_free(fresh);
}

} // namespace
} // namespace vorlane
