/*
 * Builds a web page from a text and its marks, and saves such a page to disk. markedTextHtml()
 * writes the head, the summary and the legend, then lets appendMarkedText() walk the text once,
 * switching between document bytes and span tags. Those tags carry class names built from the
 * kinds' keys, which the embedded style sheet must match. writeMarkedTextHtml() is separate and
 * takes finished HTML: it fills a temporary file, syncs and closes it, and only then renames it to
 * the requested path.
 */
#include "marked_text_html.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "analysis/display_text.h"
#include "analysis/file_error.h"
#include "analysis/findings/mark_summary.h"

namespace vorlane {

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD"; // U+FFFD

// Picks the sequence length by the size of the code point, then spreads its bits six to a
// continuation byte. U+201C takes the three-byte branch and becomes E2 80 9C.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Text that is UTF-8 already (reasons, names), escaped for an element or an attribute.
void appendEscaped(std::string& out, std::string_view text)
{
    // Going byte by byte is enough for UTF-8, because every byte of a multi-byte character is 0x80
    // or above and cannot equal one of these ASCII characters.
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
}

// Bytes [from, to) of the document's text, shown and escaped.
void appendDocumentText(std::string& out, std::string_view text, std::size_t from, std::size_t to)
{
    for (std::size_t pos = from; pos < to;) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte < 0x80) {
            // The look ahead goes by the whole text, not by `to`. If a mark's edge falls between
            // CR and LF, this call writes nothing for the CR and the next one writes the line
            // feed, so there is still one break.
            if (byte == '\r') {
                // CR LF is one line break, and so is a lone CR.
                if (pos + 1 >= text.size() || text[pos + 1] != '\n')
                    out += '\n';
            } else if (byte == '\n' || byte == '\t') {
                out += static_cast<char>(byte);
            } else if (byte < 0x20 || byte == 0x7F) {
                out += Replacement;
            } else {
                appendEscaped(out, text.substr(pos, 1));
            }
            ++pos;
            continue;
        }
        // Zero means no valid sequence starts here. Just this one byte is then read as
        // Windows-1252, and decoding starts afresh at the next.
        const std::size_t length = validUtf8Length(text, pos);
        if (length == 0) {
            const char32_t c = windows1252Character(byte);
            if (c < 0xA0)
                out += Replacement; // one of the five bytes Windows-1252 leaves unassigned
            else
                appendUtf8(out, c);
            ++pos;
            continue;
        }
        // U+0080 to U+009F are encoded as C2 80 to C2 9F, so the second byte decides; C2 A0, the
        // no-break space, passes through. The length test comes first so that the second byte is
        // known to exist.
        const bool c1 = length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[pos + 1]) < 0xA0;
        if (c1)
            out += Replacement;
        else
            out.append(text.substr(pos, length));
        pos += length;
    }
}

// The grade band wins: a sentence that has a band and is also above the target gets the band's
// class alone.
std::string_view bandClass(const Mark& mark)
{
    switch (mark.band) {
    case SentenceBand::Light:
        return " band-light";
    case SentenceBand::Stronger:
        return " band-stronger";
    case SentenceBand::Strongest:
        return " band-strongest";
    case SentenceBand::Easy:
        break;
    }
    return mark.aboveTarget ? " band-target" : "";
}

// Called again with the same number whenever a mark is reopened, so all its pieces share one
// data-mark. The reason and suggestion are escaped because they sit inside a quoted attribute; the
// key comes from the fixed table.
void appendOpening(std::string& out, const Mark& mark, std::size_t number)
{
    out += "<span class=\"mark mark-";
    out += markKindKey(mark.kind);
    if (mark.kind == MarkKind::Band)
        out += bandClass(mark);
    out += "\" data-mark=\"";
    out += std::to_string(number);
    out += "\" title=\"";
    appendEscaped(out, mark.reason);
    if (!mark.suggestion.empty()) {
        out += " \xE2\x80\x94 try: ";
        appendEscaped(out, mark.suggestion);
    }
    out += "\">";
}

// The mark-KEY selectors repeat the keys of markKinds(), so a renamed key needs its rule renamed
// too. The pre-wrap setting makes the text's own line feeds and runs of spaces show, as no break
// tags are written.
constexpr std::string_view Style = R"(body { font-family: sans-serif; margin: 2em auto; max-width: 48em; padding: 0 1em;
  color: #1a1a1a; background: #ffffff; line-height: 1.5; }
