#include "vowel_rules.h"

#include <algorithm>
#include <vector>

namespace vorlane {

namespace {

// A Latin letter's plain vowel ('a' 'e' 'i' 'o' 'u' 'y'), or 0 for a consonant or another script.
char plainVowel(char32_t c)
{
    if (c < 0x80) {
        switch (c) {
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
        case 'y':
            return static_cast<char>(c);
        default:
            return 0;
        }
    }
    if (c >= 0xE0 && c <= 0xE6)
        return 'a';
    if (c >= 0xE8 && c <= 0xEB)
        return 'e';
    if (c >= 0xEC && c <= 0xEF)
        return 'i';
    if ((c >= 0xF2 && c <= 0xF6) || c == 0xF8)
        return 'o';
    if (c >= 0xF9 && c <= 0xFC)
        return 'u';
    if (c == 0xFD || c == 0xFF)
        return 'y';
    if (c == 0x153) // œ
        return 'e';
    return 0;
}

bool hasDiaeresis(char32_t c)
{
    return c == U'ä' || c == U'ë' || c == U'ï' || c == U'ö' || c == U'ü' || c == U'ÿ';
}

// Greek and Cyrillic vowels, for languages without rules of their own.
bool otherScriptVowel(char32_t c)
{
    static constexpr std::u32string_view Vowels = U"αεηιουωάέήίόύώϊϋΐΰаеёиоуыэюяіїєў";
    return Vowels.find(c) != std::u32string_view::npos;
}

bool countsAsSyllable(char32_t c)
{
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF)
        || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool endsWith(std::u32string_view word, std::u32string_view tail)
{
    return word.size() >= tail.size() && word.substr(word.size() - tail.size()) == tail;
}

// Italian words and endings whose i or u is stressed beside another vowel ("mì-o", "pa-ù-ra",
// "ener-gì-a"): the position, counted from the word's end, of the vowel said apart from the
// one before it.
struct StressedHiatus {
    std::u32string_view text;
    bool wholeWord;
    std::size_t fromEnd;
};
constexpr StressedHiatus ItalianStressedHiatus[] = {
    {U"io", true, 1},
    {U"mio", true, 1},
    {U"mia", true, 1},
    {U"mie", true, 1},
    {U"tuo", true, 1},
    {U"tua", true, 1},
    {U"tue", true, 1},
    {U"suo", true, 1},
    {U"sua", true, 1},
    {U"sue", true, 1},
    {U"due", true, 1},
    {U"dio", true, 1},
    {U"zio", true, 1},
    {U"zia", true, 1},
    {U"zie", true, 1},
    {U"via", true, 1},
    {U"vie", true, 1},
    {U"sia", true, 1},
    {U"siano", true, 3},
    {U"spia", true, 1},
    {U"scia", true, 1},
    {U"addio", true, 1},
    {U"invio", true, 1},
    {U"avvio", true, 1},
    {U"paura", true, 3},
    {U"paure", true, 3},
    {U"baule", true, 3},
    {U"logia", false, 1},
    {U"logie", false, 1},
    {U"grafia", false, 1},
    {U"grafie", false, 1},
    {U"sofia", false, 1},
    {U"nomia", false, 1},
    {U"nomie", false, 1},
    {U"fonia", false, 1},
    {U"eria", false, 1},
    {U"erie", false, 1},
    {U"patia", false, 1},
    {U"mania", false, 1},
    {U"fobia", false, 1},
    {U"filia", false, 1},
    {U"metria", false, 1},
    {U"crazia", false, 1},
    {U"crazie", false, 1},
    {U"archia", false, 1},
    {U"scopia", false, 1},
    {U"rgia", false, 1}, // energia, allergia, liturgia
    {U"rgie", false, 1},
    {U"lgia", false, 1}, // nostalgia, nevralgia
    {U"lgie", false, 1},
};

// Greek vowel letters without their accent; a letter with a diaeresis (ϊ ϋ ΐ ΰ) as 0.
char32_t greekPlain(char32_t c)
{
    switch (c) {
    case U'ά':
        return U'α';
    case U'έ':
        return U'ε';
    case U'ή':
        return U'η';
    case U'ί':
        return U'ι';
    case U'ό':
        return U'ο';
    case U'ύ':
        return U'υ';
    case U'ώ':
        return U'ω';
    case U'ϊ':
    case U'ϋ':
    case U'ΐ':
    case U'ΰ':
        return 0;
    default:
        return c;
    }
}

class WordReader {
public:
    WordReader(std::u32string_view word, VowelRules rules) : m_word(word), m_rules(rules), m_vowel(word.size(), 0)
    {
        classify();
    }

