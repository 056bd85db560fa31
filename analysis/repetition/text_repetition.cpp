#include "text_repetition.h"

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

bool isBlankLine(std::string_view line)
{
    return line.find_first_not_of(" \t\r\v\f") == std::string_view::npos;
}

// Where the piece from `from` ends, at about PieceSize bytes: just after a line feed that ends
// a paragraph whatever comes around it (any line feed when every line is a paragraph, else
// the one that ends a blank line), so that the pieces segment as the whole text does.
std::size_t pieceEnd(std::string_view text, std::size_t from, bool lineBreaksAreSentences)
{
    if (text.size() - from <= PieceSize)
        return text.size();
    for (std::size_t pos = from + PieceSize;;) {
        const void* found = std::memchr(text.data() + pos, '\n', text.size() - pos);
        if (found == nullptr)
            return text.size();
        const auto lineFeed = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        if (lineBreaksAreSentences)
            return lineFeed + 1;
        const std::size_t lineStart = text.rfind('\n', lineFeed - 1);
        if (lineStart != std::string_view::npos && isBlankLine(text.substr(lineStart + 1, lineFeed - lineStart - 1)))
            return lineFeed + 1;
        pos = lineFeed + 1;
    }
}

} // namespace

RepetitionLists textRepetition(std::string_view workingText, bool lineBreaksAreSentences, const TextLanguage& language)
{
    const auto segment = [workingText, lineBreaksAreSentences, &language](std::size_t from, std::size_t to) {
        return standardText(workingText.substr(from, to - from), lineBreaksAreSentences, language);
    };
    struct Piece {
        std::size_t start;
        std::future<StandardText> model;
    };
    // The next pieces are segmented on threads of their own while this one counts, in order.
    std::deque<Piece> ahead;
    std::size_t from = 0;
    const auto segmentNext = [&] {
        if (from >= workingText.size())
            return;
        const std::size_t to = pieceEnd(workingText, from, lineBreaksAreSentences);
        ahead.push_back({from, std::async(std::launch::async, segment, from, to)});
        from = to;
    };
    RepetitionCounter counter(language.code);
    for (unsigned i = 0; i < PiecesAhead; ++i)
        segmentNext();
    while (!ahead.empty()) {
        Piece piece = std::move(ahead.front());
        ahead.pop_front();
        const StandardText model = piece.model.get();
        segmentNext();
        counter.addText(model, piece.start);
    }
    return counter.finish();
}

} // namespace vorlane
