// Segmentation of a working text into paragraphs, sentences and words with ICU.

#include "standard_text.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/udata.h>
#include <unicode/ures.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include "analysis/display_text.h"

namespace vorlane {

namespace {

// What a segmentation run keeps besides the counts; each pointer may be null.
struct Sink {
    std::vector<StandardParagraph>* paragraphs = nullptr;
    std::vector<StandardSentence>* sentences = nullptr;
    std::vector<StandardWord>* words = nullptr;
    const std::function<void(const StandardSentence&)>* visit = nullptr;
    StandardCounts counts;
};

struct BreakIteratorClose {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using BreakIterator = std::unique_ptr<UBreakIterator, BreakIteratorClose>;

BreakIterator openBreakIterator(UBreakIteratorType type, const char* locale)
{
    UErrorCode status = U_ZERO_ERROR;
    BreakIterator iterator(ubrk_open(type, locale, nullptr, 0, &status));
    if (U_FAILURE(status) || !iterator)
        throw std::runtime_error(std::string("ICU break iterator: ") + u_errorName(status));
    return iterator;
}

// A copy of the iterator of that kind for that locale: opening one (the sentence iterator
// builds its list of abbreviations) costs far more than cloning it. The prototypes are made
// once for each kind and locale and never given a text; the clones are made one at a time, so
// that no two threads read a prototype at once.
BreakIterator cloneBreakIterator(UBreakIteratorType type, const std::string& locale)
{
    static std::map<std::pair<int, std::string>, BreakIterator> prototypes;
    static std::mutex cloning;
    const std::lock_guard lock(cloning);
    BreakIterator& prototype = prototypes[{static_cast<int>(type), locale}];
    if (!prototype)
        prototype = openBreakIterator(type, locale.c_str());
    UErrorCode status = U_ZERO_ERROR;
    BreakIterator iterator(ubrk_clone(prototype.get(), &status));
    if (U_FAILURE(status) || !iterator)
        throw std::runtime_error(std::string("ICU break iterator: ") + u_errorName(status));
    return iterator;
}

bool isWhiteUnit(char16_t unit)
{
    return unit == u' ' || unit == u'\n' || (unit > 0x20 && unit < 0x7F ? false : u_isUWhiteSpace(unit));
}

struct ResourceClose {
    void operator()(UResourceBundle* bundle) const { ures_close(bundle); }
};
using Resource = std::unique_ptr<UResourceBundle, ResourceClose>;

// The abbreviations after which a sentence goes on ("z.B.", "Nr.", "Mr."): ICU's own list for
// a locale, the one "@ss=standard" reads, but matched against whole words. ICU's own filter
// also holds back the break after any word that merely ends like an abbreviation ("kam." as
// "am.", "animaux." as "aux.", "usted." as "ed."), which joins ordinary sentences; so the model
// takes ICU's plain boundaries and applies the list itself. A locale ICU has no list for (Dutch)
// holds nothing back.
class SentenceExceptions {
public:
    explicit SentenceExceptions(const std::string& locale)
    {
        UErrorCode status = U_ZERO_ERROR;
        const Resource bundle(ures_open(U_ICUDATA_NAME U_TREE_SEPARATOR_STRING "brkitr", locale.c_str(), &status));
        // ICU answers a locale without data of its own with the default locale's.
        if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING)
            return;
        const Resource exceptions(ures_getByKey(bundle.get(), "exceptions", nullptr, &status));
        const Resource list(ures_getByKey(exceptions.get(), "SentenceBreak", nullptr, &status));
        if (U_FAILURE(status))
            return;
        const int32_t size = ures_getSize(list.get());
        for (int32_t i = 0; i < size; ++i) {
            int32_t length = 0;
            UErrorCode itemStatus = U_ZERO_ERROR;
            const UChar* item = ures_getStringByIndex(list.get(), i, &length, &itemStatus);
            if (U_SUCCESS(itemStatus) && length > 0 && static_cast<std::size_t>(length) <= MaxLength)
                m_words.emplace(item, static_cast<std::size_t>(length));
        }
    }

