#pragma once
// What the marked-text window shows, worked out from the working text and its standard model
// without a window: the text as the text box holds it, every mark of the text (markedText())
// with where it lies in that text, kind by kind, and the summary line. Nothing here uses a Qt
// object that belongs to a thread: the content is made on a worker thread and shown on the GUI
// thread.

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/findings/marks.h"
#include "analysis/standard/standard_text.h"
#include "app/widgets/text_box_lines.h"

namespace vorlane::app {

// A mark as the window shows it: where it lies in the shown text, and which of the content's
// marks it is.
struct ShownMark {
    qsizetype start = 0;
    qsizetype length = 0;
    std::uint32_t mark = 0; // index into MarksViewContent::marks
};

// The marks of one kind in text order, and the longest of them (none starts further back than
// that from a position it covers).
struct ShownKind {
    std::vector<ShownMark> marks;
    qsizetype longest = 0;
};

struct MarksViewContent {
    QString text;            // as textBoxLines() makes it: one character per line break
    std::string workingText; // the bytes the marks index, for the HTML export
    std::vector<Mark> marks; // in document order
    std::array<ShownKind, MarkKindCount> kinds;
    MarkCounts counts;
    MarkOptions options;
    QString summary; // markSummaryText()

    const ShownKind& of(MarkKind kind) const { return kinds[static_cast<std::size_t>(kind)]; }
};

// The content of `workingText` on its standard model `model` (made on that text), its marks
// made with `options`; the repetition lists are counted here. The text box's text leaves out
// the CR LF that ends the last line. Null `model`: the text alone, without marks.
MarksViewContent marksViewContent(std::string workingText, const StandardText* model, const MarkOptions& options);

// Which kinds are shown, by MarkKind.
using ShownKinds = std::array<bool, MarkKindCount>;

// The shown mark at `position` of the shown text that covers the fewest characters (a word
// before its phrase, a phrase before its sentence), of the kinds `shown` sets; none where no
// shown mark is.
std::optional<ShownMark> markAt(const MarksViewContent& content, const ShownKinds& shown, qsizetype position);

// The names of the other shown kinds that have a mark at `position`, besides `except`.
std::vector<MarkKind> kindsAt(
    const MarksViewContent& content, const ShownKinds& shown, qsizetype position, MarkKind except);

// The mark of `kind` after (`forward`) or before the one that starts at `from`: the first that
// starts past `from`, or the last that starts before it, round from the end to the start; none
// when the kind has no mark.
std::optional<ShownMark> steppedMark(const MarksViewContent& content, MarkKind kind, qsizetype from, bool forward);

// The bottom line for `mark`: "Passive voice: “was taken”. Passive: ... Try: ..." with the
// marked words (on one line, cut past 60 characters), the reason and the suggestion.
QString markLine(const MarksViewContent& content, const ShownMark& mark);

} // namespace vorlane::app
