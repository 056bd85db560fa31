#include "standard_figures_stream.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "analysis/pictures/graph_samples.h"
#include "jobs/job_run.h"
#include "paragraph_shape.h"

namespace vorlane {

namespace {

// As long as standardFigures() makes its pieces: the decoded units of one stay in the
// processor's caches while ICU walks them. Shorter parts would keep each worker's buffers
// smaller (its units, their offsets, its words' notes: about 0.6 MB at 16 KiB, 1 MB at 64 KiB)
// but cost a tenth more processor time on many workers (setting a part up, handing it over).
constexpr std::size_t PartBytes = std::size_t{1} << 16;
// A text held this long without a paragraph end is searched from its start each time, so that
// a cut forced past the longest piece (pieceEnd()) backs off to the start of a character.
constexpr std::size_t LongOpenParagraph = std::size_t{1} << 30;
// Parts handed out per worker before add() waits for them.
constexpr std::size_t PartsAheadPerWorker = 2;

// A part's counted words as the samples read them, a byte each: the syllables (up to 62; 63
// says they are in `large`), whether it has RaygorLongWordLetters letters or more, whether it
// ends a sentence.
struct PartWords {
    std::vector<std::uint8_t> notes;
    std::vector<std::pair<std::uint32_t, std::int32_t>> large; // (word in the part, syllables)
    bool released = false;                                     // no sample can read them
};

constexpr std::uint8_t SyllableMask = 0x3F;
constexpr std::uint8_t LongWord = 0x40;
constexpr std::uint8_t SentenceEnd = 0x80;

// Packs a part's words as they are counted.
class PartNotes : public CountedWords {
public:
    void word(std::int32_t syllables, std::int32_t letters) override
    {
        std::uint8_t note = letters >= RaygorLongWordLetters ? LongWord : 0;
        if (syllables >= 0 && syllables < SyllableMask) {
            note |= static_cast<std::uint8_t>(syllables);
        } else {
            note |= SyllableMask;
            part.large.emplace_back(static_cast<std::uint32_t>(part.notes.size()), syllables);
        }
        part.notes.push_back(note);
    }
    void sentenceEnd() override
    {
        if (!part.notes.empty())
            part.notes.back() |= SentenceEnd;
    }
    PartWords take()
    {
        part.notes.shrink_to_fit();
        return std::move(part);
    }

private:
    PartWords part;
};

// A part segmented: its counts and words.
struct Counted {
    StandardCounts counts;
    PartWords words;
};

} // namespace

struct StandardFiguresStream::Run {
    Run(ParagraphRule asked, unsigned threadCount, const StopFlag* stopFlag, std::optional<TextLanguage> textLanguage,
        LanguageOfSample settleLanguage, std::size_t languageSample)
        : askedRule(asked), threads(std::max(threadCount, 1u)), stop(stopFlag), language(std::move(textLanguage)),
          settle(std::move(settleLanguage)), sampleBytes(std::max(DetectionSampleBytes, languageSample))
    {
        if (asked != ParagraphRule::Automatic)
            rule = asked;
    }

    void add(std::string_view bytes);
    StandardFigures finish();
    void close();

private:
    void handOutCompleteParts();
    // `whole`, when given, holds `part` and nothing else, and is handed over as it is.
    void handOut(std::string_view part, std::string* whole = nullptr);
    void work(StandardPieceCounter& counter);
    void merge(std::size_t index, Counted counted);
    void throwIfFailed();
    std::optional<GraphSamples> samples(const StandardFigures& figures) const;

    const ParagraphRule askedRule;
    std::optional<ParagraphRule> rule; // once told
    const unsigned threads;
    const StopFlag* stop;
    std::optional<TextLanguage> language; // once told
    const LanguageOfSample settle;
    const std::size_t sampleBytes; // the rule and the language are told from so many bytes
    // Tells the rule and the language from the text so far, which is the whole text or more
    // than sampleBytes of it.
    void tell();

    // The text added and not handed out, after the last byte of the part before it (when there
    // is one), which a blank line at its start looks back to.
    std::string pending;
    std::size_t pendingFrom = 0;                    // where in `pending` the next part starts
    std::size_t searchedTo = 0;                     // `pending` holds no cut before this
    std::size_t handedOut = 0;                      // parts handed out
    std::optional<StandardPieceCounter> ownCounter; // one thread: add() segments the parts

