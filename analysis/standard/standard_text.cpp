// Segmentation of a working text into paragraphs, sentences and words with ICU.

#include "standard_text.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include "analysis/display_text.h"
#include "jobs/job_run.h"
#include "paragraph_shape.h"

namespace vorlane {

namespace {

// What a segmentation run keeps besides the counts; each pointer may be null.
struct Sink {
    std::vector<StandardParagraph>* paragraphs = nullptr;
    std::vector<StandardSentence>* sentences = nullptr;
    std::vector<StandardWord>* words = nullptr;
    const std::function<void(const StandardSentence&)>* visit = nullptr;
    const std::function<void(const StandardWord&)>* visitWord = nullptr;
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

// A copy of the iterator of that kind: opening one (the sentence iterator builds its list of
// abbreviations) costs far more than cloning it. The prototypes are made once and never given
// a text; the clones are made one at a time, so that no two threads read a prototype at once.
BreakIterator cloneBreakIterator(UBreakIteratorType type)
{
    static const BreakIterator sentencePrototype = openBreakIterator(UBRK_SENTENCE, "en_US@ss=standard");
    static const BreakIterator wordPrototype = openBreakIterator(UBRK_WORD, "en_US");
    static std::mutex cloning;
    const std::lock_guard lock(cloning);
    UErrorCode status = U_ZERO_ERROR;
    BreakIterator iterator(ubrk_clone(type == UBRK_SENTENCE ? sentencePrototype.get() : wordPrototype.get(), &status));
    if (U_FAILURE(status) || !iterator)
        throw std::runtime_error(std::string("ICU break iterator: ") + u_errorName(status));
    return iterator;
}

bool isWhiteUnit(char16_t unit)
{
    return unit == u' ' || unit == u'\n' || (unit > 0x20 && unit < 0x7F ? false : u_isUWhiteSpace(unit));
}

// Segments one piece of text at a time; keeps its ICU iterators and buffers between pieces.
class Segmenter {
public:
    explicit Segmenter(const StopFlag* stop)
        : m_stop(stop), m_sentenceIterator(cloneBreakIterator(UBRK_SENTENCE)),
          m_wordIterator(cloneBreakIterator(UBRK_WORD))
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

