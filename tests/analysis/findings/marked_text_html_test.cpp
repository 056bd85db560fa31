// The marked text as HTML, parsed back: the text as it was (escaped, Windows-1252 shown as its
// characters), every mark's words with its class and title, spans that nest; and the file
// saved private and whole.

#include "analysis/findings/marked_text_html.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "analysis/file_error.h"
#include "analysis/standard/standard_text.h"
#include "tests/support/scratch_folder.h"

namespace vorlane {
namespace {

// What the text part of the page says.
struct ParsedText {
    std::string text;                 // the characters shown, entities decoded
    std::map<int, std::string> words; // by data-mark: the characters of all its spans
    std::map<int, std::string> classes;
    std::map<int, std::string> titles;
    std::map<int, int> spans; // by data-mark: how many spans it took
};

// Returns the value as it stands in the tag, entities still encoded, or an empty string when the
// tag has no such attribute. The space searched for before the name keeps "title" from matching
// inside a longer name such as "data-title".
std::string attribute(const std::string& tag, const std::string& name)
{
    const std::size_t at = tag.find(" " + name + "=\"");
    if (at == std::string::npos)
        return {};
    // The 3 stands for the space, the "=" and the opening quote. In <span class="mark"> the match
    // is at 5, so the value starts at 5 + 5 + 3 = 13.
    const std::size_t from = at + name.size() + 3;
    return tag.substr(from, tag.find('"', from) - from);
}

// Decodes once, from left to right, and never looks again at what it has written: "&amp;lt;" gives
// "&lt;", not "<". So text escaped twice, or not at all where it holds an "&", does not come back
// as the original.
std::string decodeEntities(const std::string& text)
{
    std::string decoded;
    for (std::size_t pos = 0; pos < text.size();) {
        if (text[pos] != '&') {
            decoded += text[pos++];
            continue;
        }
        // Without a ";" the entity is the rest of the text or empty. Neither is in the table, so
        // the throw comes before end + 1 could wrap to 0 and start the loop over.
        const std::size_t end = text.find(';', pos);
        const std::string entity = text.substr(pos, end - pos + 1);
        const std::map<std::string, std::string> known
            = {{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}};
        const auto found = known.find(entity);
        if (found == known.end())
            throw std::runtime_error("unknown entity " + entity);
        decoded += found->second;
        pos = end + 1;
    }
    return decoded;
}

// Reads the spans of the <div class="text"> element; fails the test on any other tag or on
// spans that do not nest.
ParsedText parseText(const std::string& html)
{
    ParsedText parsed;
    const std::string opening = "<div class=\"text\">";
    std::size_t pos = html.find(opening);
    if (pos == std::string::npos)
        throw std::runtime_error("no text element");
    pos += opening.size();
    // The marks whose spans are open, innermost last. Characters belong to every one of them, not
    // just to the innermost.
    std::vector<int> open;
    std::string run;
    // Gives the gathered characters to the text and to each open mark. In <span 0>ab<span
    // 1>c</span>d</span> mark 0 gets "abcd" and mark 1 gets "c". An empty run still makes an entry
    // in words, so a span without characters is counted too.
    const auto flush = [&] {
        const std::string characters = decodeEntities(run);
        parsed.text += characters;
        for (const int mark : open)
            parsed.words[mark] += characters;
        run.clear();
    };
    for (;;) {
        if (pos >= html.size())
            throw std::runtime_error("the text element does not end");
        if (html[pos] != '<') {
            run += html[pos++];
            continue;
        }
        // Must come before the tag changes the open marks, or the characters before a span would
        // count as its words and those before a closing tag would be lost to it.
        flush();
        const std::size_t end = html.find('>', pos);
        const std::string tag = html.substr(pos, end - pos + 1);
        pos = end + 1;
        // The only way out without an exception. What follows the element is not read.
        if (tag == "</div>")
            break;
        if (tag == "</span>") {
            if (open.empty())
                throw std::runtime_error("a span closed that was not open");
            // A closing tag carries no number, so it can only end the span opened last.
            open.pop_back();
        } else if (tag.rfind("<span ", 0) == 0) {
            // A span without a number fails here, as std::stoi throws on an empty string. A mark
            // split into several spans repeats its number: its words add up, while class and title
            // are those of its latest span.
            const int mark = std::stoi(attribute(tag, "data-mark"));
            parsed.classes[mark] = attribute(tag, "class");
            parsed.titles[mark] = decodeEntities(attribute(tag, "title"));
            ++parsed.spans[mark];
            open.push_back(mark);
        } else {
            throw std::runtime_error("a tag in the text: " + tag);
        }
    }
    if (!open.empty())
        throw std::runtime_error("spans left open");
    return parsed;
}

// The same options go to the marking and to the page, so the summary and legend speak of the
// language and target the marks were made with.
std::string pageOf(const std::string& text, const MarkOptions& options = {}, std::string_view name = "notes.txt")
{
    return markedTextHtml(text, markedText(text, standardText(text, ParagraphRule::EveryLine), options), name, options);
}

TEST(MarkedTextHtml, MarksAreSpansWithTheirReasonsAsTitles)
{
    const std::string text = "The report was quickly written in order to save time.";
    const MarkedText marks = markedText(text, standardText(text, ParagraphRule::EveryLine), MarkOptions{});
    const ParsedText parsed = parseText(markedTextHtml(text, marks, "notes.txt", {}));
    EXPECT_EQ(text, parsed.text);
    // The data-mark numbers are indexes into marks.marks. Equal sizes show that no mark was
    // dropped, and the at() calls below fail the test if a number is missing.
    ASSERT_EQ(marks.marks.size(), parsed.words.size());
    for (std::size_t i = 0; i < marks.marks.size(); ++i) {
        const Mark& mark = marks.marks[i];
        const int number = static_cast<int>(i);
        EXPECT_EQ(text.substr(mark.start, mark.length), parsed.words.at(number));
        EXPECT_EQ("mark mark-" + std::string(markKindKey(mark.kind)), parsed.classes.at(number));
        // The reason has to open the title but need not be all of it, since a suggestion may
        // follow, as in the wordy mark below.
        EXPECT_EQ(0u, parsed.titles.at(number).find(mark.reason));
    }
    const auto wordy = std::find_if(
        marks.marks.begin(), marks.marks.end(), [](const Mark& mark) { return mark.kind == MarkKind::Wordy; });
    ASSERT_NE(marks.marks.end(), wordy);
    EXPECT_EQ("Wordy: \xE2\x80\x9Cto\xE2\x80\x9D says the same \xE2\x80\x94 try: to",
        parsed.titles.at(static_cast<int>(wordy - marks.marks.begin())));
}

TEST(MarkedTextHtml, TheDocumentsTextIsTextNeverMarkUp)
{
    const std::string text = "<script>alert('x')</script> & \"quoted\" <b>bold</b>\r\nNext line.";
    const std::string page = pageOf(text, {}, "<b>odd & name</b>.txt");
    // Searched in the whole page, not just its text part, so neither the document nor its name
    // brings in a tag.
    EXPECT_EQ(std::string::npos, page.find("<script"));
    EXPECT_EQ(std::string::npos, page.find("<b>"));
    EXPECT_NE(std::string::npos, page.find("<title>Marked text: &lt;b&gt;odd &amp; name&lt;/b&gt;.txt</title>"));
    EXPECT_NE(std::string::npos, page.find("content=\"default-src 'none'; style-src 'unsafe-inline'\""));
    // The CR LF of the source comes back as a single line feed.
    EXPECT_EQ("<script>alert('x')</script> & \"quoted\" <b>bold</b>\nNext line.", parseText(page).text);
}

TEST(MarkedTextHtml, BytesThatAreNotUtf8ShowAsWindows1252)
{
    // é and the curly quotes in Windows-1252, a valid UTF-8 é, an unassigned byte, control
    // characters, a C1 code in UTF-8 and a lone CR.
    const std::string text = "caf\xE9 \x93quoted\x94 caf\xC3\xA9 \x81\x01\x7F\xC2\x85 end\rnext";
    // The valid pair C3 A9 stays one é instead of being read as two Windows-1252 characters. The
    // bytes 81, 01 and 7F and the pair C2 85 give one replacement character each, four in all.
    EXPECT_EQ("caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D caf\xC3\xA9 \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD "
              "end\nnext",
        parseText(pageOf(text)).text);
}

TEST(MarkedTextHtml, AMarkThatCrossesAnothersEndIsSplitAndNests)
{
    // Twenty different letters, so the words of a mark show its exact range: offset 0 is "a" and
    // offset 19 is "t".
    const std::string text = "abcdefghijklmnopqrst";
    MarkedText marks;
    marks.marks.push_back({MarkKind::Repeated, 0, 10, "first", "", SentenceBand::Easy, false});
    // Covers 5 to 15 while the first mark ends at 10. HTML elements cannot overlap, so this one is
    // closed at 10 and opened again.
    marks.marks.push_back({MarkKind::Wordy, 5, 10, "second", "", SentenceBand::Easy, false});
    marks.marks.push_back({MarkKind::Echo, 6, 2, "inner", "", SentenceBand::Easy, false});
    // Claims 19 to 24 in a text of 20 bytes. The span is cut at the end of the text and keeps only
    // "t".
    marks.marks.push_back({MarkKind::Echo, 19, 5, "past the end", "", SentenceBand::Easy, false});
    const ParsedText parsed = parseText(markedTextHtml(text, marks, "x", {}));
    EXPECT_EQ(text, parsed.text);
    EXPECT_EQ("abcdefghij", parsed.words.at(0));
    EXPECT_EQ("fghijklmno", parsed.words.at(1));
    // One span holds "fghij" inside the first mark, the other "klmno" after it.
    EXPECT_EQ(2, parsed.spans.at(1));
    EXPECT_EQ("gh", parsed.words.at(2));
    EXPECT_EQ("t", parsed.words.at(3));
}

TEST(MarkedTextHtml, SummaryLegendAndBandsAtTheTop)
{
    const std::string text = "The committee considered the proposal carefully before the vote.";
    MarkOptions options;
    options.target = GradeTarget{5, 6};
    const std::string page = pageOf(text, options);
    EXPECT_NE(std::string::npos, page.find("<p class=\"summary\">"));
    EXPECT_NE(std::string::npos, page.find("1 of 1 sentence above your target of 5 to 6."));
    EXPECT_NE(std::string::npos, page.find("<html lang=\"en\">"));
    const ParsedText parsed = parseText(page);
    // The band mark is number 0 because it starts with the sentence and is longer than the other
    // marks there. Grade 11.5 lies from 9 up to 12, which is the light band.
    EXPECT_EQ("mark mark-band band-light", parsed.classes.at(0));
    EXPECT_EQ("Fairly hard sentence: grade 11.5, above your target of 5 to 6", parsed.titles.at(0));
    const auto legendEntries = [](const std::string& html) {
        const std::size_t from = html.find("<ul class=\"legend\">");
        const std::size_t to = html.find("</ul>", from);
        std::size_t count = 0;
        // Also ends when no further item is found: npos is the largest value, so it is never below
        // the end of the list.
        for (std::size_t at = html.find("<li>", from); at < to; at = html.find("<li>", at + 1))
            ++count;
        return count;
    };
    // One entry for each kind of mark. German loses the four kinds made for English alone
    // (passive, adverb, qualifier and wordy phrase), which leaves 4.
    EXPECT_EQ(8u, legendEntries(page));
    MarkOptions german;
    german.language = "de";
    const std::string germanPage = pageOf(text, german);
    EXPECT_EQ(4u, legendEntries(germanPage));
    EXPECT_NE(std::string::npos, germanPage.find("<html lang=\"de\">"));
}

TEST(MarkedTextHtml, SavedPrivateAndWhole)
{
    vorlane::testing::ScratchFolder folder;
    const std::string path = folder.write("marked.html", "an older export");
    // With no mask the file gets exactly the mode the writer asks for. Under a usual mask such as
    // 077 even a file created with 0666 would come out as 0600 and the check would prove nothing.
    const mode_t umaskBefore = ::umask(0);
    writeMarkedTextHtml(path, "<p>new</p>");
    ::umask(umaskBefore);
    EXPECT_EQ("<p>new</p>", folder.read("marked.html"));
    struct stat info {};
    ASSERT_EQ(0, ::stat(path.c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777u);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    // The folder held one file before and the export replaces it, so a second entry could only be
    // a leftover of the writing.
    EXPECT_EQ(1u, files) << "no temporary file is left";

    const std::string missing = folder.path() + "no-such-folder/marked.html";
    try {
        writeMarkedTextHtml(missing, "x");
        FAIL() << "no error";
    } catch (const FileError& error) {
        // The message names the path the caller gave, not that of a temporary file.
        EXPECT_EQ("Cannot create file " + missing, std::string(error.what()));
    }
}

} // namespace
} // namespace vorlane
