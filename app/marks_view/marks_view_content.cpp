/*
 * Turns a working text and its marks, which are placed by byte, into positions in the text box's
 * text, and answers the window's questions about a position there. marksViewContent() builds
 * everything once; the lookups below it only read the result. placeMarks() leaves each kind's list
 * in rising start order with the length of its longest mark, and the binary searches depend on
 * both.
 */
#include "marks_view_content.h"

#include <algorithm>
#include <numeric>

#include "analysis/findings/mark_summary.h"

namespace vorlane::app {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Where each mark starts and ends in the shown text. The marks start in rising order, so their
// starts take one walk over the bytes; their ends are taken in rising order in a second walk.
void placeMarks(MarksViewContent& content)
{
    // The shown text can be shorter than the working text, since the last CR LF is dropped, so
    // starts and ends are both cut to its size.
    const qsizetype textSize = content.text.size();
    const std::vector<Mark>& marks = content.marks;
    std::vector<qsizetype> starts(marks.size());
    std::vector<qsizetype> ends(marks.size());
    ShownPositions startPositions(content.workingText);
    for (std::size_t i = 0; i < marks.size(); ++i)
        starts[i] = std::min(startPositions.at(marks[i].start), textSize);
    // Ends need not rise with starts: a sentence over 0-50 holds a word over 10-14, so its end
    // comes first in the list but last in the text. Sorting indexes by end lets the second walk go
    // forward only.
    std::vector<std::uint32_t> byEnd(marks.size());
    std::iota(byEnd.begin(), byEnd.end(), 0u);
    std::sort(byEnd.begin(), byEnd.end(), [&marks](std::uint32_t a, std::uint32_t b) {
        return marks[a].start + marks[a].length < marks[b].start + marks[b].length;
    });
    ShownPositions endPositions(content.workingText);
    for (const std::uint32_t i : byEnd)
        ends[i] = std::min(endPositions.at(marks[i].start + marks[i].length), textSize);

    for (std::size_t i = 0; i < marks.size(); ++i) {
        // A mark that covers nothing in the shown text, such as one on the dropped line break
        // alone, gets no entry here but stays in content.marks. That is why each entry carries its
        // own index i.
        if (ends[i] <= starts[i])
            continue;
        ShownKind& kind = content.kinds[static_cast<std::size_t>(marks[i].kind)];
        kind.marks.push_back({starts[i], ends[i] - starts[i], static_cast<std::uint32_t>(i)});
        kind.longest = std::max(kind.longest, ends[i] - starts[i]);
    }
}

// The first mark of `kind` that may cover `position`: none before it does.
std::vector<ShownMark>::const_iterator firstReaching(const ShownKind& kind, qsizetype position)
{
    // With a longest mark of 50 and position 120, a mark starting at 70 or before ends by 120, and
    // ends are exclusive, so the search returns the first that starts at 71 or later.
    return std::partition_point(kind.marks.begin(), kind.marks.end(),
        [&kind, position](const ShownMark& mark) { return mark.start + kind.longest <= position; });
}

template <typename Visit>
void forEachMarkAt(const MarksViewContent& content, const ShownKinds& shown, qsizetype position, const Visit& visit)
{
    for (std::size_t k = 0; k < MarkKindCount; ++k) {
        if (!shown[k])
            continue;
        const ShownKind& kind = content.kinds[k];
        // Marks shorter than the longest may end before the position, so each candidate's own end
        // is still tested.
        for (auto mark = firstReaching(kind, position); mark != kind.marks.end() && mark->start <= position; ++mark) {
            if (position < mark->start + mark->length)
                visit(static_cast<MarkKind>(k), *mark);
        }
    }
}

} // namespace

MarksViewContent marksViewContent(std::string workingText, const StandardText* model, const MarkOptions& options)
{
    MarksViewContent content;
    content.workingText = std::move(workingText);
    content.options = options;
    // The text box leaves out the line break that ends the last line, as the other views do;
    // the marks are made on the whole text their model was made on.
    std::string_view shown = content.workingText;
    // Only one line break goes: a text ending in two keeps the first.
    if (shown.ends_with("\r\n"))
        shown.remove_suffix(2);
    content.text = textBoxLines(shown);
    if (model != nullptr) {
        MarkedText marked = markedText(content.workingText, *model, options);
        content.marks = std::move(marked.marks);
        content.counts = marked.counts;
    }
    // Needs the counts set above; without a model they keep their default values.
    content.summary = fromUtf8(markSummaryText(content.counts, options));
    // Comes last because it reads the text, the working text and the marks.
    placeMarks(content);
    return content;
}

std::optional<ShownMark> markAt(const MarksViewContent& content, const ShownKinds& shown, qsizetype position)
{
    std::optional<ShownMark> found;
    forEachMarkAt(content, shown, position, [&found](MarkKind, const ShownMark& mark) {
        // On equal lengths the first one visited stays: the lower MarkKind, then the earlier
        // start.
        if (!found || mark.length < found->length)
            found = mark;
    });
    return found;
}

std::vector<MarkKind> kindsAt(
    const MarksViewContent& content, const ShownKinds& shown, qsizetype position, MarkKind except)
{
    std::vector<MarkKind> kinds;
    // Marks of one kind may overlap here, so a kind already listed is not added twice. The result
    // follows MarkKind order.
    forEachMarkAt(content, shown, position, [&](MarkKind kind, const ShownMark&) {
        if (kind != except && std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
            kinds.push_back(kind);
    });
    return kinds;
}

std::optional<ShownMark> steppedMark(const MarksViewContent& content, MarkKind kind, qsizetype from, bool forward)
{
    const std::vector<ShownMark>& marks = content.of(kind).marks;
    if (marks.empty())
        return std::nullopt;
    if (forward) {
        // With starts 10, 40 and 90, going forward from 40 gives 90 and from 90 wraps to 10; going
        // back from 40 gives 10 and from 10 wraps to 90. A kind's only mark can return itself.
        const auto next = std::upper_bound(
            marks.begin(), marks.end(), from, [](qsizetype at, const ShownMark& mark) { return at < mark.start; });
        return next != marks.end() ? *next : marks.front();
    }
    const auto next = std::lower_bound(
        marks.begin(), marks.end(), from, [](const ShownMark& mark, qsizetype at) { return mark.start < at; });
    return next != marks.begin() ? *(next - 1) : marks.back();
}

QString markLine(const MarksViewContent& content, const ShownMark& shown)
{
    constexpr qsizetype MaxWords = 60;
    const Mark& mark = content.marks[shown.mark];
    QString words = content.text.mid(shown.start, std::min(shown.length, MaxWords));
    for (QChar& c : words) {
        if (c == u'\n' || c == QChar::LineSeparator || c == u'\t')
            c = u' ';
    }
    if (shown.length > MaxWords)
        words += QStringLiteral("...");
    // The two-argument arg() fills both places in one pass, so a "%2" within the marked words is
    // left as it is.
    QString line = QStringLiteral("\u201C%1\u201D \u2014 %2").arg(words, fromUtf8(mark.reason));
    // "(leave out)" is an instruction, not words to write.
    if (!mark.suggestion.empty() && mark.suggestion.front() == '(')
        line += QStringLiteral(". Try: %1").arg(fromUtf8(mark.suggestion));
    else if (!mark.suggestion.empty())
        line += QStringLiteral(". Try: \u201C%1\u201D").arg(fromUtf8(mark.suggestion));
    return line + QLatin1Char('.');
}

} // namespace vorlane::app
