// Syllables of a word: the dictionary, then the rule for words it does not hold.

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include <unicode/uchar.h>

#include "standard_text.h"
#include "syllable_table.h"

namespace vorlane {

namespace {

using standard_detail::SyllableTable;
using standard_detail::SyllableTableEntries;
using standard_detail::SyllableTableSize;

// Building the index and looking a word up both go through this hash, so a change here moves both
// together. The multiplication wraps modulo 2^64, which unsigned arithmetic defines; callers keep
// just the low bits through m_mask.
std::uint64_t keyHash(std::string_view key)
{
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a
    for (const char c : key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// An open-addressed index into the generated table: made once, read-only afterwards, so that
// every thread may look words up at once.
class SyllableIndex {
public:
    SyllableIndex()
    {
        std::size_t capacity = 1;
        while (capacity < static_cast<std::size_t>(SyllableTableEntries) * 2)
            capacity <<= 1;
        m_mask = capacity - 1;
        m_slots = std::make_unique<Slot[]>(capacity);
        std::uint32_t start = 0;
        for (std::uint32_t pos = 0; pos < SyllableTableSize; ++pos) {
            const char c = SyllableTable[pos];
            if (c >= 'a' && c <= 'z')
                continue;
            const std::string_view key(SyllableTable + start, pos - start);
            std::size_t slot = keyHash(key) & m_mask;
            while (m_slots[slot].length != 0)
                slot = (slot + 1) & m_mask;
            m_slots[slot] = {start, static_cast<std::uint16_t>(key.size()), static_cast<std::uint8_t>(c - '0')};
            m_longest = std::max(m_longest, key.size());
            start = pos + 1;
        }
    }

    // An empty key is refused because length 0 marks a free slot, and a key above 0xFFFF bytes
    // could not equal a 16-bit length.
    std::optional<std::int32_t> find(std::string_view key) const
    {
        if (key.empty() || key.size() > 0xFFFF)
            return std::nullopt;
        for (std::size_t slot = keyHash(key) & m_mask; m_slots[slot].length != 0; slot = (slot + 1) & m_mask) {
            const Slot& entry = m_slots[slot];
            // Comparing lengths first keeps a headword from matching a longer key that it begins,
            // and keeps memcmp inside the entry.
            if (entry.length == key.size() && std::memcmp(SyllableTable + entry.start, key.data(), key.size()) == 0)
                return entry.syllables;
        }
        return std::nullopt;
    }

    // The length of the longest key.
    std::size_t longest() const { return m_longest; }

private:
    struct Slot {
        std::uint32_t start = 0;
        std::uint16_t length = 0; // 0: an empty slot
        std::uint8_t syllables = 0;
    };
    std::unique_ptr<Slot[]> m_slots;
    std::size_t m_mask = 0;
    std::size_t m_longest = 0;
};

const SyllableIndex& syllableIndex()
{
    // The language makes the first call build the index exactly once even when threads race; later
    // calls just read it.
    static const SyllableIndex index;
    return index;
}

// A letter of the rule: 'a'..'z'; the accented Latin vowels as their plain vowel in capitals
// (always said, even at the end: "café"); any other letter as a consonant ('#'); 0 for what
// is not a letter.
char ruleLetter(char32_t c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c);
    if (c < 0xC0)
        return 0;
    switch (c) {
    case U'à':
    case U'á':
    case U'â':
    case U'ã':
    case U'ä':
    case U'å':
    case U'æ':
        return 'A';
    case U'è':
    case U'é':
    case U'ê':
    case U'ë':
        return 'E';
    case U'ì':
    case U'í':
    case U'î':
    case U'ï':
        return 'I';
    case U'ò':
    case U'ó':
    case U'ô':
    case U'õ':
    case U'ö':
    case U'ø':
    case U'œ':
        return 'O';
    case U'ù':
    case U'ú':
    case U'û':
    case U'ü':
        return 'U';
    case U'ý':
    case U'ÿ':
        return 'Y';
    default:
        return u_isalpha(static_cast<UChar32>(c)) ? '#' : 0;
    }
}

// Decodes one UTF-8 character at text[pos] (a stray byte as itself); advances pos.
char32_t nextCharacter(std::string_view text, std::size_t& pos)
{
    // Needs pos < text.size(). At least one byte is consumed, so callers' loops end, and a
    // sequence cut short stops at the first byte that is not a continuation. For C3 A9, 0x03 << 6
    // | 0x29 gives 0xE9, "é".
    const auto lead = static_cast<unsigned char>(text[pos++]);
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = more == 3 ? lead & 0x07u : more == 2 ? lead & 0x0Fu : more == 1 ? lead & 0x1Fu : lead;
    for (; more > 0 && pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80; --more)
        c = c << 6 | (static_cast<unsigned char>(text[pos++]) & 0x3Fu);
    return c;
}

bool isVowel(const std::string& w, std::size_t i)
{
    switch (w[i]) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
    case 'Y':
        return true;
    case 'y':
        // A leading y, and a y before a vowel, are consonants ("yes", "beyond").
        return i > 0 && !(i + 1 < w.size() && std::strchr("aeiou", w[i + 1]) != nullptr);
    default:
        return false;
    }
}

// A word the dictionary lacks as two words it holds ("codebase", "makefile"): the rule of
// letters would count the silent e inside such a word as a syllable. Parts of at least 4
// letters keep out the dictionary's many short entries (letters, abbreviations, names:
// "cached" is no "cac" + "hed"); the longest first part is tried first. Neither part is longer
// than the dictionary's longest key, so a word of any length costs at most a few hundred
// look-ups (a run of two million letters is no compound).
std::optional<std::int32_t> compoundSyllables(std::string_view key)
{
    constexpr std::size_t ShortestPart = 4;
    const std::size_t longest = syllableIndex().longest();
    if (key.size() < 2 * ShortestPart || key.size() > 2 * longest)
        return std::nullopt;
    const std::size_t lastCut = key.size() > longest ? std::max(ShortestPart, key.size() - longest) : ShortestPart;
    for (std::size_t cut = std::min(key.size() - ShortestPart, longest); cut >= lastCut; --cut) {
        const auto first = syllableIndex().find(key.substr(0, cut));
        if (!first)
            continue;
        if (const auto second = syllableIndex().find(key.substr(cut)))
            return *first + *second;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::int32_t> dictionarySyllables(std::string_view key)
{
    return syllableIndex().find(key);
}

// Walks the table itself, not the index, so a repeated headword would be visited each time. The
// keys are views into the table's static storage.
void forEachDictionaryWord(const std::function<void(std::string_view key, std::int32_t syllables)>& visit)
{
    std::size_t start = 0;
    for (std::size_t pos = 0; pos < SyllableTableSize; ++pos) {
        const char c = SyllableTable[pos];
        if (c >= 'a' && c <= 'z')
            continue;
        visit(std::string_view(SyllableTable + start, pos - start), c - '0');
        start = pos + 1;
    }
}

std::int32_t fallbackSyllables(std::string_view lowerWord)
{
    std::string w;
    for (std::size_t pos = 0; pos < lowerWord.size();) {
        if (const char letter = ruleLetter(nextCharacter(lowerWord, pos)))
            w += letter;
    }
    const std::size_t n = w.size();
    if (n == 0)
        return 1;
    std::int32_t syllables = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (isVowel(w, i) && (i == 0 || !isVowel(w, i - 1)))
            ++syllables;
    }
    const auto endsWith
        = [&](std::string_view tail) { return n >= tail.size() && w.compare(n - tail.size(), tail.size(), tail) == 0; };
    const auto consonantAt = [&](std::size_t i) { return i < n && !isVowel(w, i); };
    if (syllables > 1 && endsWith("e") && !(endsWith("le") && n >= 3 && consonantAt(n - 3)) && !isVowel(w, n - 2))
        --syllables;
    else if (syllables > 1 && endsWith("ed") && n >= 3 && consonantAt(n - 3) && w[n - 3] != 't' && w[n - 3] != 'd'
        && !(w[n - 3] == 'l' && n >= 4 && consonantAt(n - 4) && w[n - 4] != 'l'))
        --syllables;
    else if (syllables > 1 && endsWith("es") && n >= 3 && consonantAt(n - 3)
        && std::strchr("sxzcg", w[n - 3]) == nullptr && !endsWith("ches") && !endsWith("shes")
        && !(endsWith("les") && n >= 4 && consonantAt(n - 4)))
        --syllables;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const std::string_view pair(w.data() + i, 2);
        if (pair == "ia" || pair == "io" || pair == "iu" || pair == "eo" || pair == "ua" || pair == "uo" || pair == "ii"
            || pair == "yo") {
            // "-tion", "-sion", "-cious", "-tial", "-cial" and "qu" keep the pair as one sound.
            const bool joined = (i > 0 && (w[i - 1] == 't' || w[i - 1] == 's' || w[i - 1] == 'c') && pair[0] == 'i')
                || (i > 0 && w[i - 1] == 'q') || (i > 0 && w[i - 1] == 'g' && pair[0] == 'u');
            if (!joined)
                ++syllables;
        }
    }
    // A syllabic m in "-ism", the "Mc" of names, and a silent e before a suffix ("sameness").
    if ((endsWith("ier") || endsWith("iers")) && n > 5 && consonantAt(n - (endsWith("s") ? 5 : 4)))
        ++syllables;
    if (endsWith("ism") || endsWith("isms"))
        ++syllables;
    if (n > 3 && w.compare(0, 2, "mc") == 0)
        ++syllables;
    for (const std::string_view suffix : {"ness", "ly", "ments", "ment", "ful", "less"}) {
        if (n > suffix.size() + 3 && endsWith(suffix)) {
            const std::size_t e = n - suffix.size() - 1;
            if (w[e] == 'e' && consonantAt(e - 1) && w[e - 1] != 'l' && isVowel(w, e - 2))
                --syllables;
            break;
        }
    }
    return syllables > 0 ? syllables : 1;
}

SyllableCount syllablesOf(std::string_view lowerWord)
{
    std::string key;
    key.reserve(lowerWord.size());
    bool plain = true; // letters a-z and apostrophes only
    bool hasLetter = false;
    for (std::size_t pos = 0; pos < lowerWord.size();) {
        const char32_t c = nextCharacter(lowerWord, pos);
        if (c == U'\'' || c == U'\u2019')
            continue;
        if (c >= 'a' && c <= 'z') {
            key += static_cast<char>(c);
            hasLetter = true;
        } else {
            plain = false;
            if (u_isalpha(static_cast<UChar32>(c)))
                hasLetter = true;
        }
    }
    if (!hasLetter)
        return {1, false};
    if (plain) {
        if (const auto syllables = dictionarySyllables(key))
            return {*syllables, true};
        if (const auto syllables = compoundSyllables(key))
            return {*syllables, false};
    }
    return {fallbackSyllables(lowerWord), false};
}

} // namespace vorlane
