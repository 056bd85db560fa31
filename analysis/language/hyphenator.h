#pragma once
// Hyphenation points of single words from a LibreOffice hyphenation pattern file (Debian's
// hyphen-* packages, /usr/share/hyphen/hyph_*.dic) through libhyphen. A small piece of its own,
// with no knowledge of syllables or languages, so that any part of the program that needs break
// points (syllable counting, joining words hyphenated at a line end) can share it.
//
// A loaded hyphenator is read-only: any number of threads may hyphenate with one at once.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _HyphenDict;

namespace vorlane {

class Hyphenator {
public:
    // The patterns of `patternFile`; none when the file cannot be read or holds no patterns.
    // `minimumEdge` (at least 1): the fewest characters left before the first point and after
    // the last one, overriding the file's own LEFTHYPHENMIN and RIGHTHYPHENMIN (and the
    // compound-word minimums likewise). With `cacheFile`, the patterns are read from that cache
    // when it holds this state of the file, else from the file and then written to it
    // (pattern_cache.h).
    static std::unique_ptr<Hyphenator> load(
        const std::string& patternFile, int minimumEdge = 2, const std::string& cacheFile = {});
    ~Hyphenator();
    Hyphenator(const Hyphenator&) = delete;
    Hyphenator& operator=(const Hyphenator&) = delete;

    // Longer words are left unhyphenated (no points): the patterns hold no longer word.
    static constexpr std::size_t MaxWordCharacters = 100;

    // The points of a lower-case word, as counts of the characters before each point, in
    // order: "silbe" with German patterns gives {3} (sil-be). A character that the pattern
    // file's encoding cannot hold matches no pattern. The word is given as code points.
    std::vector<std::size_t> points(std::u32string_view lowerWord) const;

    // The points as the pattern file itself sets them, for telling a typesetter's hyphen from a
    // word's own: with the file's least lengths at the word's edges and beside the parts of a
    // compound (LEFTHYPHENMIN, RIGHTHYPHENMIN, COMPOUNDLEFTHYPHENMIN, COMPOUNDRIGHTHYPHENMIN;
    // two letters at the edges where it names none) in place of `minimumEdge`, unless that is
    // larger.
    std::vector<std::size_t> filePoints(std::u32string_view lowerWord) const;

    // Whether the pattern file's encoding holds every character of the word (a UTF-8 file holds
    // all); a word it does not hold gets points only from the characters around the others.
    bool holds(std::u32string_view lowerWord) const;

private:
    struct Edges {
        int left, right, compoundLeft, compoundRight;
    };
    Hyphenator(_HyphenDict* dict, Edges fileEdges);
    std::vector<std::size_t> points(std::u32string_view lowerWord, const Edges& edges) const;

    _HyphenDict* m_dict;
    bool m_utf8;
    Edges m_fileEdges;
};

} // namespace vorlane