    bool empty() const { return m_words.empty(); }

    // Whether the boundary at `end` follows one of the abbreviations: its last word before the
    // white space, or its last two or three words ending in "." joined ("z. B." as "z.B."). A
    // boundary at a paragraph's end is always kept.
    bool holdsBack(const std::u16string& units, std::size_t end) const
    {
        std::size_t pos = end;
        while (pos > 0 && units[pos - 1] != u'\n' && isWhiteUnit(units[pos - 1]))
            --pos;
        std::u16string joined;
        for (int part = 0; part < 3; ++part) {
            if (pos == 0 || units[pos - 1] != u'.')
                return false;
            std::size_t start = pos;
            while (start > 0 && !isWhiteUnit(units[start - 1]) && pos - start <= MaxLength)
                --start;
            while (start < pos && isOpening(units[start]))
                ++start;
            if (pos - start > MaxLength)
                return false;
            joined.insert(0, units, start, pos - start);
            if (m_words.contains(joined))
                return true;
            pos = start;
            if (pos == 0 || units[pos - 1] == u'\n')
                return false;
            while (pos > 0 && units[pos - 1] != u'\n' && isWhiteUnit(units[pos - 1]))
                --pos;
        }
        return false;
    }

private:
    static constexpr std::size_t MaxLength = 16;
    static bool isOpening(char16_t unit)
    {
        return unit == u'(' || unit == u'[' || unit == u'"' || unit == u'\'' || unit == u'\u00AB' || unit == u'\u00BF'
            || unit == u'\u00A1' || unit == u'\u201C' || unit == u'\u2018' || unit == u'\u201E';
    }

    std::set<std::u16string, std::less<>> m_words;
};

// A sentence locale is a locale, or one with "@ss=standard" for its list of abbreviations.
struct SentenceLocale {
    std::string locale;
    bool abbreviations = false;
};

SentenceLocale sentenceLocaleOf(const std::string& name)
{
    constexpr std::string_view Suffix = "@ss=standard";
    if (name.size() > Suffix.size() && name.compare(name.size() - Suffix.size(), Suffix.size(), Suffix) == 0)
        return {name.substr(0, name.size() - Suffix.size()), true};
    return {name, false};
}

// The list of a sentence locale, made once and read-only afterwards; null when it holds none.
std::shared_ptr<const SentenceExceptions> sentenceExceptions(const std::string& sentenceLocale)
{
    const SentenceLocale parsed = sentenceLocaleOf(sentenceLocale);
    if (!parsed.abbreviations)
        return nullptr;
    static std::map<std::string, std::shared_ptr<const SentenceExceptions>> lists;
    static std::mutex making;
    const std::lock_guard lock(making);
    auto& list = lists[parsed.locale];
    if (!list)
        list = std::make_shared<const SentenceExceptions>(parsed.locale);
    return list->empty() ? nullptr : list;
}

// Segments one piece of text at a time; keeps its ICU iterators and buffers between pieces.
class Segmenter {
public:
    explicit Segmenter(const TextLanguage& language)
        : m_sentenceIterator(cloneBreakIterator(UBRK_SENTENCE, sentenceLocaleOf(language.sentenceLocale).locale)),
          m_exceptions(sentenceExceptions(language.sentenceLocale)),
          m_wordIterator(cloneBreakIterator(UBRK_WORD, language.wordLocale)), m_syllables(language.syllables),
          m_cache(language.syllables != nullptr ? PatternCacheSize : EnglishCacheSize)
    {
    }

