// Segmentation of a working text into paragraphs, sentences and words with ICU.

#include "standard_text.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/udata.h>
#include <unicode/ures.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include "analysis/display_text.h"
#include "jobs/job_run.h"
#include "paragraph_shape.h"
#include "word_breaks.h"

namespace vorlane {

namespace {

// A word as the graphs' samples read it.
struct SampledWord {
    std::int32_t syllables = 0;
    std::int16_t letters = 0; // at most 32767: the samples only ask whether a word has 6 or more
    bool endsSentence = false;
};

// A stretch of the text that was segmented on its own (it begins where a paragraph does), as
// the graphs' samples need it: where it lies, how many words it has and, when they were
// noted, the words themselves.
struct SampledStretch {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    std::int64_t words = 0;
    bool noted = false;
    std::vector<SampledWord> notes;
};

// Texts up to this size note every word for the samples as they are counted (8 bytes a word);
// a longer one segments the few stretches that hold the samples again instead.
constexpr std::size_t NotedSampleTextLimit = std::size_t(1) << 20;

// What a segmentation run keeps besides the counts; each pointer may be null.
struct Sink {
    std::vector<StandardParagraph>* paragraphs = nullptr;
    std::vector<StandardSentence>* sentences = nullptr;
    std::vector<StandardWord>* words = nullptr;
    const std::function<void(const StandardSentence&)>* visit = nullptr;
    const std::function<void(const StandardWord&)>* visitWord = nullptr;
    // A stretch per run, for the samples, its words noted when noteWords is set.
    std::vector<SampledStretch>* stretches = nullptr;
    bool noteWords = false;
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
    Segmenter(const StopFlag* stop, const TextLanguage& language)
        : m_stop(stop),
          m_sentenceIterator(cloneBreakIterator(UBRK_SENTENCE, sentenceLocaleOf(language.sentenceLocale).locale)),
          m_exceptions(sentenceExceptions(language.sentenceLocale)),
          m_wordIterator(cloneBreakIterator(UBRK_WORD, language.wordLocale)), m_wordBreaks(m_wordIterator.get()),
          m_syllables(language.syllables), m_cache(language.syllables != nullptr ? PatternCacheSize : EnglishCacheSize)
    {
    }

    // `piece` starts at byte `base` of the text and at a paragraph start; `wordBase` words
    // come before it.
    void run(std::string_view piece, std::uint64_t base, std::uint64_t wordBase, ParagraphRule rule, Sink& sink);

private:
    void decode(std::string_view piece, ParagraphRule rule);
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