h1 { font-size: 1.3em; }
.summary { font-weight: bold; }
.legend { list-style: none; padding: 0; }
.legend li { margin: 0.3em 0; }
.text { white-space: pre-wrap; font-family: serif; font-size: 1.1em; line-height: 1.9;
  border-top: 1px solid #cccccc; padding-top: 1em; }
.band-light { background: #fff1b8; }
.band-stronger { background: #ffd19a; }
.band-strongest { background: #f6aeae; }
.band-target { background: #dde8f8; }
.mark-long_word { text-decoration: underline dotted #555555; text-underline-offset: 0.15em; }
.mark-passive { border-bottom: 2px solid #1f4e9c; }
.mark-adverb { text-decoration: underline wavy #8a3ab9; text-underline-offset: 0.3em; }
.mark-qualifier { outline: 1px dashed #b35c00; outline-offset: 1px; }
.mark-wordy { outline: 2px solid #2e7d32; outline-offset: 1px; }
.mark-repeated { text-decoration: overline #00796b; }
.mark-echo { box-shadow: inset 0 -0.3em 0 #b9d7f5; }
)";

void appendLegend(std::string& out, const MarkedText& marked, const MarkOptions& options)
{
    out += "<ul class=\"legend\">\n";
    const bool english = isEnglishLanguage(options.language);
    for (const MarkKindRow& row : markKinds()) {
        if (row.englishOnly && !english)
            continue;
        out += "<li>";
        if (row.kind == MarkKind::Band) {
            // These samples use the band classes alone, as a band has several looks, while every
            // other kind shows its single style on its own name.
            out += "<span class=\"band-light\">grade 9</span> <span class=\"band-stronger\">from 12</span> "
                   "<span class=\"band-strongest\">from 16</span>";
            if (options.target) {
                out += " <span class=\"band-target\">above your target of ";
                appendEscaped(out, targetRangeText(*options.target));
                out += "</span>";
            }
        } else {
            out += "<span class=\"mark mark-";
            out += row.key;
            out += "\">";
            appendEscaped(out, row.name);
            out += "</span>";
        }
        out += ' ';
        appendEscaped(out, row.name);
        out += ": ";
        out += std::to_string(marked.counts.of(row.kind));
        out += " \xE2\x80\x94 ";
        appendEscaped(out, row.meaning);
        out += "</li>\n";
    }
    out += "</ul>\n";
}

// The text with the marks as spans. Marks are in document order, so the ones open at any
// place nest by their starts; a mark that ends while one it holds is still open closes that
// one and opens it again after itself.
void appendMarkedText(std::string& out, std::string_view text, const std::vector<Mark>& marks)
{
    // Cutting the end to the text's size means that every open mark has ended once the walk
    // reaches the end of the text.
    const auto endOf = [&](std::size_t number) {
        const Mark& mark = marks[number];
        return static_cast<std::size_t>(std::min<std::uint64_t>(mark.start + mark.length, text.size()));
    };
    std::vector<std::size_t> open; // mark numbers, outermost first
    std::size_t next = 0;
    std::size_t pos = 0;
    // Each round writes text up to the nearest edge, closes what ends there, then opens what
    // starts there. With ten bytes and marks 0 at [0, 6) and 1 at [4, 9), the stops are 0, 4, 6, 9
    // and 10. At 6 both spans close and mark 1 opens again, so it appears as [4, 6) inside mark 0
    // and [6, 9) after it.
    for (;;) {
        // An empty mark or one starting past the text gets no span, so it must not set a stop
        // either.
        while (next < marks.size() && (marks[next].length == 0 || marks[next].start >= text.size()))
            ++next;
        std::size_t stop = text.size();
        // Taking the larger of start and pos keeps the walk from ever stepping backwards.
        if (next < marks.size())
            stop = std::min<std::size_t>(stop, std::max<std::uint64_t>(marks[next].start, pos));
        for (const std::size_t number : open)
            stop = std::min(stop, endOf(number));
        appendDocumentText(out, text, pos, stop);
        pos = stop;
        // Close what ends here, and the ones inside it, which open again after.
        const auto firstEnding
            = std::find_if(open.begin(), open.end(), [&](std::size_t number) { return endOf(number) <= pos; });
        if (firstEnding != open.end()) {
            const auto depth = static_cast<std::size_t>(firstEnding - open.begin());
            // Closing tags carry no name of their mark, so everything from the ending mark inwards
            // has to close before the survivors reopen in their old order.
            for (std::size_t i = open.size(); i > depth; --i)
                out += "</span>";
            std::vector<std::size_t> still;
            for (std::size_t i = depth; i < open.size(); ++i) {
                if (endOf(open[i]) > pos)
                    still.push_back(open[i]);
            }
            open.resize(depth);
            for (const std::size_t number : still) {
                appendOpening(out, marks[number], number);
                open.push_back(number);
            }
        }
        // Marks that start at the same place open in list order, the earlier one outside.
        while (next < marks.size() && marks[next].start <= pos) {
            if (marks[next].length > 0 && endOf(next) > pos) {
                appendOpening(out, marks[next], next);
                open.push_back(next);
            }
            ++next;
        }
        if (pos >= text.size() && open.empty())
            break;
        if (pos >= text.size()) {
            for (std::size_t i = 0; i < open.size(); ++i)
                out += "</span>";
            break;
        }
    }
}

} // namespace

// The marks' offsets count bytes of workingText, so it must be the very text they were made on.
std::string markedTextHtml(
    std::string_view workingText, const MarkedText& marked, std::string_view documentName, const MarkOptions& options)
{
    std::string out;
    out.reserve(workingText.size() + workingText.size() / 2 + 4096);
    const std::string name = displayUtf8(documentName);
    out += "<!DOCTYPE html>\n<html lang=\"";
    // Any English tag, such as "en-GB", is written as plain "en"; other languages go in as given,
    // escaped for the attribute.
    appendEscaped(
        out, isEnglishLanguage(options.language) ? std::string_view("en") : std::string_view(options.language));
    out += "\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">\n"
           "<title>Marked text: ";
    appendEscaped(out, name);
    out += "</title>\n<style>\n";
    // The style sheet goes in unescaped, since browsers do not decode character references inside
    // a style element.
    out += Style;
    out += "</style>\n</head>\n<body>\n<h1>Marked text: ";
    appendEscaped(out, name);
    out += "</h1>\n<p class=\"summary\">";
    appendEscaped(out, markSummaryText(marked.counts, options));
    out += "</p>\n";
    appendLegend(out, marked, options);
    out += "<div class=\"text\">";
    appendMarkedText(out, workingText, marked.marks);
    out += "</div>\n</body>\n</html>\n";
    return out;
}

void writeMarkedTextHtml(const std::string& path, std::string_view html)
{
    // A hidden name beside the file, so that the rename stays within one file system.
    const std::size_t nameStart = path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1;
    // For "out/a.html" this gives "out/.a.html-XXXXXX"; without a slash the temporary file lands
    // in the current directory. The six X must come last, as mkostemp replaces them in place.
    std::string temporary = path.substr(0, nameStart) + "." + path.substr(nameStart) + "-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        throw cannotCreateFile(path);
    // The error arrives as an argument, read before close and unlink can change errno. This always
    // throws, so no caller runs on after it.
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw cannotWriteFile(path, error);
    };
    // It holds the document's text: private, whatever the umask.
    if (::fchmod(fd, 0600) != 0)
        fail(errno);
    // A write may take only part of the data, so the loop carries on from what was accepted and
    // repeats a call that a signal interrupted.
    for (std::size_t done = 0; done < html.size();) {
        const ssize_t written = ::write(fd, html.data() + done, html.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes is reported as a full disk, because going round again could loop
        // forever.
        if (written <= 0)
            fail(written < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(written);
    }
    // Syncing before the rename keeps `path` from naming a file whose data has not reached the
    // disk.
    if (::fsync(fd) != 0)
        fail(errno);
    // A failed close does not go through fail(), which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw cannotWriteFile(path, error);
    }
    // The rename replaces an existing file in one step, so until it succeeds `path` keeps its
    // former content.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        throw cannotCreateFile(path);
    }
}

} // namespace vorlane