    // `piece` starts at byte `base` of the text and at a paragraph start; `wordBase` words
    // come before it.
    void run(
        std::string_view piece, std::uint64_t base, std::uint64_t wordBase, bool lineBreaksAreSentences, Sink& sink);

private:
    void decode(std::string_view piece, bool lineBreaksAreSentences);
    void collectParagraphs(std::uint64_t base, Sink& sink) const;
    std::size_t trimStart(std::size_t from, std::size_t to) const;
    std::size_t trimEnd(std::size_t from, std::size_t to) const;
    // Fills `word` (but its start and length) from units [from, to), and m_lower with its lower
    // case when `keepLower` is set.
    void measureWord(std::size_t from, std::size_t to, StandardWord& word, bool keepLower);
    // The same for a word of at most ShortWord ASCII characters, the common case, without
    // allocating; false (and nothing filled) for any other word.
    bool measureShortAsciiWord(std::size_t from, std::size_t to, StandardWord& word, bool keepLower);
    // The syllables of m_lower, a word with a letter, through the cache when it is short.
    SyllableCount cachedSyllables(std::string_view lower, std::uint64_t hash, bool plain, std::string_view key);
    SyllableCount countSyllables(std::string_view lower, bool plain, std::string_view key) const;

    BreakIterator m_sentenceIterator;
    std::shared_ptr<const SentenceExceptions> m_exceptions; // null: none held back
    BreakIterator m_wordIterator;
    const WordSyllables* m_syllables; // null: English
    std::u16string m_units;
    // The byte offset in the piece of every unit, and of the end; unused (unit i at byte i)
    // while m_identityOffsets is set.
    std::vector<std::uint32_t> m_offsets;
    bool m_identityOffsets = true;
    std::uint64_t offsetOf(std::size_t unit) const { return m_identityOffsets ? unit : m_offsets[unit]; }
    std::u16string m_lowerUnits;
    std::string m_lower;
    static constexpr std::size_t ShortWord = 31;
    // The syllables of recent short words, by their lower case.
    struct CachedWord {
        std::uint8_t length = 0xFF; // no word yet
        std::uint8_t lastUsed = 0;  // in the first of a pair: which of the two was used last
        char text[ShortWord];
        SyllableCount count;
    };
    // English words cost a look-up in the dictionary when they are not found here; words of a
    // language with hyphenation patterns cost far more, so more of them are kept.
    static constexpr std::size_t EnglishCacheSize = 4096;
    static constexpr std::size_t PatternCacheSize = 65536;
    std::vector<CachedWord> m_cache;
};

void Segmenter::decode(std::string_view piece, bool lineBreaksAreSentences)
{
    // At most one unit per byte (a 4-byte sequence gives 2), written through a pointer, as this
    // runs for every byte of the text. While the bytes are ASCII, unit i is byte i and no
    // offset is kept; the first other byte starts the list of offsets.
    m_units.resize(piece.size());
    char16_t* units = m_units.data();
    std::uint32_t* offsets = nullptr;
    std::size_t count = 0;
    // The line feed that ended the previous line, decided once the line after it is known.
    std::size_t pendingBreak = std::u16string::npos;
    bool previousLineBlank = true;
    bool lineBlank = true;
    const auto settle = [&](bool nextLineBlank) {
        if (pendingBreak != std::u16string::npos) {
            const bool paragraphEnd = lineBreaksAreSentences || previousLineBlank || nextLineBlank;
            units[pendingBreak] = paragraphEnd ? u'\n' : u' ';
        }
    };
    const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
    for (std::size_t pos = 0; pos < piece.size();) {
        const unsigned char byte = bytes[pos];
        if (byte < 0x80) {
            char16_t unit = byte;
            if (byte == '\n') {
                settle(lineBlank);
                pendingBreak = count;
                previousLineBlank = lineBlank;
                lineBlank = true;
            } else {
                if (byte == '\r')
                    unit = u' ';
                lineBlank = lineBlank && (byte == ' ' || (byte < 0x20 && isWhiteUnit(unit)));
            }
            units[count] = unit;
            if (offsets != nullptr)
                offsets[count] = static_cast<std::uint32_t>(pos);
            ++count;
            ++pos;
            continue;
        }
        if (offsets == nullptr) {
            m_offsets.resize(piece.size() + 1);
            offsets = m_offsets.data();
            for (std::size_t i = 0; i < count; ++i)
                offsets[i] = static_cast<std::uint32_t>(i);
        }
        char32_t c = 0;
        const std::size_t length = validUtf8Length(piece, pos);
        if (length == 0) {
            c = windows1252Character(byte);
        } else {
            c = length == 2 ? byte & 0x1Fu : length == 3 ? byte & 0x0Fu : byte & 0x07u;
            for (std::size_t i = 1; i < length; ++i)
                c = c << 6 | (bytes[pos + i] & 0x3Fu);
        }
        lineBlank = lineBlank && u_isUWhiteSpace(static_cast<UChar32>(c));
        if (c < 0x10000) {
            units[count] = static_cast<char16_t>(c);
            offsets[count++] = static_cast<std::uint32_t>(pos);
        } else {
            units[count] = static_cast<char16_t>(U16_LEAD(c));
            offsets[count++] = static_cast<std::uint32_t>(pos);
            units[count] = static_cast<char16_t>(U16_TRAIL(c));
            offsets[count++] = static_cast<std::uint32_t>(pos);
        }
        pos += length == 0 ? 1 : length;
    }
    settle(lineBlank);
    m_units.resize(count);
    m_identityOffsets = offsets == nullptr;
    if (offsets != nullptr) {
        offsets[count] = static_cast<std::uint32_t>(piece.size());
        m_offsets.resize(count + 1);
    }
}

std::size_t Segmenter::trimStart(std::size_t from, std::size_t to) const
{
    while (from < to && isWhiteUnit(m_units[from]))
        ++from;
    return from;
}

std::size_t Segmenter::trimEnd(std::size_t from, std::size_t to) const
{
    while (to > from && isWhiteUnit(m_units[to - 1]))
        --to;
    return to;
}

void Segmenter::collectParagraphs(std::uint64_t base, Sink& sink) const
{
    std::size_t start = 0;
    const std::size_t size = m_units.size();
    for (std::size_t pos = 0; pos <= size; ++pos) {
        if (pos < size && m_units[pos] != u'\n')
            continue;
        const std::size_t from = trimStart(start, pos);
        const std::size_t to = trimEnd(from, pos);
        if (from < to)
            sink.paragraphs->push_back({base + offsetOf(from), offsetOf(to) - offsetOf(from), 0, 0});
        start = pos + 1;
    }
}

bool Segmenter::measureShortAsciiWord(std::size_t from, std::size_t to, StandardWord& word, bool keepLower)
{
    const std::size_t length = to - from;
    if (length > ShortWord)
        return false;
    char lower[ShortWord];
    char key[ShortWord];
    std::size_t keyLength = 0;
    std::int32_t letters = 0;
    std::int32_t digits = 0;
    bool plain = true; // letters and apostrophes only: a dictionary key once the apostrophes go
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a
    for (std::size_t i = 0; i < length; ++i) {
        const char16_t unit = m_units[from + i];
        if (unit >= 0x80)
            return false;
        const char c = static_cast<char>(unit >= u'A' && unit <= u'Z' ? unit - u'A' + u'a' : unit);
        lower[i] = c;
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        if (c >= 'a' && c <= 'z') {
            ++letters;
            key[keyLength++] = c;
        } else {
            digits += c >= '0' && c <= '9' ? 1 : 0;
            plain = plain && c == '\'';
        }
    }
    word.letters = letters;
    word.characters = letters + digits;
    if (keepLower)
        m_lower.assign(lower, length);
    if (letters == 0) {
        word.syllables = 1;
        word.inDictionary = false;
        return true;
    }
    const SyllableCount count
        = cachedSyllables(std::string_view(lower, length), hash, plain, std::string_view(key, keyLength));
    word.syllables = count.syllables;
    word.inDictionary = count.inDictionary;
    return true;
}

SyllableCount Segmenter::countSyllables(std::string_view lower, bool plain, std::string_view key) const
{
    if (m_syllables != nullptr)
        return {m_syllables->syllables(lower), false};
    if (!plain)
        return syllablesOf(lower);
    if (const auto syllables = dictionarySyllables(key))
        return {*syllables, true};
    return syllablesOf(lower);
}

SyllableCount Segmenter::cachedSyllables(std::string_view lower, std::uint64_t hash, bool plain, std::string_view key)
{
    if (lower.size() > ShortWord)
        return countSyllables(lower, plain, key);
    // Prose repeats its words: most are found among the recent ones. Two places for each hash
    // (the one used last kept on a miss), so that two common words that share one do not push
    // each other out.
    CachedWord* const pair = &m_cache[(hash >> 20) & (m_cache.size() - 2)];
    for (std::uint8_t way = 0; way < 2; ++way) {
        CachedWord& cached = pair[way];
        if (cached.length == lower.size() && std::memcmp(cached.text, lower.data(), lower.size()) == 0) {
            pair[0].lastUsed = way;
            return cached.count;
        }
    }
    const std::uint8_t way = pair[0].lastUsed ^ 1;
    CachedWord& cached = pair[way];
    cached.count = countSyllables(lower, plain, key);
    cached.length = static_cast<std::uint8_t>(lower.size());
    std::memcpy(cached.text, lower.data(), lower.size());
    pair[0].lastUsed = way;
    return cached.count;
}

void Segmenter::measureWord(std::size_t from, std::size_t to, StandardWord& word, bool keepLower)
{
    if (measureShortAsciiWord(from, to, word, keepLower))
        return;
    word.letters = 0;
    word.characters = 0;
    for (std::size_t i = from; i < to;) {
        UChar32 c = 0;
        U16_NEXT(m_units.data(), i, to, c);
        if (u_isalpha(c)) {
            ++word.letters;
            ++word.characters;
        } else if (u_isdigit(c)) {
            ++word.characters;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    m_lowerUnits.resize((to - from) * 3 + 4);
    const int32_t lowerLength = u_strToLower(m_lowerUnits.data(), static_cast<int32_t>(m_lowerUnits.size()),
        m_units.data() + from, static_cast<int32_t>(to - from), "", &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU lower case: ") + u_errorName(status));
    int32_t utf8Length = 0;
    status = U_ZERO_ERROR;
    u_strToUTF8WithSub(nullptr, 0, &utf8Length, m_lowerUnits.data(), lowerLength, 0xFFFD, nullptr, &status);
    m_lower.resize(static_cast<std::size_t>(utf8Length));
    status = U_ZERO_ERROR;
    u_strToUTF8WithSub(
        m_lower.data(), utf8Length + 1, &utf8Length, m_lowerUnits.data(), lowerLength, 0xFFFD, nullptr, &status);
    m_lower.resize(static_cast<std::size_t>(utf8Length));
    if (word.letters == 0) {
        word.syllables = 1;
        word.inDictionary = false;
        return;
    }
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a, as for the short ASCII words
    for (const char c : m_lower)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    const SyllableCount count = cachedSyllables(m_lower, hash, false, {});
    word.syllables = count.syllables;
    word.inDictionary = count.inDictionary;
}

void Segmenter::run(
    std::string_view piece, std::uint64_t base, std::uint64_t wordBase, bool lineBreaksAreSentences, Sink& sink)
{
    decode(piece, lineBreaksAreSentences);
    const std::size_t firstParagraph = sink.paragraphs ? sink.paragraphs->size() : 0;
    if (sink.paragraphs)
        collectParagraphs(base, sink);
    std::size_t paragraph = firstParagraph;
    if (m_units.empty())
        return;

    UErrorCode status = U_ZERO_ERROR;
    const auto length = static_cast<int32_t>(m_units.size());
    UBreakIterator* sentences = m_sentenceIterator.get();
    UBreakIterator* words = m_wordIterator.get();
    ubrk_setText(sentences, m_units.data(), length, &status);
    ubrk_setText(words, m_units.data(), length, &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU break iterator: ") + u_errorName(status));

    // The next counted word: units [wordStart, wordEnd), or wordStart == length when none is left.
    int32_t wordStart = 0;
    int32_t wordEnd = ubrk_first(words);
    const auto nextWord = [&] {
        for (;;) {
            wordStart = wordEnd;
            wordEnd = ubrk_next(words);
            if (wordEnd == UBRK_DONE) {
                wordStart = wordEnd = length;
                return;
            }
            const int32_t rule = ubrk_getRuleStatus(words);
            if (rule >= UBRK_WORD_NUMBER && rule < UBRK_WORD_IDEO_LIMIT)
                return;
        }
    };
    nextWord();

    std::uint64_t wordIndex = wordBase;
    StandardWord word;
    const auto nextSentenceEnd = [&] {
        int32_t end = ubrk_next(sentences);
        while (m_exceptions && end != UBRK_DONE && end < length
            && m_exceptions->holdsBack(m_units, static_cast<std::size_t>(end)))
            end = ubrk_next(sentences);
        return end;
    };
    int32_t sentenceStart = ubrk_first(sentences);
    for (int32_t sentenceEnd = nextSentenceEnd(); sentenceEnd != UBRK_DONE;
         sentenceStart = sentenceEnd, sentenceEnd = nextSentenceEnd()) {
        StandardSentence sentence;
        sentence.firstWord = wordIndex;
        while (wordStart < sentenceEnd) {
            measureWord(
                static_cast<std::size_t>(wordStart), static_cast<std::size_t>(wordEnd), word, sink.words != nullptr);
            ++sentence.words;
            sentence.syllables += word.syllables;
            if (word.syllables >= 3)
                ++sentence.polysyllables;
            if (word.syllables == 1)
                ++sink.counts.monosyllables;
            sink.counts.letters += word.letters;
            sink.counts.characters += word.characters;
            if (word.letters > 6)
                ++sink.counts.longWords;
            if (word.inDictionary)
                ++sink.counts.dictionaryWords;
            if (sink.words) {
                word.start = base + offsetOf(static_cast<std::size_t>(wordStart));
                word.length = static_cast<std::uint32_t>(
                    offsetOf(static_cast<std::size_t>(wordEnd)) - offsetOf(static_cast<std::size_t>(wordStart)));
                word.lower = m_lower;
                sink.words->push_back(word);
            }
            ++wordIndex;
            nextWord();
        }
        if (sentence.words == 0)
            continue;
        const std::size_t from
            = trimStart(static_cast<std::size_t>(sentenceStart), static_cast<std::size_t>(sentenceEnd));
        const std::size_t to = trimEnd(from, static_cast<std::size_t>(sentenceEnd));
        sentence.start = base + offsetOf(from);
        sentence.length = offsetOf(to) - offsetOf(from);
        sentence.grade = sentenceGrade(sentence.words, sentence.syllables);
        ++sink.counts.sentences;
        sink.counts.words += sentence.words;
        sink.counts.syllables += sentence.syllables;
        sink.counts.polysyllables += sentence.polysyllables;
        if (sink.paragraphs) {
            auto& paragraphs = *sink.paragraphs;
            while (paragraph < paragraphs.size()
                && paragraphs[paragraph].start + paragraphs[paragraph].length <= sentence.start) {
                ++paragraph;
                if (paragraph < paragraphs.size())
                    paragraphs[paragraph].firstSentence = sink.sentences ? sink.sentences->size() : 0;
            }
            if (paragraph < paragraphs.size()) {
                if (paragraphs[paragraph].sentences == 0)
                    paragraphs[paragraph].firstSentence = sink.sentences ? sink.sentences->size() : 0;
                ++paragraphs[paragraph].sentences;
            }
        }
        if (sink.sentences)
            sink.sentences->push_back(sentence);
        if (sink.visit)
            (*sink.visit)(sentence);
    }
}

bool isBlankLine(std::string_view text, std::size_t from, std::size_t to)
{
    for (std::size_t pos = from; pos < to; ++pos) {
        const char c = text[pos];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\v' && c != '\f')
            return false;
    }
    return true;
}

// Where the piece from `from` may end at about `from + target` bytes: just after a line feed
// that ends a paragraph whatever comes around it (any line feed when every line is a
// paragraph, else the one ending a blank line), so that the pieces segment exactly as the
// whole text does. Pieces also stay below 2 GiB, the reach of the offsets kept per unit.
std::size_t pieceEnd(std::string_view text, std::size_t from, std::size_t target, bool lineBreaksAreSentences)
{
    constexpr std::size_t MaxPiece = (std::size_t(1) << 31) - 16;
    if (text.size() - from <= target)
        return text.size();
    std::size_t pos = from + target;
    for (;;) {
        const void* found = std::memchr(text.data() + pos, '\n', text.size() - pos);
        if (!found)
            return text.size() - from > MaxPiece ? from + MaxPiece : text.size();
        const std::size_t lineFeed = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        if (lineFeed + 1 - from >= MaxPiece)
            return std::min(text.size(), from + MaxPiece);
        if (lineBreaksAreSentences)
            return lineFeed + 1;
        const std::size_t lineStart = text.rfind('\n', lineFeed == 0 ? 0 : lineFeed - 1);
        if (lineFeed > 0 && lineStart != std::string_view::npos && isBlankLine(text, lineStart + 1, lineFeed))
            return lineFeed + 1;
        pos = lineFeed + 1;
    }
}

// Pieces whose decoded units and offsets stay in the processor's caches while ICU walks them.
constexpr std::size_t SequentialPiece = std::size_t(1) << 16;

} // namespace

StandardText standardText(std::string_view text, bool lineBreaksAreSentences, const TextLanguage& language)
{
    StandardText model;
    Sink sink;
    sink.paragraphs = &model.paragraphs;
    sink.sentences = &model.sentences;
    sink.words = &model.words;
    Segmenter segmenter(language);
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = pieceEnd(text, from, SequentialPiece, lineBreaksAreSentences);
        segmenter.run(text.substr(from, to - from), from, model.words.size(), lineBreaksAreSentences, sink);
        from = to;
    }
    model.figures = standardFiguresOf(sink.counts);
    return model;
}

void forEachStandardSentence(std::string_view text, bool lineBreaksAreSentences,
    const std::function<void(const StandardSentence&)>& visit, const TextLanguage& language)
{
    Sink sink;
    sink.visit = &visit;
    Segmenter segmenter(language);
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = pieceEnd(text, from, SequentialPiece, lineBreaksAreSentences);
        segmenter.run(text.substr(from, to - from), from, static_cast<std::uint64_t>(sink.counts.words),
            lineBreaksAreSentences, sink);
        from = to;
    }
}

StandardFigures standardFigures(
    std::string_view text, bool lineBreaksAreSentences, unsigned threads, const TextLanguage& language)
{
    threads = std::max(threads, 1u);
    // Pieces small enough to share out, large enough that setting up each costs little.
    const std::size_t target
        = std::clamp<std::size_t>(text.size() / (std::size_t(threads) * 4), std::size_t(1) << 16, SequentialPiece);
    std::vector<std::pair<std::size_t, std::size_t>> pieces;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = pieceEnd(text, from, target, lineBreaksAreSentences);
        pieces.emplace_back(from, to);
        from = to;
    }
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(pieces.size(), 1)));
    std::atomic<std::size_t> next{0};
    std::vector<StandardCounts> counts(threads);
    std::vector<std::exception_ptr> errors(threads);
    const auto work = [&](unsigned worker) {
        try {
            Segmenter segmenter(language);
            Sink sink;
            for (std::size_t index = next++; index < pieces.size(); index = next++) {
                const auto [from, to] = pieces[index];
                segmenter.run(text.substr(from, to - from), from, 0, lineBreaksAreSentences, sink);
            }
            counts[worker] = sink.counts;
        } catch (...) {
            errors[worker] = std::current_exception();
            next = pieces.size();
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (unsigned worker = 1; worker < threads; ++worker)
            helpers.emplace_back(work, worker);
        work(0);
    }
    StandardCounts total;
    for (unsigned worker = 0; worker < threads; ++worker) {
        if (errors[worker])
            std::rethrow_exception(errors[worker]);
        total += counts[worker];
    }
    return standardFiguresOf(total);
}

} // namespace vorlane