    const StopFlag* m_stop;
    BreakIterator m_sentenceIterator;
    std::shared_ptr<const SentenceExceptions> m_exceptions; // null: none held back
    BreakIterator m_wordIterator;
    WordBreaks m_wordBreaks;          // on m_wordIterator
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

void Segmenter::decode(std::string_view piece, ParagraphRule rule)
{
    const bool everyLine = rule == ParagraphRule::EveryLine;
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
            const bool paragraphEnd = everyLine || previousLineBlank || nextLineBlank;
            units[pendingBreak] = paragraphEnd ? u'\n' : u' ';
        }
    };
    const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
    std::size_t checkAt = 0;
    for (std::size_t pos = 0; pos < piece.size();) {
        if (pos >= checkAt) {
            throwIfStopped(m_stop);
            checkAt = pos + StopCheckBytes;
        }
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

void Segmenter::run(std::string_view piece, std::uint64_t base, std::uint64_t wordBase, ParagraphRule rule, Sink& sink)
{
    decode(piece, rule);
    const std::size_t firstParagraph = sink.paragraphs ? sink.paragraphs->size() : 0;
    if (sink.paragraphs)
        collectParagraphs(base, sink);
    std::size_t paragraph = firstParagraph;
    if (m_units.empty())
        return;
    SampledStretch* stretch = nullptr;
    if (sink.stretches) {
        stretch = &sink.stretches->emplace_back();
        stretch->start = base;
        stretch->end = base + piece.size();
        stretch->words = sink.counts.words;
        stretch->noted = sink.noteWords;
    }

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
    int32_t wordEnd = m_wordBreaks.first(m_units.data(), length);
    const auto nextWord = [&] {
        for (;;) {
            wordStart = wordEnd;
            int32_t ruleStatus = 0;
            wordEnd = m_wordBreaks.next(ruleStatus);
            if (wordEnd == UBRK_DONE) {
                wordStart = wordEnd = length;
                return;
            }
            if (ruleStatus >= UBRK_WORD_NUMBER && ruleStatus < UBRK_WORD_IDEO_LIMIT)
                return;
        }
    };
    nextWord();

    std::uint64_t wordIndex = wordBase;
    StandardWord word;
    int32_t checkAt = 0;
    const auto checkStop = [&](int32_t at) {
        if (at >= checkAt) {
            throwIfStopped(m_stop);
            checkAt = at + static_cast<int32_t>(StopCheckBytes);
        }
    };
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
        checkStop(sentenceStart);
        while (wordStart < sentenceEnd) {
            checkStop(wordStart);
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
            if (sink.words || sink.visitWord) {
                word.start = base + offsetOf(static_cast<std::size_t>(wordStart));
                word.length = static_cast<std::uint32_t>(
                    offsetOf(static_cast<std::size_t>(wordEnd)) - offsetOf(static_cast<std::size_t>(wordStart)));
            }
            if (sink.words) {
                word.lower = m_lower;
                sink.words->push_back(word);
            }
            if (sink.visitWord)
                (*sink.visitWord)(word);
            if (stretch && stretch->noted)
                stretch->notes.push_back(
                    {word.syllables, static_cast<std::int16_t>(std::min(word.letters, 32767)), false});
            ++wordIndex;
            nextWord();
        }
        if (sentence.words == 0)
            continue;
        if (stretch && stretch->noted)
            stretch->notes.back().endsSentence = true;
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
    if (stretch)
        stretch->words = sink.counts.words - stretch->words;
}

// Whether the line that the line feed at `lineFeed` ends is blank (white space only), and a
// line feed stands before it. Looks back only as far as the first character that is not blank.
bool endsBlankLine(std::string_view text, std::size_t lineFeed)
{
    for (std::size_t pos = lineFeed; pos > 0; --pos) {
        const char c = text[pos - 1];
        if (c == '\n')
            return true;
        if (c != ' ' && c != '\t' && c != '\r' && c != '\v' && c != '\f')
            return false;
    }
    return false;
}

// Pieces stay below 2 GiB, the reach of the offsets kept per unit.
constexpr std::size_t MaxPiece = (std::size_t(1) << 31) - 16;

} // namespace

PieceCut pieceCut(std::string_view text, std::size_t from, std::size_t target, ParagraphRule rule, std::size_t longest)
{
    if (text.size() - from <= target)
        return {text.size(), false};
    const std::size_t limit = text.size() - from <= longest ? text.size() : from + longest;
    for (std::size_t pos = from + target; pos < limit;) {
        const void* found = std::memchr(text.data() + pos, '\n', limit - pos);
        if (!found)
            break;
        const std::size_t lineFeed = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        if (rule == ParagraphRule::EveryLine || endsBlankLine(text, lineFeed))
            return {lineFeed + 1, false};
        pos = lineFeed + 1;
    }
    if (limit == text.size())
        return {text.size(), false};
    std::size_t cut = limit;
    while (cut > from + target && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return {cut, true};
}

std::size_t pieceEnd(std::string_view text, std::size_t from, std::size_t target, ParagraphRule rule)
{
    return pieceCut(text, from, target, rule, MaxPiece).end;
}

namespace {

// The offsets where the pieces of about `target` bytes begin, and the end of the text last.
std::vector<std::size_t> pieceCuts(std::string_view text, std::size_t target, ParagraphRule rule, const StopFlag* stop)
{
    std::vector<std::size_t> cuts{0};
    for (std::size_t from = 0; from < text.size();) {
        throwIfStopped(stop); // a piece holds at least `target` bytes
        from = pieceEnd(text, from, target, rule);
        cuts.push_back(from);
    }
    return cuts;
}

// Pieces whose decoded units and offsets stay in the processor's caches while ICU walks them.
constexpr std::size_t SequentialPiece = std::size_t(1) << 16;
// The pieces handed to a visit one at a time: large enough that a piece costs little to set
// up, small enough that the few held at once take little memory.
constexpr std::size_t VisitedPiece = std::size_t(1) << 20;
// Pieces segmented ahead of the visit: segmenting costs about twice what the visits made of it
// (the repetition count) do, so two keep the visit busy.
constexpr unsigned PiecesAhead = 2;

// What a model made of pieces keeps: all of it, or its sentences (and figures) alone.
enum class ModelParts { Whole, Sentences };

// What the samples of a text segmented in pieces need of each: its stretches, their words noted
// or not.
struct StretchNotes {
    std::vector<SampledStretch>* stretches = nullptr; // none: the samples come from elsewhere
    bool noteWords = false;
};

StretchNotes stretchNotesFor(std::string_view text, std::vector<SampledStretch>& stretches)
{
    return {&stretches, text.size() <= NotedSampleTextLimit};
}

// The model of `text` on one segmenter, offsets and word indices counted from its start; each
// run's stretch goes to `notes`, offsets counted from the start of `text` too.
StandardText segment(
    Segmenter& segmenter, std::string_view text, ParagraphRule rule, ModelParts parts, StretchNotes notes = {})
{
    StandardText model;
    Sink sink;
    sink.sentences = &model.sentences;
    if (parts == ModelParts::Whole) {
        sink.paragraphs = &model.paragraphs;
        sink.words = &model.words;
    }
    sink.stretches = notes.stretches;
    sink.noteWords = notes.noteWords;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = pieceEnd(text, from, SequentialPiece, rule);
        segmenter.run(text.substr(from, to - from), from, static_cast<std::uint64_t>(sink.counts.words), rule, sink);
        from = to;
    }
    model.figures = standardFiguresOf(sink.counts, rule);
    return model;
}

// The samples of `text` (its `figures` made with `rule`) from the stretches it was segmented
// in, in any order: the words noted of the stretches that hold samples, or those stretches
// segmented again (looking at `stop` as any segmenting does); the others passed over.
std::optional<GraphSamples> samplesOfStretches(std::string_view text, ParagraphRule rule,
    std::vector<SampledStretch>& stretches, const StandardFigures& figures, const StopFlag* stop,
    const TextLanguage& language)
{
    if (figures.counts.words == 0 || !figures.mostlyEnglish)
        return std::nullopt;
    std::ranges::sort(stretches, {}, &SampledStretch::start);
    std::vector<std::int64_t> words;
    words.reserve(stretches.size());
    for (const SampledStretch& stretch : stretches)
        words.push_back(stretch.words);
    const std::vector<bool> holding = piecesHoldingSamples(words);
    GraphSampler sampler(figures.counts.words);
    std::optional<Segmenter> segmenter; // made for the first stretch segmented again
    const std::function<void(const StandardWord&)> word
        = [&](const StandardWord& counted) { sampler.word(counted.syllables, counted.letters); };
    const std::function<void(const StandardSentence&)> sentence
        = [&](const StandardSentence&) { sampler.sentenceEnd(); };
    for (std::size_t index = 0; index < stretches.size(); ++index) {
        const SampledStretch& stretch = stretches[index];
        if (!holding[index]) {
            sampler.skip(stretch.words);
        } else if (stretch.noted) {
            for (const SampledWord& noted : stretch.notes) {
                sampler.word(noted.syllables, noted.letters);
                if (noted.endsSentence)
                    sampler.sentenceEnd();
            }
        } else {
            if (!segmenter)
                segmenter.emplace(stop, language);
            Sink sink;
            sink.visitWord = &word;
            sink.visit = &sentence;
            segmenter->run(text.substr(stretch.start, stretch.end - stretch.start), stretch.start, 0, rule, sink);
        }
    }
    return sampler.samples();
}

// The samples of a whole model, read off its words.
std::optional<GraphSamples> samplesOfModel(const StandardText& model)
{
    if (model.words.empty() || !model.figures.mostlyEnglish)
        return std::nullopt;
    GraphSampler sampler(static_cast<std::int64_t>(model.words.size()));
    for (const StandardSentence& sentence : model.sentences) {
        for (std::uint64_t index = sentence.firstWord; index < sentence.firstWord + sentence.words; ++index)
            sampler.word(model.words[index].syllables, model.words[index].letters);
        sampler.sentenceEnd();
    }
    return sampler.samples();
}

// Segments the pieces between `cuts` on up to `threads` workers (each with a segmenter of its
// own) and hands each piece's model (`parts` of it), with its start, to `visit` on the calling
// thread in text order. At most `ahead` pieces are segmented past the one visited last. The
// stretches the pieces were segmented in go to `notes`. A stop ends the workers' segmenting and
// comes out of here as AnalysisStopped.
void visitPiecesInOrder(std::string_view text, const std::vector<std::size_t>& cuts, ParagraphRule rule,
    ModelParts parts, unsigned threads, std::size_t ahead, const StopFlag* stop, const TextLanguage& language,
    StretchNotes notes, const std::function<void(StandardText&, std::uint64_t)>& visit)
{
    const std::size_t count = cuts.size() - 1;
    std::mutex mutex;
    std::condition_variable segmented;
    std::vector<std::optional<StandardText>> models(count);
    // Each piece's stretches, written by the task of that piece alone.
    std::vector<std::vector<SampledStretch>> pieceStretches(notes.stretches ? count : 0);
    bool failed = false;
    jobs::JobRun run(
        count, threads,
        [&]() -> jobs::JobTask {
            auto segmenter = std::make_shared<Segmenter>(stop, language);
            return [&, segmenter](std::size_t index) {
                try {
                    StretchNotes pieceNotes = notes;
                    if (notes.stretches)
                        pieceNotes.stretches = &pieceStretches[index];
                    StandardText model = segment(
                        *segmenter, text.substr(cuts[index], cuts[index + 1] - cuts[index]), rule, parts, pieceNotes);
                    if (notes.stretches) {
                        for (SampledStretch& stretch : pieceStretches[index]) {
                            stretch.start += cuts[index];
                            stretch.end += cuts[index];
                        }
                    }
                    const std::lock_guard lock(mutex);
                    models[index] = std::move(model);
                } catch (...) {
                    const std::lock_guard lock(mutex);
                    failed = true;
                    segmented.notify_all();
                    throw; // the run stops, and wait() passes the failure on
                }
                segmented.notify_all();
            };
        },
        ahead);
    for (std::size_t index = 0; index < count; ++index) {
        StandardText model;
        {
            std::unique_lock lock(mutex);
            segmented.wait(lock, [&] { return models[index].has_value() || failed; });
            if (!models[index])
                break;
            model = std::move(*models[index]);
            models[index].reset();
        }
        run.consumedUpTo(index + 1);
        visit(model, cuts[index]);
    }
    run.wait();
    for (std::vector<SampledStretch>& stretches : pieceStretches) {
        for (SampledStretch& stretch : stretches)
            notes.stretches->push_back(std::move(stretch));
    }
}

// `piece`, whose offsets count from `start` and whose word indices from `wordsBefore`, added at
// the end of `model`.
void appendPiece(StandardText& model, StandardText& piece, std::uint64_t start, std::uint64_t wordsBefore)
{
    const std::uint64_t sentencesBefore = model.sentences.size();
    for (StandardParagraph& paragraph : piece.paragraphs) {
        paragraph.start += start;
        paragraph.firstSentence += sentencesBefore;
        model.paragraphs.push_back(paragraph);
    }
    for (StandardSentence& sentence : piece.sentences) {
        sentence.start += start;
        sentence.firstWord += wordsBefore;
        model.sentences.push_back(sentence);
    }
    model.words.reserve(model.words.size() + piece.words.size());
    for (StandardWord& word : piece.words) {
        word.start += start;
        model.words.push_back(std::move(word));
    }
}

// The model (`parts` of it) of `text`, its pieces segmented side by side on `threads`, with the
// samples in its figures.
StandardText joinedModel(std::string_view text, ParagraphRule rule, ModelParts parts, unsigned threads,
    const StopFlag* stop, const TextLanguage& language)
{
    // A whole model reads its samples off its words; its sentences alone, off its stretches.
    std::vector<SampledStretch> stretches;
    const StretchNotes notes = parts == ModelParts::Whole ? StretchNotes{} : stretchNotesFor(text, stretches);
    // Pieces small enough to share out, large enough that setting up each costs little.
    const std::size_t target = std::clamp<std::size_t>(
        text.size() / (std::size_t(std::max(threads, 1u)) * 4), SequentialPiece, VisitedPiece);
    const std::vector<std::size_t> cuts
        = threads > 1 ? pieceCuts(text, target, rule, stop) : std::vector<std::size_t>{};
    StandardText model;
    if (cuts.size() <= 2) {
        Segmenter segmenter(stop, language);
        model = segment(segmenter, text, rule, parts, notes);
    } else {
        StandardCounts counts;
        visitPiecesInOrder(text, cuts, rule, parts, threads, jobs::JobRun::Unbounded, stop, language, notes,
            [&](StandardText& piece, std::uint64_t start) {
                appendPiece(model, piece, start, static_cast<std::uint64_t>(counts.words));
                counts += piece.figures.counts;
            });
        model.figures = standardFiguresOf(counts, rule);
    }
    model.figures.graphSamples = parts == ModelParts::Whole
        ? samplesOfModel(model)
        : samplesOfStretches(text, rule, stretches, model.figures, stop, language);
    return model;
}

// The text's pieces one after the other on one thread, for a sink that visits in text order.
void segmentInOrder(
    std::string_view text, ParagraphRule rule, Sink& sink, const StopFlag* stop, const TextLanguage& language)
{
    Segmenter segmenter(stop, language);
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = pieceEnd(text, from, SequentialPiece, rule);
        segmenter.run(text.substr(from, to - from), from, static_cast<std::uint64_t>(sink.counts.words), rule, sink);
        from = to;
    }
}

// Leaves out of the model of a piece of `length` bytes whose end was forced its last sentence,
// which the cut may have broken off, with its words and counts (and the last paragraph, when
// that sentence was its first). Returns where in the piece the next piece starts: where that
// sentence starts, or the piece's end when the piece holds a single sentence.
std::size_t leaveLastSentence(StandardText& piece, std::size_t length)
{
    if (piece.sentences.size() < 2)
        return length;
    const StandardSentence last = piece.sentences.back();
    piece.sentences.pop_back();
    StandardCounts counts = piece.figures.counts;
    counts.sentences -= 1;
    counts.words -= last.words;
    counts.syllables -= last.syllables;
    counts.polysyllables -= last.polysyllables;
    for (std::size_t i = static_cast<std::size_t>(last.firstWord); i < piece.words.size(); ++i) {
        const StandardWord& word = piece.words[i];
        counts.letters -= word.letters;
        counts.characters -= word.characters;
        counts.monosyllables -= word.syllables == 1 ? 1 : 0;
        counts.longWords -= word.letters > 6 ? 1 : 0;
        counts.dictionaryWords -= word.inDictionary ? 1 : 0;
    }
    piece.words.resize(static_cast<std::size_t>(last.firstWord));
    piece.figures = standardFiguresOf(counts, piece.figures.paragraphRule);
    if (!piece.paragraphs.empty()) {
        StandardParagraph& paragraph = piece.paragraphs.back();
        if (paragraph.sentences > 0 && paragraph.firstSentence + paragraph.sentences > piece.sentences.size())
            --paragraph.sentences;
        if (paragraph.sentences == 0 && paragraph.start >= last.start)
            piece.paragraphs.pop_back();
    }
    return static_cast<std::size_t>(last.start);
}

// Leaves out of the stretches of a forced piece (in text order) its last sentence, as
// leaveLastSentence() leaves it out of the model: the `words` words from `cut` on, where the next
// piece starts and counts them again. Runs are cut at paragraph ends, so that sentence lies in
// the last stretch that holds words; stretches after it hold none. A stretch so shortened ends
// at the sentence's start: segmented again, it gives the words before it, as the sentences before
// the last are those of the whole paragraph.
void leaveLastSentenceOf(std::vector<SampledStretch>& stretches, std::uint64_t cut, std::size_t words)
{
    auto left = static_cast<std::int64_t>(words);
    while (!stretches.empty() && stretches.back().start >= cut) {
        left -= stretches.back().words;
        stretches.pop_back();
    }
    if (left <= 0 || stretches.empty())
        return;
    SampledStretch& last = stretches.back();
    last.end = cut;
    last.words -= left;
    if (last.noted)
        last.notes.resize(last.notes.size() - static_cast<std::size_t>(left));
}

// forEachStandardPiece(): the pieces are planned as they are handed out, since a piece whose
// end is forced decides where the next one starts only once it is segmented. Until then the
// worker that would segment the next piece waits; elsewhere PiecesAhead pieces are segmented
// side by side ahead of the visit, as the pieces cut at paragraph ends are known at once. The
// piece after a forced one is not begun before the visit has taken the forced one either: in a
// paragraph cut so the pieces are segmented one after the other anyway, and the models held
// stay two (the one visited and the next), well within what the repetition budget leaves.
//
// The stretches of the pieces the visit takes go to `notes`, so the samples are those of the
// pieces handed over, also when the visit ends early; those of a forced piece leave out its
// last sentence as its model does (leaveLastSentenceOf).
void visitPlannedPieces(std::string_view text, ParagraphRule rule, const StopFlag* stop, const TextLanguage& language,
    StretchNotes notes, const std::function<bool(const StandardText&, std::uint64_t)>& visit)
{
    struct Planned {
        std::size_t start;
        std::size_t end;
        bool forced;
    };
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Planned> plan; // the pieces planned so far, in text order
    std::size_t nextStart = 0; // where the piece after them starts...
    bool nextKnown = true;     // ...once the forced piece before it is segmented
    struct Segmented {
        StandardText model;
        std::vector<SampledStretch> stretches; // offsets counted from the start of `text`
    };
    std::map<std::size_t, Segmented> segmented; // pieces not visited yet, by piece number
    std::size_t taken = 0;                      // the models the visit has taken
    bool over = false;                          // a failure, or the visit wants no more
    const auto everyPiecePlanned = [&] { return nextKnown && nextStart >= text.size(); };
    // Piece `index` (not planned yet) may be planned and begun.
    const auto mayBegin = [&](std::size_t index) {
        return index == plan.size() && nextKnown && (index == 0 || !plan[index - 1].forced || taken >= index);
    };

    const auto segmentPiece = [&](Segmenter& segmenter, std::size_t index) {
        Planned piece{};
        {
            std::unique_lock lock(mutex);
            // Pieces are handed out in order: this one is planned, the next to plan, or past the last.
            changed.wait(lock, [&] { return over || index < plan.size() || mayBegin(index) || everyPiecePlanned(); });
            if (over || (index >= plan.size() && everyPiecePlanned()))
                return;
            if (index == plan.size()) {
                const PieceCut cut = pieceCut(text, nextStart, VisitedPiece, rule, MaxStandardPiece);
                plan.push_back({nextStart, cut.end, cut.forced});
                nextStart = cut.end;
                nextKnown = !cut.forced;
                changed.notify_all();
            }
            piece = plan[index];
        }
        Segmented done;
        StretchNotes pieceNotes = notes;
        if (notes.stretches)
            pieceNotes.stretches = &done.stretches;
        done.model = segment(
            segmenter, text.substr(piece.start, piece.end - piece.start), rule, ModelParts::Whole, pieceNotes);
        for (SampledStretch& stretch : done.stretches) {
            stretch.start += piece.start;
            stretch.end += piece.start;
        }
        const std::lock_guard lock(mutex);
        if (piece.forced) {
            const std::size_t words = done.model.words.size();
            nextStart = piece.start + leaveLastSentence(done.model, piece.end - piece.start);
            leaveLastSentenceOf(done.stretches, nextStart, words - done.model.words.size());
            nextKnown = true;
        }
        segmented.emplace(index, std::move(done));
        changed.notify_all();
    };
    const auto end = [&] {
        const std::lock_guard lock(mutex);
        over = true;
        changed.notify_all();
    };

    // A piece starts after the one before it: there are at most as many as bytes.
    jobs::JobRun run(
        text.size(), PiecesAhead,
        [&]() -> jobs::JobTask {
            auto segmenter = std::make_shared<Segmenter>(stop, language);
            return [&, segmenter](std::size_t index) {
                try {
                    segmentPiece(*segmenter, index);
                } catch (...) {
                    end();
                    throw; // the run stops, and wait() passes the failure on
                }
            };
        },
        PiecesAhead);
    try {
        for (std::size_t index = 0;; ++index) {
            StandardText model;
            std::uint64_t start = 0;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock,
                    [&] { return over || segmented.contains(index) || (index >= plan.size() && everyPiecePlanned()); });
                const auto found = segmented.find(index);
                if (found == segmented.end())
                    break; // a failure, or no piece is left
                model = std::move(found->second.model);
                if (notes.stretches) {
                    for (SampledStretch& stretch : found->second.stretches)
                        notes.stretches->push_back(std::move(stretch));
                }
                segmented.erase(found);
                start = plan[index].start;
                taken = index + 1;
                changed.notify_all();
            }
            run.consumedUpTo(index + 1);
            if (!visit(model, start))
                break;
        }
    } catch (...) {
        end();
        throw;
    }
    end();
    run.cancel();
    run.wait();
}

} // namespace