    // Whether a point of the patterns before character `point` cuts the word here. Between two
    // vowels the patterns of French, Spanish and Italian (made never to cut a vowel pair, and
    // read here with edges of one letter, where they cut "ho-y") say nothing the rules do not
    // say better; German and Dutch patterns cut there at morphemes ("be-in-hal-ten").
    bool cutsAt(std::size_t point) const
    {
        const bool rulesDecide
            = m_rules == VowelRules::French || m_rules == VowelRules::Spanish || m_rules == VowelRules::Italian;
        return !(rulesDecide && m_vowel[point - 1] != 0 && m_vowel[point] != 0);
    }

    std::int32_t piece(std::size_t from, std::size_t to) const
    {
        std::int32_t syllables = 0;
        for (std::size_t i = from; i < to;) {
            if (m_rules == VowelRules::Other && countsAsSyllable(m_word[i])) {
                ++syllables;
                ++i;
                continue;
            }
            if (m_vowel[i] == 0) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < to && m_vowel[end] != 0)
                ++end;
            syllables += run(i, end);
            i = end;
        }
        return syllables;
    }

private:
    char32_t at(std::size_t i) const { return i < m_word.size() ? m_word[i] : 0; }
    char plainAt(std::size_t i) const { return i < m_word.size() ? plainVowel(m_word[i]) : 0; }

    void classify()
    {
        const std::size_t n = m_word.size();
        for (std::size_t i = 0; i < n; ++i) {
            const char32_t c = m_word[i];
            char v = plainVowel(c);
            if (m_rules == VowelRules::Other) {
                m_vowel[i] = v != 0 || otherScriptVowel(c) ? 'v' : 0;
                continue;
            }
            const char32_t before = i > 0 ? m_word[i - 1] : 0;
            const bool vowelAfter = plainAt(i + 1) != 0;
            if (v == 'u' && c == U'u' && before == U'q')
                v = 0;
            if (v == 'y') {
                switch (m_rules) {
                case VowelRules::Spanish:
                    // A vowel alone or at the end after a vowel ("hoy"); a consonant elsewhere.
                    if (!(n == 1 || (i + 1 == n && i > 0 && m_vowel[i - 1] != 0)))
                        v = 0;
                    break;
                case VowelRules::French:
                    if (vowelAfter)
                        v = 0;
                    break;
                default:
                    if (i == 0 && vowelAfter)
                        v = 0;
                    break;
                }
            }
            if ((m_rules == VowelRules::French || m_rules == VowelRules::Spanish) && c == U'u' && before == U'g') {
                const char32_t next = at(i + 1);
                if (next == U'e' || next == U'i' || next == U'é' || next == U'è' || next == U'ê' || next == U'í'
                    || (m_rules == VowelRules::French && next == U'y'))
                    v = 0;
            }
            if (m_rules == VowelRules::Dutch && c == U'j' && before == U'i' && i > 0 && m_vowel[i - 1] != 0)
                v = 'j';
            m_vowel[i] = v;
        }
        if (m_rules == VowelRules::Italian) {
            // An i between two vowels is said as a consonant ("aiuto", "noia").
            for (std::size_t i = 1; i + 1 < n; ++i) {
                if (m_word[i] == U'i' && m_vowel[i - 1] != 0 && m_vowel[i + 1] != 0)
                    m_vowel[i] = 0;
            }
            markItalianHiatus();
        }
        if (m_rules == VowelRules::French)
            silenceFrenchFinalE();
    }

    void silenceFrenchFinalE()
    {
        const std::size_t n = m_word.size();
        std::size_t e = n;
        if (n >= 2 && m_word[n - 1] == U'e')
            e = n - 1;
        else if (n >= 3 && m_word[n - 1] == U's' && m_word[n - 2] == U'e')
            e = n - 2;
        if (e == n || m_vowel[e] == 0)
            return;
        // Silent only when another vowel is said before it ("table", "vie"; not "le", "les").
        for (std::size_t i = 0; i < e; ++i) {
            if (m_vowel[i] != 0) {
                m_vowel[e] = 0;
                return;
            }
        }
    }

    void markItalianHiatus()
    {
        for (const StressedHiatus& entry : ItalianStressedHiatus) {
            const bool matches = entry.wholeWord ? m_word == entry.text : endsWith(m_word, entry.text);
            if (matches && entry.fromEnd < m_word.size()) {
                m_splitBefore = m_word.size() - entry.fromEnd;
                return;
            }
        }
    }

