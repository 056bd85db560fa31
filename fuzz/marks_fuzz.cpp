// libFuzzer harness for the marks and their HTML: any bytes in, read as the standard text model
// reads them. The first byte picks the paragraph rule (bit 0), whether the text is English
// (bit 1) and the size of the pieces the text is marked in (the other bits: 16 to 1,024 bytes).
//
// Checked: every mark lies inside the text with a length, in document order; a band spans a
// sentence of the model and every other mark starts at a word's start and ends at a word's end;
// the English-only kinds appear for English alone; the counts add up; the marks made piece by
// piece on two threads equal those of the whole model; the HTML's text part holds only the
// spans it makes, nested, and shows exactly the text (valid UTF-8, no control character but
// tab and line feed).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/display_text.h"
#include "analysis/findings/marked_text_html.h"
#include "analysis/findings/marks.h"
#include "analysis/repetition/repetition_counter.h"

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool isValidUtf8(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = vorlane::validUtf8Length(text, pos);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

// The text part of the page, tags checked and taken out, entities decoded.
std::string shownText(const std::string& html)
{
    const std::string opening = "<div class=\"text\">";
    std::size_t pos = html.find(opening);
    check(pos != std::string::npos);
    pos += opening.size();
    std::string text;
    int depth = 0;
    for (;;) {
        check(pos < html.size());
        const char c = html[pos];
        if (c == '<') {
            const std::size_t end = html.find('>', pos);
            check(end != std::string::npos);
            const std::string_view tag(html.data() + pos, end - pos + 1);
            pos = end + 1;
            if (tag == "</div>")
                break;
            if (tag == "</span>") {
                check(depth > 0);
                --depth;
            } else {
                check(tag.starts_with("<span class=\"mark mark-"));
                ++depth;
            }
        } else if (c == '&') {
            const std::size_t end = html.find(';', pos);
            check(end != std::string::npos);
            const std::string_view entity(html.data() + pos, end - pos + 1);
            pos = end + 1;
            if (entity == "&amp;")
                text += '&';
            else if (entity == "&lt;")
                text += '<';
            else if (entity == "&gt;")
                text += '>';
            else if (entity == "&quot;")
                text += '"';
            else if (entity == "&#39;")
                text += '\'';
            else
                check(false);
        } else {
            check(c != '>' && c != '"');
            text += c;
            ++pos;
        }
    }
    check(depth == 0);
    return text;
}

// What the page should show for `text`: its display form, CR LF and lone CRs as line feeds,
// control characters but tab and line feed, and the C1 codes, as U+FFFD.
std::string expectedText(std::string_view text)
{
    std::string crless;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (text[pos] == '\r')
            crless += (pos + 1 < text.size() && text[pos + 1] == '\n') ? "" : "\n";
        else
            crless += text[pos];
    }
    const std::string shown = vorlane::displayUtf8(crless);
    std::string expected;
    for (std::size_t pos = 0; pos < shown.size();) {
        const std::size_t length = vorlane::validUtf8Length(shown, pos);
        const auto byte = static_cast<unsigned char>(shown[pos]);
        const bool control = (byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7F
            || (length == 2 && byte == 0xC2 && static_cast<unsigned char>(shown[pos + 1]) < 0xA0);
        if (control)
            expected += "\xEF\xBF\xBD";
        else
            expected.append(shown, pos, length);
        pos += length;
    }
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const vorlane::ParagraphRule rule
        = (data[0] & 1) != 0 ? vorlane::ParagraphRule::EveryLine : vorlane::ParagraphRule::BlankLines;
    vorlane::MarkOptions options;
    options.language = (data[0] & 2) != 0 ? "en" : "de";
    options.target = vorlane::GradeTarget{3, 5};
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const vorlane::StandardText model = vorlane::standardText(text, rule);
    const vorlane::RepetitionLists lists = vorlane::repetitionLists(model);
    const vorlane::MarkedText marked = vorlane::markedText(text, model, lists, options);

    const auto wordStarts = [&](std::uint64_t offset) {
        return std::any_of(model.words.begin(), model.words.end(), [&](const auto& w) { return w.start == offset; });
    };
    const auto wordEnds = [&](std::uint64_t offset) {
        return std::any_of(
            model.words.begin(), model.words.end(), [&](const auto& w) { return w.start + w.length == offset; });
    };
    vorlane::MarkCounts counts;
    for (std::size_t i = 0; i < marked.marks.size(); ++i) {
        const vorlane::Mark& mark = marked.marks[i];
        check(mark.length > 0 && mark.start + mark.length <= text.size());
        check(!mark.reason.empty() && isValidUtf8(mark.reason) && isValidUtf8(mark.suggestion));
        check(i == 0 || !(mark.start < marked.marks[i - 1].start));
        check(options.language == "en" || !vorlane::markKindRow(mark.kind).englishOnly);
        if (mark.kind == vorlane::MarkKind::Band) {
            check(std::any_of(model.sentences.begin(), model.sentences.end(),
                [&](const auto& s) { return s.start == mark.start && s.length == mark.length; }));
        } else {
            check(wordStarts(mark.start) && wordEnds(mark.start + mark.length));
        }
        counts.add(mark);
    }
    counts.sentences = model.sentences.size();
    check(counts == marked.counts);

    vorlane::MarkStreamSettings settings;
    settings.threads = 2;
    settings.pieceSize = 16u << ((data[0] >> 2) % 7);
    std::vector<vorlane::Mark> streamed;
    const vorlane::MarkCounts streamedCounts = vorlane::forEachMark(
        text, rule, lists, options, [&](const vorlane::Mark& mark) { streamed.push_back(mark); }, settings);
    check(streamedCounts == marked.counts);
    check(streamed == marked.marks);

    const std::string html = vorlane::markedTextHtml(text, marked, "fuzz.txt", options);
    const std::string shown = shownText(html);
    check(isValidUtf8(shown));
    check(shown == expectedText(text));
    return 0;
}