// Every call below reads the text by a rule of the two, the one detected for Automatic; the
// functions above are only handed those two.

StandardText standardText(
    std::string_view text, ParagraphRule rule, unsigned threads, const StopFlag* stop, const TextLanguage& language)
{
    return joinedModel(text, resolvedParagraphRule(text, rule), ModelParts::Whole, threads, stop, language);
}

StandardText standardSentences(
    std::string_view text, ParagraphRule rule, unsigned threads, const StopFlag* stop, const TextLanguage& language)
{
    return joinedModel(text, resolvedParagraphRule(text, rule), ModelParts::Sentences, threads, stop, language);
}

void forEachStandardSentence(std::string_view text, ParagraphRule rule,
    const std::function<void(const StandardSentence&)>& visit, const StopFlag* stop, const TextLanguage& language)
{
    Sink sink;
    sink.visit = &visit;
    segmentInOrder(text, resolvedParagraphRule(text, rule), sink, stop, language);
}

StandardFigures forEachStandardPiece(std::string_view text, ParagraphRule rule,
    const std::function<bool(const StandardText& piece, std::uint64_t start)>& visit, const StopFlag* stop,
    const TextLanguage& language)
{
    rule = resolvedParagraphRule(text, rule);
    std::vector<SampledStretch> stretches;
    StandardCounts counts;
    visitPlannedPieces(text, rule, stop, language, stretchNotesFor(text, stretches),
        [&](const StandardText& piece, std::uint64_t start) {
            counts += piece.figures.counts;
            return visit(piece, start);
        });
    StandardFigures figures = standardFiguresOf(counts, rule);
    figures.graphSamples = samplesOfStretches(text, rule, stretches, figures, stop, language);
    return figures;
}

