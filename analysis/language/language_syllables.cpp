/*
 * Counts a word's syllables by decoding it, cutting its letters with the hyphenation patterns and
 * handing the word and its cuts to wordSyllables. The patterns are loaded on the first call that
 * needs them; without them, the vowel rules get the word uncut.
 */
#include "language_syllables.h"

#include <unicode/uchar.h>

namespace vorlane {

namespace {

// The word's characters, a stray byte as itself.
std::u32string codePoints(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t pos = 0; pos < text.size();) {
        const unsigned char lead = bytes[pos];
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A continuation byte without a lead, or a lead whose sequence runs past the end, gives
        // one character with the byte's own value.
        if (length == 1 || pos + length > text.size()) {
            out += lead;
            ++pos;
            continue;
        }
        char32_t c = length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
        for (std::size_t i = 1; i < length; ++i)
            c = c << 6 | (bytes[pos + i] & 0x3Fu);
        out += c;
        pos += length;
    }
    return out;
}

} // namespace

LanguageSyllables::LanguageSyllables(VowelRules rules, std::string patternFile, std::string cacheFile)
    : m_rules(rules), m_patternFile(std::move(patternFile)), m_cacheFile(std::move(cacheFile))
{
}

const Hyphenator* LanguageSyllables::hyphenator() const
{
    std::call_once(m_loaded, [this] {
        // A file that gives no patterns is not tried again: the null result stands for the
        // object's life.
        if (!m_patternFile.empty())
            m_hyphenator = Hyphenator::load(m_patternFile, 1, m_cacheFile);
    });
    return m_hyphenator.get();
}

std::int32_t LanguageSyllables::syllables(std::string_view lowerWord) const
{
    const std::u32string word = codePoints(lowerWord);
    const Hyphenator* patterns = hyphenator();
    if (patterns == nullptr)
        return wordSyllables(word, {}, m_rules);
    // The patterns see the letters alone: an apostrophe or a digit inside the word would end
    // the pieces they know. The points are mapped back onto the word.
    std::u32string letters;
    std::vector<std::size_t> letterAt;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (u_isalpha(static_cast<UChar32>(word[i]))) {
            letters += word[i];
            letterAt.push_back(i);
        }
    }
    std::vector<std::size_t> points = patterns->points(letters);
    // Each point counts the letters before it and is less than their number, so the index is in
    // range. In "aujourd'hui" a point after 7 letters maps to index 8, the h, and the apostrophe
    // stays with the piece before.
    for (std::size_t& point : points)
        point = letterAt[point];
    return wordSyllables(word, points, m_rules);
}

} // namespace vorlane
