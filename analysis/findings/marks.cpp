#include "marks.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>

#include "analysis/findings/piece_marks.h"
#include "analysis/repetition/repetition_counter.h"
#include "analysis/standard/paragraph_shape.h"
#include "jobs/job_run.h"

namespace vorlane {

namespace {

// The words a rule may look across at a piece's ends lie within this many bytes of it.
constexpr std::size_t ContextBytes = 4096;

// Moves the model of text [base, ...) to the offsets of the whole text.
void rebase(StandardText& model, std::uint64_t base)
{
    for (StandardWord& word : model.words)
        word.start += base;
    for (StandardSentence& sentence : model.sentences)
        sentence.start += base;
    for (StandardParagraph& paragraph : model.paragraphs)
        paragraph.start += base;
}

// Where the words before `from` that a rule may look back at begin: a line start about
// ContextBytes before it where there is one.
std::size_t contextStart(std::string_view text, std::size_t from)
{
    if (from <= ContextBytes)
        return 0;
    const std::size_t near = from - ContextBytes;
    const std::size_t reach = near > ContextBytes ? near - ContextBytes : 0;
    const std::size_t lineFeed = text.substr(0, near).rfind('\n');
    return lineFeed != std::string_view::npos && lineFeed >= reach ? lineFeed + 1 : near;
}

// Where the words after `to` that a rule may look ahead at end: a line end about ContextBytes
// after it where there is one.
std::size_t contextEnd(std::string_view text, std::size_t to)
{
    if (text.size() - to <= ContextBytes)
        return text.size();
    const std::size_t near = to + ContextBytes;
    const std::size_t lineFeed = text.find('\n', near);
    return lineFeed != std::string_view::npos && lineFeed - near <= ContextBytes ? lineFeed + 1 : near;
}

StandardText segment(
    std::string_view text, std::size_t from, std::size_t to, ParagraphRule rule, const MarkStreamSettings& settings)
{
    StandardText model = standardText(text.substr(from, to - from), rule, 1, settings.stop, settings.language);
    rebase(model, from);
    return model;
}

struct PieceResult {
    std::vector<Mark> marks;
    std::uint64_t sentences = 0;
};

// The marks of text [from, to), a piece that starts and ends where a paragraph does, or where
// a sentence does within a long paragraph.
PieceResult markPiece(std::string_view text, std::size_t from, std::size_t to, ParagraphRule rule,
    const RepetitionIndex& repetition, const MarkOptions& options, const MarkStreamSettings& settings)
{
    const StandardText model = segment(text, from, to, rule, settings);
    StandardText before;
    if (from > 0)
        before = segment(text, contextStart(text, from), from, rule, settings);
    StandardText after;
    if (to < text.size())
        after = segment(text, to, contextEnd(text, to), rule, settings);
    WordWindow window;
    window.text = text;
    window.append(before);
    window.ownBegin = window.words.size();
    window.append(model);
    window.ownEnd = window.words.size();
    window.append(after);
    window.join();
    return {pieceMarks({&model, &window, from, to, settings.stop}, repetition, options), model.sentences.size()};
}

} // namespace

SentenceBand sentenceBandOf(std::optional<double> grade, int words)
{
    if (!grade || words < MinBandedWords || !(*grade >= 9))
        return SentenceBand::Easy;
    if (*grade >= 16)
        return SentenceBand::Strongest;
    return *grade >= 12 ? SentenceBand::Stronger : SentenceBand::Light;
}

bool isEnglishLanguage(std::string_view language)
{
    const std::string_view primary = language.substr(0, language.find_first_of("-_"));
    return primary.size() == 2 && (primary[0] | 0x20) == 'e' && (primary[1] | 0x20) == 'n';
}

void MarkCounts::add(const Mark& mark)
{
    ++byKind[static_cast<std::size_t>(mark.kind)];
    if (mark.aboveTarget)
        ++sentencesAboveTarget;
}

MarkedText markedText(std::string_view text, const StandardText& model, const RepetitionLists& lists,
    const MarkOptions& options, const StopFlag* stop)
{
    const RepetitionIndex repetition(lists);
    WordWindow window;
    window.text = text;
    window.append(model);
    window.ownEnd = window.words.size();
    window.join();
    MarkedText marked;
    marked.marks = pieceMarks({&model, &window, 0, text.size(), stop}, repetition, options);
    for (const Mark& mark : marked.marks)
        marked.counts.add(mark);
    marked.counts.sentences = model.sentences.size();
    return marked;
}

MarkedText markedText(
    std::string_view text, const StandardText& model, const MarkOptions& options, const StopFlag* stop)
{
    // The lists leave out the function words of the language the model was read in.
    return markedText(text, model, repetitionLists(model, UINT64_MAX, stop, options.language), options, stop);
}

namespace {

// Where the last sentence of `stretch` starts; none when it holds one sentence or none.
std::optional<std::size_t> lastSentenceStart(
    std::string_view stretch, ParagraphRule rule, const MarkStreamSettings& settings)
{
    std::size_t sentences = 0;
    std::size_t last = 0;
    forEachStandardSentence(
        stretch, rule,
        [&](const StandardSentence& sentence) {
            ++sentences;
            last = static_cast<std::size_t>(sentence.start);
        },
        settings.stop, settings.language);
    return sentences >= 2 ? std::optional(last) : std::nullopt;
}

// Where the piece from `from` ends: at a paragraph end at about the piece size, as the model's
// pieces end. A paragraph with no end within twice the piece size is cut where a sentence
// starts: the last sentence of that stretch, which the cut may have broken, goes to the next
// piece, as the streamed pieces of the model do it (forEachStandardPiece), so that the pieces'
// sentences are the paragraph's. A stretch of one sentence is widened (twice as long each time)
// until it holds a second; a sentence longer than MaxStandardPiece is cut there, as those
// pieces cut it.
std::size_t markPieceEnd(
    std::string_view text, std::size_t from, ParagraphRule rule, const MarkStreamSettings& settings)
{
    const std::size_t target = std::max<std::size_t>(settings.pieceSize, 1);
    for (std::size_t longest = 2 * target;; longest = std::min(2 * longest, MaxStandardPiece)) {
        const PieceCut cut = pieceCut(text, from, target, rule, std::max(longest, target));
        if (!cut.forced)
            return cut.end;
        if (const auto last = lastSentenceStart(text.substr(from, cut.end - from), rule, settings))
            return from + *last;
        if (longest >= MaxStandardPiece)
            return cut.end;
    }
}

// The pieces of `text` for marking, in order (markPieceEnd()).
std::vector<std::pair<std::size_t, std::size_t>> markPieces(
    std::string_view text, ParagraphRule rule, const MarkStreamSettings& settings)
{
    std::vector<std::pair<std::size_t, std::size_t>> pieces;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = markPieceEnd(text, from, rule, settings);
        pieces.emplace_back(from, to);
        from = to;
    }
    return pieces;
}

// Marks the pieces on worker threads, each piece's marks turned into a Payload by `make` on
// the worker (which may take them), and hands the payloads to
// `deliver` on this thread in document order; returns the counts of all pieces. A piece is
// started only while fewer than a few are waiting to be delivered, so memory stays bounded.
template <typename Payload>
MarkCounts runMarkPieces(std::string_view text, ParagraphRule rule, const RepetitionLists& lists,
    const MarkOptions& options, const MarkStreamSettings& settings,
    const std::function<Payload(std::uint64_t from, std::uint64_t to, std::vector<Mark>& marks)>& make,
    const std::function<void(Payload&)>& deliver)
{
    MarkCounts counts;
    // One rule for every piece: the one the whole text's shape tells, as the model reads it.
    rule = resolvedParagraphRule(text, rule);
    const auto pieces = markPieces(text, rule, settings);
    if (pieces.empty())
        return counts;
    const RepetitionIndex repetition(lists);

    // Each piece goes to the slot of its number, which the consumer has emptied before the
    // piece is handed out.
    struct Slot {
        bool ready = false;
        Payload payload{};
        MarkCounts counts;
        std::exception_ptr error;
    };
    const unsigned threads = std::max(settings.threads, 1u);
    const std::size_t ahead = std::size_t(threads) + 1;
    std::vector<Slot> slots(ahead);
    std::mutex mutex;
    std::condition_variable filled;
    const auto makeTask = [&]() -> jobs::JobTask {
        return [&](std::size_t index) {
            Slot slot;
            try {
                throwIfStopped(settings.stop);
                const auto [from, to] = pieces[index];
                PieceResult result = markPiece(text, from, to, rule, repetition, options, settings);
                for (const Mark& mark : result.marks)
                    slot.counts.add(mark);
                slot.counts.sentences = result.sentences;
                slot.payload = make(from, to, result.marks);
            } catch (...) {
                slot.error = std::current_exception();
            }
            slot.ready = true;
            const std::lock_guard lock(mutex);
            slots[index % ahead] = std::move(slot);
            filled.notify_all();
        };
    };
    jobs::JobRun run(pieces.size(), threads, makeTask, ahead);
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        Slot slot;
        {
            std::unique_lock lock(mutex);
            filled.wait(lock, [&] { return slots[index % ahead].ready; });
            slot = std::move(slots[index % ahead]);
            slots[index % ahead] = Slot();
        }
        run.consumedUpTo(index + 1);
        if (slot.error)
            std::rethrow_exception(slot.error);
        for (std::size_t kind = 0; kind < MarkKindCount; ++kind)
            counts.byKind[kind] += slot.counts.byKind[kind];
        counts.sentences += slot.counts.sentences;
        counts.sentencesAboveTarget += slot.counts.sentencesAboveTarget;
        deliver(slot.payload);
        throwIfStopped(settings.stop);
    }
    run.wait();
    return counts;
}

} // namespace

MarkCounts forEachMark(std::string_view text, ParagraphRule rule, const RepetitionLists& lists,
    const MarkOptions& options, const std::function<void(const Mark&)>& visit, const MarkStreamSettings& settings)
{
    return runMarkPieces<std::vector<Mark>>(
        text, rule, lists, options, settings,
        [](std::uint64_t, std::uint64_t, std::vector<Mark>& marks) { return std::move(marks); },
        [&](std::vector<Mark>& marks) {
            for (const Mark& mark : marks)
                visit(mark);
        });
}

MarkCounts renderMarks(std::string_view text, ParagraphRule rule, const RepetitionLists& lists,
    const MarkOptions& options, const std::function<std::string(const MarkedPiece&)>& render,
    const std::function<void(std::string&)>& deliver, const MarkStreamSettings& settings)
{
    return runMarkPieces<std::string>(
        text, rule, lists, options, settings,
        [&](std::uint64_t from, std::uint64_t to, std::vector<Mark>& marks) {
            return render(MarkedPiece{from, to, marks});
        },
        deliver);
}

} // namespace vorlane
