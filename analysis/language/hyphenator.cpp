#include "hyphenator.h"

#include <cstdlib>

#include <hyphen.h>

#include "analysis/language/pattern_cache.h"
#include "analysis/utf8.h"

#if defined(VORLANE_LEAK_CHECKED)
// libhyphen (Debian's 2.8.8) loses a few small strings while it reads a pattern file that
// lists a pattern twice: about 1 KB for the German patterns and 130 bytes for the French, once
// for each pattern file a program reads (it keeps them). Hyphenating loses nothing. The library
// has no frame pointers, so LeakSanitizer is told it by its file.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libhyphen.so\n";
}
#endif

namespace vorlane {

std::unique_ptr<Hyphenator> Hyphenator::load(
    const std::string& patternFile, int minimumEdge, const std::string& cacheFile)
{
    HyphenDict* dict = cacheFile.empty() ? nullptr : readPatternCache(cacheFile, patternFile);
    const bool cached = dict != nullptr;
    if (!cached)
        dict = hnj_hyphen_load(patternFile.c_str());
    if (dict == nullptr)
        return nullptr;
    // A pattern file names its encoding on its first line; an empty file, or something that is
    // no pattern file (a folder reads as empty), names none.
    if (dict->cset[0] == '\0' || dict->states == nullptr) {
        hnj_hyphen_free(dict);
        return nullptr;
    }
    // Written as the file gives it, before the minimums below are set.
    if (!cached && !cacheFile.empty())
        writePatternCache(cacheFile, patternFile, *dict);
    // The file's own, as libhyphen reads them when asked without minimums of its caller: the
    // first level's, two letters at the edges where the file names none.
    const Edges fileEdges{
        dict->lhmin > 0 ? dict->lhmin : 2, dict->rhmin > 0 ? dict->rhmin : 2, dict->clhmin, dict->crhmin};
    // hnj_hyphen_hyphenate3 takes the larger of its minimums and the file's, so the file's are
    // lowered here, on every level of the patterns.
    const auto edge = static_cast<char>(minimumEdge < 1 ? 1 : minimumEdge > 9 ? 9 : minimumEdge);
    for (HyphenDict* level = dict; level != nullptr; level = level->nextlevel) {
        level->lhmin = edge;
        level->rhmin = edge;
        level->clhmin = edge;
        level->crhmin = edge;
    }
    return std::unique_ptr<Hyphenator>(new Hyphenator(dict, fileEdges));
}

Hyphenator::Hyphenator(HyphenDict* dict, Edges fileEdges)
    : m_dict(dict), m_utf8(dict->utf8 != 0), m_fileEdges(fileEdges)
{
}

Hyphenator::~Hyphenator()
{
    hnj_hyphen_free(m_dict);
}

std::vector<std::size_t> Hyphenator::points(std::u32string_view lowerWord) const
{
    const int edge = m_dict->lhmin;
    return points(lowerWord, {edge, edge, edge, edge});
}

std::vector<std::size_t> Hyphenator::filePoints(std::u32string_view lowerWord) const
{
    return points(lowerWord, m_fileEdges);
}

bool Hyphenator::holds(std::u32string_view lowerWord) const
{
    if (m_utf8)
        return true;
    for (const char32_t c : lowerWord) {
        if (c >= 0x100)
            return false;
    }
    return true;
}

std::vector<std::size_t> Hyphenator::points(std::u32string_view lowerWord, const Edges& edges) const
{
    std::vector<std::size_t> found;
    if (lowerWord.size() < 2 || lowerWord.size() > MaxWordCharacters)
        return found;
    // The word in the file's encoding: UTF-8, or a single-byte one (the files' ISO 8859-1),
    // where a character beyond it becomes '?', which no pattern holds.
    std::string bytes;
    bytes.reserve(lowerWord.size() * 4);
    for (const char32_t c : lowerWord) {
        const char32_t safe = c == 0 || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF ? U'?' : c;
        if (m_utf8)
            appendUtf8(bytes, safe);
        else
            bytes += static_cast<char>(safe < 0x100 ? safe : U'?');
    }
    const int size = static_cast<int>(bytes.size());
    std::vector<char> hyphens(bytes.size() + 5, '0');
    char** replacements = nullptr;
    int* positions = nullptr;
    int* cuts = nullptr;
    const int failed = hnj_hyphen_hyphenate3(m_dict, bytes.data(), size, hyphens.data(), nullptr, &replacements,
        &positions, &cuts, edges.left, edges.right, edges.compoundLeft, edges.compoundRight);
    if (replacements != nullptr) {
        for (int i = 0; i < size; ++i)
            free(replacements[i]);
        free(replacements);
    }
    free(positions);
    free(cuts);
    if (failed != 0)
        return found;
    // After hyphenation, hyphens[i] holds the mark after character i (libhyphen renumbers a
    // UTF-8 word's marks by character); odd marks are points.
    for (std::size_t i = 0; i + 1 < lowerWord.size(); ++i) {
        if ((hyphens[i] - '0') & 1)
            found.push_back(i + 1);
    }
    return found;
}

} // namespace vorlane