    const StopFlag* m_stop;
    BreakIterator m_sentenceIterator;
    BreakIterator m_wordIterator;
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
        char text[ShortWord];
        SyllableCount count;
    };
    static constexpr std::size_t CacheSize = 4096;
    std::vector<CachedWord> m_cache = std::vector<CachedWord>(CacheSize);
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
    // Prose repeats its words: most are found among the recent ones.
    CachedWord& cached = m_cache[(hash >> 20) & (CacheSize - 1)];
    if (cached.length != length || std::memcmp(cached.text, lower, length) != 0) {
        const std::string_view lowerWord(lower, length);
        const auto syllables = plain ? dictionarySyllables(std::string_view(key, keyLength)) : std::nullopt;
        cached.count = {syllables ? *syllables : fallbackSyllables(lowerWord), syllables.has_value()};
        cached.length = static_cast<std::uint8_t>(length);
        std::memcpy(cached.text, lower, length);
    }
    word.syllables = cached.count.syllables;
    word.inDictionary = cached.count.inDictionary;
    return true;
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
    const SyllableCount count = syllablesOf(m_lower);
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
            const int32_t ruleStatus = ubrk_getRuleStatus(words);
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
    int32_t sentenceStart = ubrk_first(sentences);
    for (int32_t sentenceEnd = ubrk_next(sentences); sentenceEnd != UBRK_DONE;
         sentenceStart = sentenceEnd, sentenceEnd = ubrk_next(sentences)) {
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

struct PieceCut {
    std::size_t end;
    bool forced; // no paragraph ends within the piece's longest: cut there, maybe within a sentence
};

// Where the piece from `from` may end at about `from + target` bytes: just after a line feed
// that ends a paragraph whatever comes around it (any line feed when every line is a
// paragraph, else the one ending a blank line), so that the pieces segment exactly as the
// whole text does. Where none comes within `longest` bytes of `from`, there, at the start of
// a character (forced).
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

// The model of `text` on one segmenter, offsets and word indices counted from its start.
StandardText segment(Segmenter& segmenter, std::string_view text, ParagraphRule rule, ModelParts parts)
{
    StandardText model;
    Sink sink;
    sink.sentences = &model.sentences;
    if (parts == ModelParts::Whole) {
        sink.paragraphs = &model.paragraphs;
        sink.words = &model.words;
    }
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = pieceEnd(text, from, SequentialPiece, rule);
        segmenter.run(text.substr(from, to - from), from, static_cast<std::uint64_t>(sink.counts.words), rule, sink);
        from = to;
    }
    model.figures = standardFiguresOf(sink.counts, rule);
    return model;
}

// Segments the pieces between `cuts` on up to `threads` workers (each with a segmenter of its
// own) and hands each piece's model (`parts` of it), with its start, to `visit` on the calling
// thread in text order. At most `ahead` pieces are segmented past the one visited last. A
// stop ends the workers' segmenting and comes out of here as AnalysisStopped.
void visitPiecesInOrder(std::string_view text, const std::vector<std::size_t>& cuts, ParagraphRule rule,
    ModelParts parts, unsigned threads, std::size_t ahead, const StopFlag* stop,
    const std::function<void(StandardText&, std::uint64_t)>& visit)
{
    const std::size_t count = cuts.size() - 1;
    std::mutex mutex;
    std::condition_variable segmented;
    std::vector<std::optional<StandardText>> models(count);
    bool failed = false;
    jobs::JobRun run(
        count, threads,
        [&]() -> jobs::JobTask {
            auto segmenter = std::make_shared<Segmenter>(stop);
            return [&, segmenter](std::size_t index) {
                try {
                    StandardText model
                        = segment(*segmenter, text.substr(cuts[index], cuts[index + 1] - cuts[index]), rule, parts);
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

// The model (`parts` of it) of `text`, its pieces segmented side by side on `threads`.
StandardText joinedModel(
    std::string_view text, ParagraphRule rule, ModelParts parts, unsigned threads, const StopFlag* stop)
{
    // Pieces small enough to share out, large enough that setting up each costs little.
    const std::size_t target = std::clamp<std::size_t>(
        text.size() / (std::size_t(std::max(threads, 1u)) * 4), SequentialPiece, VisitedPiece);
    const std::vector<std::size_t> cuts
        = threads > 1 ? pieceCuts(text, target, rule, stop) : std::vector<std::size_t>{};
    if (cuts.size() <= 2) {
        Segmenter segmenter(stop);
        return segment(segmenter, text, rule, parts);
    }
    StandardText model;
    StandardCounts counts;
    visitPiecesInOrder(
        text, cuts, rule, parts, threads, jobs::JobRun::Unbounded, stop, [&](StandardText& piece, std::uint64_t start) {
            appendPiece(model, piece, start, static_cast<std::uint64_t>(counts.words));
            counts += piece.figures.counts;
        });
    model.figures = standardFiguresOf(counts, rule);
    return model;
}

// The text's pieces one after the other on one thread, for a sink that visits in text order.
void segmentInOrder(std::string_view text, ParagraphRule rule, Sink& sink, const StopFlag* stop)
{
    Segmenter segmenter(stop);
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

// forEachStandardPiece(): the pieces are planned as they are handed out, since a piece whose
// end is forced decides where the next one starts only once it is segmented. Until then the
// worker that would segment the next piece waits; elsewhere PiecesAhead pieces are segmented
// side by side ahead of the visit, as the pieces cut at paragraph ends are known at once. The
// piece after a forced one is not begun before the visit has taken the forced one either: in a
// paragraph cut so the pieces are segmented one after the other anyway, and the models held
// stay two (the one visited and the next), well within what the repetition budget leaves.
void visitPlannedPieces(std::string_view text, ParagraphRule rule, const StopFlag* stop,
    const std::function<bool(const StandardText&, std::uint64_t)>& visit)
{
    struct Planned {
        std::size_t start;
        std::size_t end;
        bool forced;
    };
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Planned> plan;                     // the pieces planned so far, in text order
    std::size_t nextStart = 0;                     // where the piece after them starts...
    bool nextKnown = true;                         // ...once the forced piece before it is segmented
    std::map<std::size_t, StandardText> segmented; // models not visited yet, by piece number
    std::size_t taken = 0;                         // the models the visit has taken
    bool over = false;                             // a failure, or the visit wants no more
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
        StandardText model
            = segment(segmenter, text.substr(piece.start, piece.end - piece.start), rule, ModelParts::Whole);
        const std::lock_guard lock(mutex);
        if (piece.forced) {
            nextStart = piece.start + leaveLastSentence(model, piece.end - piece.start);
            nextKnown = true;
        }
        segmented.emplace(index, std::move(model));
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
            auto segmenter = std::make_shared<Segmenter>(stop);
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
                model = std::move(found->second);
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

StandardText standardText(std::string_view text, ParagraphRule rule, unsigned threads, const StopFlag* stop)
{
    return joinedModel(text, resolvedParagraphRule(text, rule), ModelParts::Whole, threads, stop);
}

StandardText standardSentences(std::string_view text, ParagraphRule rule, unsigned threads, const StopFlag* stop)
{
    return joinedModel(text, resolvedParagraphRule(text, rule), ModelParts::Sentences, threads, stop);
}

void forEachStandardSentence(std::string_view text, ParagraphRule rule,
    const std::function<void(const StandardSentence&)>& visit, const StopFlag* stop)
{
    Sink sink;
    sink.visit = &visit;
    segmentInOrder(text, resolvedParagraphRule(text, rule), sink, stop);
}

void forEachStandardWord(std::string_view text, ParagraphRule rule,
    const std::function<void(const StandardWord&)>& word, const std::function<void(const StandardSentence&)>& sentence,
    const StopFlag* stop)
{
    Sink sink;
    sink.visit = &sentence;
    sink.visitWord = &word;
    segmentInOrder(text, resolvedParagraphRule(text, rule), sink, stop);
}

void forEachStandardPiece(std::string_view text, ParagraphRule rule,
    const std::function<bool(const StandardText& piece, std::uint64_t start)>& visit, const StopFlag* stop)
{
    visitPlannedPieces(text, resolvedParagraphRule(text, rule), stop, visit);
}

StandardFigures standardFigures(std::string_view text, ParagraphRule rule, unsigned threads, const StopFlag* stop)
{
    rule = resolvedParagraphRule(text, rule);
    threads = std::max(threads, 1u);
    const std::vector<std::size_t> cuts = pieceCuts(text, SequentialPiece, rule, stop);
    const std::size_t count = cuts.size() - 1;
    const auto piece = [&](std::size_t index) { return text.substr(cuts[index], cuts[index + 1] - cuts[index]); };
    if (threads == 1 || count <= 1) {
        Segmenter segmenter(stop);
        Sink sink;
        for (std::size_t index = 0; index < count; ++index)
            segmenter.run(piece(index), cuts[index], 0, rule, sink);
        return standardFiguresOf(sink.counts, rule);
    }
    // Each worker counts the pieces it is handed into a sink of its own.
    std::mutex mutex;
    std::vector<std::shared_ptr<Sink>> sinks;
    jobs::JobRun run(count, threads, [&]() -> jobs::JobTask {
        auto segmenter = std::make_shared<Segmenter>(stop);
        auto sink = std::make_shared<Sink>();
        {
            const std::lock_guard lock(mutex);
            sinks.push_back(sink);
        }
        return [&, segmenter, sink](std::size_t index) { segmenter->run(piece(index), cuts[index], 0, rule, *sink); };
    });
    run.wait();
    StandardCounts total;
    for (const std::shared_ptr<Sink>& sink : sinks)
        total += sink->counts;
    return standardFiguresOf(total, rule);
}

} // namespace vorlane