    // Syllables of the vowel run [from, to).
    std::int32_t run(std::size_t from, std::size_t to) const
    {
        switch (m_rules) {
        case VowelRules::German:
            return units(
                from, to, {U"aa", U"ee", U"oo", U"ai", U"ay", U"ei", U"ey", U"au", U"äu", U"eu", U"ie", U"ou"}, {});
        case VowelRules::Dutch:
            return units(from, to,
                {U"aa", U"ee", U"oo", U"uu", U"ie", U"oe", U"eu", U"ei", U"ij", U"ui", U"ou", U"au", U"ai", U"éé",
                    U"ée"},
                {U"aai", U"ooi", U"oei", U"eeu", U"ieu"});
        case VowelRules::Other: {
            // Cyrillic spelling writes no diphthongs: each vowel letter is a syllable. Greek
            // writes its own pairs (αι ει οι υι ου αυ ευ ηυ): every other vowel is apart.
            const char32_t first = m_word[from];
            if (first >= 0x400 && first < 0x530)
                return static_cast<std::int32_t>(to - from);
            if (first < 0x370 || first >= 0x400)
                return 1;
            static constexpr std::u32string_view Pairs[] = {U"αι", U"ει", U"οι", U"υι", U"ου", U"αυ", U"ευ", U"ηυ"};
            std::int32_t syllables = 0;
            for (std::size_t i = from; i < to; ++syllables) {
                const char32_t pair[2] = {greekPlain(m_word[i]), i + 1 < to ? greekPlain(m_word[i + 1]) : 0};
                const bool joined = pair[0] != 0 && pair[1] != 0
                    && std::find(std::begin(Pairs), std::end(Pairs), std::u32string_view(pair, 2)) != std::end(Pairs);
                i += joined ? 2 : 1;
            }
            return syllables;
        }
        default: {
            std::int32_t syllables = 1;
            for (std::size_t i = from + 1; i < to; ++i) {
                if (apart(i))
                    ++syllables;
            }
            return syllables;
        }
        }
    }

    // Greedy from the left: a listed trio or pair is one syllable, any other vowel one of its
    // own; a vowel with a diaeresis never ends a pair (Dutch "ideeën").
    std::int32_t units(std::size_t from, std::size_t to, std::initializer_list<std::u32string_view> pairs,
        std::initializer_list<std::u32string_view> trios) const
    {
        const bool diaeresisApart = m_rules == VowelRules::Dutch;
        const auto listed = [&](std::size_t i, std::size_t size, std::initializer_list<std::u32string_view> list) {
            if (i + size > to)
                return false;
            const std::u32string_view text = m_word.substr(i, size);
            if (diaeresisApart && std::any_of(text.begin() + 1, text.end(), hasDiaeresis))
                return false;
            return std::find(list.begin(), list.end(), text) != list.end();
        };
        std::int32_t syllables = 0;
        for (std::size_t i = from; i < to; ++syllables) {
            if (listed(i, 3, trios))
                i += 3;
            else if (listed(i, 2, pairs))
                i += 2;
            else
                ++i;
        }
        return syllables;
    }

    // Whether the vowel at i is said apart from the one before it (French, Spanish, Italian).
    bool apart(std::size_t i) const
    {
        const char32_t a = m_word[i - 1];
        const char32_t b = m_word[i];
        const char pa = plainVowel(a);
        const char pb = plainVowel(b);
        switch (m_rules) {
        case VowelRules::French: {
            if (hasDiaeresis(b))
                return true;
            if (a == U'é')
                return true;
            if (b == U'é' && (pa == 'a' || pa == 'o' || pa == 'e'))
                return true;
            // "cli-ent", "cru-el": after a consonant and l or r.
            if ((a == U'i' || (a == U'u' && (pb == 'a' || pb == 'e'))) && i >= 3) {
                const char32_t liquid = m_word[i - 2];
                const char32_t consonant = m_word[i - 3];
                if ((liquid == U'l' || liquid == U'r') && plainVowel(consonant) == 0 && consonant != U'l'
                    && consonant != U'r')
                    return true;
            }
            return false;
        }
        case VowelRules::Spanish: {
            const auto strong
                = [](char32_t c) { return c == U'a' || c == U'e' || c == U'o' || c == U'á' || c == U'é' || c == U'ó'; };
            const auto stressedWeak = [](char32_t c) { return c == U'í' || c == U'ú'; };
            return (strong(a) && strong(b)) || stressedWeak(a) || stressedWeak(b);
        }
        case VowelRules::Italian: {
            if (i == m_splitBefore)
                return true;
            const auto strong = [](char32_t c) {
                return c == U'a' || c == U'e' || c == U'o' || c == U'à' || c == U'è' || c == U'é' || c == U'ò'
                    || c == U'ó';
            };
            return strong(a) && strong(b);
        }
        default:
            return false;
        }
    }

    std::u32string_view m_word;
    VowelRules m_rules;
    std::vector<char> m_vowel; // the plain vowel read at each character, 0 where none is said
    std::size_t m_splitBefore = std::u32string_view::npos;
};

} // namespace

std::int32_t wordSyllables(std::u32string_view word, std::span<const std::size_t> points, VowelRules rules)
{
    const WordReader reader(word, rules);
    std::int32_t syllables = 0;
    std::size_t from = 0;
    for (const std::size_t point : points) {
        if (point <= from || point >= word.size() || !reader.cutsAt(point))
            continue;
        syllables += reader.piece(from, point);
        from = point;
    }
    syllables += reader.piece(from, word.size());
    return std::max(syllables, 1);
}

} // namespace vorlane