StandardFigures standardFigures(
    std::string_view text, ParagraphRule rule, unsigned threads, const StopFlag* stop, const TextLanguage& language)
{
    rule = resolvedParagraphRule(text, rule);
    threads = std::max(threads, 1u);
    const std::vector<std::size_t> cuts = pieceCuts(text, SequentialPiece, rule, stop);
    const std::size_t count = cuts.size() - 1;
    const auto piece = [&](std::size_t index) { return text.substr(cuts[index], cuts[index + 1] - cuts[index]); };
    const bool noteWords = text.size() <= NotedSampleTextLimit;
    std::vector<SampledStretch> stretches;
    StandardCounts total;
    if (threads == 1 || count <= 1) {
        Segmenter segmenter(stop, language);
        Sink sink;
        sink.stretches = &stretches;
        sink.noteWords = noteWords;
        for (std::size_t index = 0; index < count; ++index)
            segmenter.run(piece(index), cuts[index], 0, rule, sink);
        total = sink.counts;
    } else {
        // Each worker counts the pieces it is handed into a sink of its own.
        struct Worker {
            Sink sink;
            std::vector<SampledStretch> stretches;
        };
        std::mutex mutex;
        std::vector<std::shared_ptr<Worker>> workers;
        jobs::JobRun run(count, threads, [&]() -> jobs::JobTask {
            auto segmenter = std::make_shared<Segmenter>(stop, language);
            auto worker = std::make_shared<Worker>();
            worker->sink.stretches = &worker->stretches;
            worker->sink.noteWords = noteWords;
            {
                const std::lock_guard lock(mutex);
                workers.push_back(worker);
            }
            return [&, segmenter, worker](
                       std::size_t index) { segmenter->run(piece(index), cuts[index], 0, rule, worker->sink); };
        });
        run.wait();
        for (const std::shared_ptr<Worker>& worker : workers) {
            total += worker->sink.counts;
            for (SampledStretch& stretch : worker->stretches)
                stretches.push_back(std::move(stretch));
        }
    }
    StandardFigures figures = standardFiguresOf(total, rule);
    figures.graphSamples = samplesOfStretches(text, rule, stretches, figures, stop, language);
    return figures;
}

struct StandardPieceCounter::Parts {
    Segmenter segmenter;
};

StandardPieceCounter::StandardPieceCounter(const StopFlag* stop, const TextLanguage& language)
    : m_parts(std::make_unique<Parts>(Parts{Segmenter(stop, language)}))
{
}

StandardPieceCounter::~StandardPieceCounter() = default;

StandardCounts StandardPieceCounter::count(std::string_view piece, ParagraphRule rule, CountedWords& words)
{
    // One run, as standardFigures() runs each of its pieces.
    const std::function<void(const StandardWord&)> word
        = [&](const StandardWord& counted) { words.word(counted.syllables, counted.letters); };
    const std::function<void(const StandardSentence&)> sentence = [&](const StandardSentence&) { words.sentenceEnd(); };
    Sink sink;
    sink.visitWord = &word;
    sink.visit = &sentence;
    m_parts->segmenter.run(piece, 0, 0, rule, sink);
    return sink.counts;
}

} // namespace vorlane
