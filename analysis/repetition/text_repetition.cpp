#include "text_repetition.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <future>

#include "analysis/repetition/repetition_counter.h"
#include "analysis/standard/standard_text.h"

namespace vorlane {

namespace {

constexpr std::size_t PieceSize = std::size_t(1) << 20;
// Pieces segmented at a time ahead of the counting: segmenting costs about twice what counting
// does, so two keep the counting busy.
constexpr unsigned PiecesAhead = 2;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Whether the line that the line feed at `lineFeed` ends is blank (white space only), and a
// line feed stands before it. Looks back only as far as the first character that is not blank.
bool endsBlankLine(std::string_view text, std::size_t lineFeed)
{
    for (std::size_t pos = lineFeed; pos > 0; --pos) {
        if (text[pos - 1] == '\n')
            return true;
        if (!isBlank(text[pos - 1]))
            return false;
    }
    return false;
}

struct PieceEnd {
    std::size_t end;
    bool forced; // no paragraph ends early enough: cut at MaxRepetitionPiece
};

// Where the piece from `from` ends, at about PieceSize bytes: just after a line feed that ends
// a paragraph whatever comes around it (any line feed when every line is a paragraph, else
// the one that ends a blank line), so that the pieces segment as the whole text does; when
// none comes before MaxRepetitionPiece, there, at the start of a character.
PieceEnd pieceEnd(std::string_view text, std::size_t from, bool lineBreaksAreSentences)
{
    if (text.size() - from <= PieceSize)
        return {text.size(), false};
    const std::size_t limit = text.size() - from <= MaxRepetitionPiece ? text.size() : from + MaxRepetitionPiece;
    for (std::size_t pos = from + PieceSize; pos < limit;) {
        const void* found = std::memchr(text.data() + pos, '\n', limit - pos);
        if (found == nullptr)
            break;
        const auto lineFeed = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        if (lineBreaksAreSentences || endsBlankLine(text, lineFeed))
            return {lineFeed + 1, false};
        pos = lineFeed + 1;
    }
    if (limit == text.size())
        return {text.size(), false};
    std::size_t cut = limit;
    while (cut > from + PieceSize && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return {cut, true};
}

} // namespace

RepetitionLists textRepetition(
    std::string_view workingText, bool lineBreaksAreSentences, std::uint64_t memoryBudget, const StopFlag* stop)
{
    const auto segment = [workingText, lineBreaksAreSentences, stop](std::size_t from, std::size_t to) {
        return standardText(workingText.substr(from, to - from), lineBreaksAreSentences, stop);
    };
    struct Piece {
        std::size_t start;
        std::size_t end;
        bool forced;
        std::future<StandardText> model;
    };
    // The next pieces are segmented on threads of their own while this one counts, in order.
    std::deque<Piece> ahead;
    std::size_t from = 0;
    // After a forced cut the next piece starts where the cut piece's last sentence starts,
    // which is known once that piece is segmented.
    bool waiting = false;
    const auto segmentAhead = [&] {
        while (!waiting && from < workingText.size() && ahead.size() < PiecesAhead) {
            const PieceEnd end = pieceEnd(workingText, from, lineBreaksAreSentences);
            ahead.push_back({from, end.end, end.forced, std::async(std::launch::async, segment, from, end.end)});
            from = end.end;
            waiting = end.forced;
        }
    };
    RepetitionCounter counter(memoryBudget);
    segmentAhead();
    while (!ahead.empty() && !counter.full()) {
        Piece piece = std::move(ahead.front());
        ahead.pop_front();
        StandardText model = piece.model.get();
        if (piece.forced) {
            if (model.sentences.size() >= 2) {
                from = piece.start + static_cast<std::size_t>(model.sentences.back().start);
                model.sentences.pop_back();
            } else {
                from = piece.end; // one sentence longer than the piece: cut where the piece ends
            }
            waiting = false;
        }
        segmentAhead();
        counter.addText(model, piece.start, stop);
    }
    return counter.finish();
}

RepetitionLists textRepetition(std::string_view workingText, bool lineBreaksAreSentences, const StopFlag* stop)
{
    return textRepetition(workingText, lineBreaksAreSentences, repetitionMemoryBudget(workingText.size()), stop);
}

} // namespace vorlane