    std::mutex mutex;
    std::condition_variable partReady;                     // for the workers
    std::condition_variable roomFreed;                     // for add()
    std::deque<std::pair<std::size_t, std::string>> parts; // handed out, not taken by a worker yet
    bool closed = false;                                   // no more parts come
    std::exception_ptr failure;
    std::map<std::size_t, Counted> early; // parts segmented before one before them
    // The parts merged, in text order: their counts, their words' count, and their words as
    // long as a sample may read them.
    std::size_t merged = 0;
    StandardCounts counts;
    std::vector<std::int64_t> partWords;
    std::vector<PartWords> words;
    std::size_t releasedUpTo = 0;          // parts before this are released or among the first 100 words
    std::int64_t releasedWords = 0;        // words before part releasedUpTo
    std::unique_ptr<jobs::JobRun> workers; // last: gone first
};

StandardFiguresStream::StandardFiguresStream(
    ParagraphRule rule, unsigned threads, const StopFlag* stop, const TextLanguage& language)
    : m_run(std::make_unique<Run>(rule, threads, stop, language, nullptr, 0))
{
}

StandardFiguresStream::StandardFiguresStream(
    ParagraphRule rule, unsigned threads, const StopFlag* stop, LanguageOfSample language, std::size_t sampleBytes)
    : m_run(std::make_unique<Run>(rule, threads, stop, std::nullopt, std::move(language), sampleBytes))
{
}

void StandardFiguresStream::Run::tell()
{
    if (!rule)
        rule = resolvedParagraphRule(pending, askedRule);
    if (!language)
        language = settle(pending);
}

StandardFiguresStream::~StandardFiguresStream()
{
    m_run->close();
}

void StandardFiguresStream::add(std::string_view bytes)
{
    m_run->add(bytes);
}

StandardFigures StandardFiguresStream::finish()
{
    return m_run->finish();
}

void StandardFiguresStream::Run::close()
{
    {
        const std::lock_guard lock(mutex);
        closed = true;
        parts.clear();
    }
    partReady.notify_all();
    roomFreed.notify_all();
    workers.reset(); // waits for the parts in hand
}

void StandardFiguresStream::Run::throwIfFailed()
{
    const std::lock_guard lock(mutex);
    if (failure)
        std::rethrow_exception(failure);
}

void StandardFiguresStream::Run::add(std::string_view bytes)
{
    throwIfFailed();
    pending.append(bytes);
    if (!rule || !language) {
        // The rule is told from the first DetectionSampleBytes, up to a line end, the language
        // from its own sample: one byte more shows that they are complete, as in the whole text.
        if (pending.size() <= sampleBytes)
            return;
        tell();
    }
    handOutCompleteParts();
}

void StandardFiguresStream::Run::handOutCompleteParts()
{
    for (;;) {
        const std::size_t open = pending.size() - pendingFrom;
        // pieceEnd() looks for the first paragraph end PartBytes or more into the part: the
        // search goes on where the last one ended, but for the long paragraph whose cut may be
        // forced, which is searched from the part's start.
        const std::size_t target = open > LongOpenParagraph
            ? PartBytes
            : std::max(PartBytes, searchedTo - std::min(searchedTo, pendingFrom));
        if (open <= target)
            break;
        const std::size_t cut = pieceEnd(pending, pendingFrom, target, *rule);
        if (cut >= pending.size()) {
            // No cut yet (or one at the very end, found again once more text has come).
            searchedTo = pending.size() - 1;
            break;
        }
        handOut(std::string_view(pending).substr(pendingFrom, cut - pendingFrom));
        pendingFrom = cut;
        searchedTo = 0;
    }
    // The parts handed out go at once, but for the byte before the next one.
    if (pendingFrom > 1) {
        const std::size_t gone = pendingFrom - 1;
        pending.erase(0, gone);
        pendingFrom = 1;
        searchedTo -= std::min(searchedTo, gone);
    }
}

void StandardFiguresStream::Run::handOut(std::string_view part, std::string* whole)
{
    const std::size_t index = handedOut++;
    if (threads == 1) {
        if (!ownCounter)
            ownCounter.emplace(stop, *language);
        PartNotes notes;
        Counted counted;
        counted.counts = ownCounter->count(part, *rule, notes);
        counted.words = notes.take();
        merge(index, std::move(counted));
        return;
    }
    if (!workers) {
        // One item per worker: each takes parts until none come.
        workers = std::make_unique<jobs::JobRun>(threads, threads, [this]() -> jobs::JobTask {
            auto counter = std::make_shared<StandardPieceCounter>(stop, *language);
            return [this, counter](std::size_t) { work(*counter); };
        });
    }
    {
        std::unique_lock lock(mutex);
        roomFreed.wait(lock, [&] { return failure || parts.size() < PartsAheadPerWorker * threads; });
        if (failure)
            std::rethrow_exception(failure);
        parts.emplace_back(index, whole != nullptr ? std::move(*whole) : std::string(part));
    }
    partReady.notify_one();
}

void StandardFiguresStream::Run::work(StandardPieceCounter& counter)
{
    for (;;) {
        std::pair<std::size_t, std::string> part;
        {
            std::unique_lock lock(mutex);
            partReady.wait(lock, [&] { return failure || closed || !parts.empty(); });
            if (failure || parts.empty())
                return;
            part = std::move(parts.front());
            parts.pop_front();
        }
        roomFreed.notify_one(); // room for the next part
        try {
            PartNotes notes;
            Counted done;
            done.counts = counter.count(part.second, *rule, notes);
            done.words = notes.take();
            const std::lock_guard lock(mutex);
            merge(part.first, std::move(done));
        } catch (...) {
            {
                const std::lock_guard lock(mutex);
                if (!failure)
                    failure = std::current_exception();
            }
            partReady.notify_all();
            roomFreed.notify_all();
            return;
        }
    }
}

// Under the mutex when workers run. Merges the parts in text order, and lets go of the words
// of those before the middle sample: it starts at word (N - 100) / 2 or later (N the words of
// the whole text, at least those merged so far), and a part that ends before it, past the
// first 100 words, holds no word any sample reads (piecesHoldingSamples()).
void StandardFiguresStream::Run::merge(std::size_t index, Counted counted)
{
    early.emplace(index, std::move(counted));
    for (auto next = early.find(merged); next != early.end(); next = early.find(merged)) {
        counts += next->second.counts;
        partWords.push_back(next->second.counts.words);
        words.push_back(std::move(next->second.words));
        early.erase(next);
        ++merged;
    }
    const std::int64_t middleFrom = (counts.words - SampleWords) / 2;
    while (releasedUpTo < merged) {
        const std::int64_t end = releasedWords + partWords[releasedUpTo];
        if (releasedWords >= SampleWords) {
            if (end > middleFrom)
                break;
            words[releasedUpTo] = PartWords{};
            words[releasedUpTo].released = true;
        }
        releasedWords = end;
        ++releasedUpTo;
    }
}

StandardFigures StandardFiguresStream::Run::finish()
{
    throwIfFailed();
    tell();
    // The rest, cut as the whole text is.
    handOutCompleteParts();
    for (std::size_t from = pendingFrom; from < pending.size();) {
        const std::size_t to = pieceEnd(pending, from, PartBytes, *rule);
        if (from == pendingFrom && to == pending.size() && threads > 1) {
            // The last part, which may be a long paragraph held whole: not copied.
            pending.erase(0, from);
            handOut(pending, &pending);
            break;
        }
        handOut(std::string_view(pending).substr(from, to - from));
        from = to;
    }
    if (workers) {
        {
            const std::lock_guard lock(mutex);
            closed = true;
        }
        partReady.notify_all();
        workers->wait();
        throwIfFailed();
    }
    std::string().swap(pending);
    StandardFigures figures = standardFiguresOf(counts, *rule);
    figures.graphSamples = samples(figures);
    return figures;
}

// As samplesOfStretches() takes them from the pieces of the whole text.
std::optional<GraphSamples> StandardFiguresStream::Run::samples(const StandardFigures& figures) const
{
    if (figures.counts.words == 0 || !figures.mostlyEnglish)
        return std::nullopt;
    const std::vector<bool> holding = piecesHoldingSamples(partWords);
    GraphSampler sampler(figures.counts.words);
    for (std::size_t index = 0; index < partWords.size(); ++index) {
        if (!holding[index]) {
            sampler.skip(partWords[index]);
            continue;
        }
        const PartWords& part = words[index];
        if (part.released)
            throw std::logic_error("standard figures: the words of a sampled part were let go");
        auto large = part.large.begin();
        for (std::size_t i = 0; i < part.notes.size(); ++i) {
            const std::uint8_t note = part.notes[i];
            std::int32_t syllables = note & SyllableMask;
            if (syllables == SyllableMask)
                syllables = (large++)->second;
            sampler.word(syllables, (note & LongWord) != 0 ? RaygorLongWordLetters : 0);
            if ((note & SentenceEnd) != 0)
                sampler.sentenceEnd();
        }
    }
    return sampler.samples();
}

} // namespace vorlane
