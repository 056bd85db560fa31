/*
 * Decides whether a text's paragraphs are its single lines or the blocks between blank lines. A
 * sample from the start of the text is split at line feeds, and each line is reduced to a few
 * facts about its width, its end and its first letter. The decision then rests on those facts
 * alone, taken from pairs of neighbouring non-blank lines. Too few such pairs, or lines too
 * narrow, settle it early as EveryLine. Nothing is kept between calls, so the same text and rule
 * give the same answer.
 */
#include "paragraph_shape.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace vorlane {

namespace {

// The thresholds of the rule in the header.
constexpr double WrappedWidthShare = 0.65;
constexpr double WidthPercentile = 0.9;
constexpr std::size_t MinimumWrapWidth = 40;
constexpr double WrappedLineShare = 0.5;
constexpr double CapitalStartShare = 0.6;
constexpr std::size_t MinimumInnerLines = 2;

// The defaults describe a blank line, which shapeOf() returns untouched.
struct LineShape {
    bool blank = true;
    std::size_t width = 0; // characters, white space at both ends left out
    bool endsSentence = false;
    bool startsCapital = false; // its first letter is a capital
};

// The carriage return matters because lines are cut at the line feed only, so a CR LF text leaves
// one at each line's end.
bool isBlank(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\f' || byte == '\v';
}

// The character a byte that is not UTF-8 stands for, as Windows-1252 reads it, where the rule
// cares: the ellipsis and the closing quote marks.
UChar32 windows1252(unsigned char byte)
{
    switch (byte) {
    case 0x85:
        return 0x2026;
    case 0x92:
        return 0x2019;
    case 0x94:
        return 0x201D;
    default:
        return byte;
    }
}

// Closing quote marks and brackets, which may follow a sentence's end.
bool isClosing(UChar32 c)
{
    switch (c) {
    case '"':
    case '\'':
    case ')':
    case ']':
    case '*':
    case '_':
    case 0x00BB: // »
    case 0x2019: // ’
    case 0x201D: // ”
        return true;
    default:
        return false;
    }
}

bool isSentenceEnd(UChar32 c)
{
    return c == '.' || c == '!' || c == '?' || c == 0x2026 || c == 0x3002 || c == 0xFF01 || c == 0xFF1F;
}

LineShape shapeOf(std::string_view line)
{
    std::size_t from = 0;
    std::size_t to = line.size();
    while (from < to && isBlank(line[from]))
        ++from;
    while (to > from && isBlank(line[to - 1]))
        --to;
    LineShape shape;
    if (from == to)
        return shape;
    shape.blank = false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(line.data());
    const auto end = static_cast<std::int32_t>(to);
    auto at = static_cast<std::int32_t>(from);
    UChar32 last = 0;
    bool letterSeen = false;
    while (at < end) {
        const std::int32_t start = at;
        UChar32 c = 0;
        U8_NEXT(bytes, at, end, c);
        // U8_NEXT gives a negative value for ill-formed bytes and may have stepped over several of
        // them; going back to `start + 1` makes each such byte count as one character.
        if (c < 0) {
            c = windows1252(bytes[start]);
            at = start + 1;
        }
        ++shape.width;
        // Closing marks don't replace `last`, so a line ending in `done.")` still has the full
        // stop as its last character. A line of closing marks only leaves it 0, which is no
        // sentence end.
        if (!isClosing(c))
            last = c;
        // Digits, quotes and dashes before the first letter are passed over, so `"The` starts with
        // a capital; a line without letters does not.
        if (!letterSeen && u_isalpha(c)) {
            letterSeen = true;
            shape.startsCapital = u_isupper(c) || u_istitle(c);
        }
    }
    shape.endsSentence = isSentenceEnd(last);
    return shape;
}

// The sample: the text's first DetectionSampleBytes, cut back to a line end where it has one.
std::string_view sampleOf(std::string_view text)
{
    if (text.size() <= DetectionSampleBytes)
        return text;
    const std::string_view sample = text.substr(0, DetectionSampleBytes);
    const std::size_t lineEnd = sample.rfind('\n');
    // Dropping the cut-off last line keeps a false short width out of the statistics. A sample
    // without a line feed is one long line and stays whole.
    return lineEnd == std::string_view::npos ? sample : sample.substr(0, lineEnd + 1);
}

} // namespace

ParagraphRule detectedParagraphRule(std::string_view text)
{
    std::vector<LineShape> lines;
    const std::string_view sample = sampleOf(text);
    for (std::size_t start = 0; start < sample.size();) {
        std::size_t lineFeed = sample.find('\n', start);
        if (lineFeed == std::string_view::npos)
            lineFeed = sample.size();
        lines.push_back(shapeOf(sample.substr(start, lineFeed - start)));
        // Steps past the line feed, so a text ending in one gets no extra blank line after it.
        start = lineFeed + 1;
    }

    // The lines inside blocks, each with the line after it.
    std::vector<std::size_t> inner;
    // Writing `i + 1 < size` rather than `i < size - 1` keeps an empty text from wrapping the
    // unsigned size around.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].blank && !lines[i + 1].blank)
            inner.push_back(i);
    }
    if (inner.size() < MinimumInnerLines)
        return ParagraphRule::EveryLine;

    std::vector<std::size_t> widths;
    widths.reserve(inner.size());
    for (const std::size_t i : inner)
        widths.push_back(lines[i].width);
    // The position is rounded down: 11 widths give index 9, the tenth smallest, and 2 widths give
    // index 0, the shorter one. The early return above ensures there is an element to point at.
    const auto percentile
        = widths.begin() + static_cast<std::ptrdiff_t>(WidthPercentile * static_cast<double>(widths.size() - 1));
    // This reorders `widths`, which no longer matches `inner` afterwards; the loop below therefore
    // reads widths from `lines`.
    std::nth_element(widths.begin(), percentile, widths.end());
    const std::size_t wrapWidth = *percentile;
    if (wrapWidth < MinimumWrapWidth)
        return ParagraphRule::EveryLine;

    std::size_t wrapped = 0;
    std::size_t capitalsAfter = 0;
    for (const std::size_t i : inner) {
        // With a wrap width of 70 the limit is 45.5, so a line of 46 characters can count as
        // wrapped and one of 45 cannot.
        if (lines[i].endsSentence
            || static_cast<double>(lines[i].width) < WrappedWidthShare * static_cast<double>(wrapWidth))
            continue;
        ++wrapped;
        if (lines[i + 1].startsCapital)
            ++capitalsAfter;
    }
    // Of 10 inner lines, 5 wrapped ones are enough. If 3 of those 5 are followed by a capital, 3 <
    // 3 fails and the result is EveryLine; with 2 it is BlankLines.
    const bool mostlyWrapped = static_cast<double>(wrapped) >= WrappedLineShare * static_cast<double>(inner.size());
    const bool goesOnInSmallLetters
        = static_cast<double>(capitalsAfter) < CapitalStartShare * static_cast<double>(wrapped);
    return mostlyWrapped && goesOnInSmallLetters ? ParagraphRule::BlankLines : ParagraphRule::EveryLine;
}

ParagraphRule resolvedParagraphRule(std::string_view text, ParagraphRule rule)
{
    return rule == ParagraphRule::Automatic ? detectedParagraphRule(text) : rule;
}

} // namespace vorlane
