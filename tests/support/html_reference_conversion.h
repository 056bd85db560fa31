/*
 * Turns HTML into plain text in one pass over the source. Each round takes a piece of one or more
 * characters at pos, works out its emission, appends that only while inTag is false, then moves on
 * by the length of the piece. Line breaks and runs of blanks are judged by the previous source
 * character, not by what was written to the output. Text after a tag that never closes is
 * therefore lost, unless a later tag closes.
 */
#pragma once
// The HTML conversion as written down, step by step, for the tests and the fuzzer.

#include <string>
#include <utility>
#include <vector>

namespace vorlane::testing {

// The conversion as written down: pad with 30 spaces, step through pieces, emit while
// outside a tag, trim. Slow and plain, to compare the real converter against.
inline std::string referenceConversion(std::string text)
{
    if (text.empty())
        return text;
    static const std::vector<std::pair<std::string, std::string>> entities = {
        {"&#145;", "'"}, {"&#146;", "'"}, {"&quot;", "\""}, {"&#34;", "\""}, {"&ldquo;", "\""},
        {"&rdquo;", "\""}, {"&bdquo;", "\""}, {"&lsquo;", "\""}, {"&rsquo;", "\""}, {"&sbquo;", "\""},
        {"&#8216;", "\""}, {"&#8217;", "\""}, {"&#8218;", "\""}, {"&#8220;", "\""}, {"&#8221;", "\""},
        {"&#8222;", "\""}, {"&#147;", "\""}, {"&#148;", "\""}, {"&amp;", "&"}, {"&lt;", "<"},
        {"&lang;", "<"}, {"&#9001;", "<"}, {"&gt;", ">"}, {"&rang;", ">"}, {"&#9002;", ">"},
        {"&nbsp;", " "}, {"&#151;", " - "}, {"&#150;", " - "}, {"&minus;", " - "}, {"&#8722;", " - "},
        {"&lowast;", "*"}, {"&#8727;", "*"}, {"&trade;", "TM"}, {"&#8482;", "TM"}, {"&copy;", "(c)"},
        {"&#169;", "(c)"}, {"&reg;", "(R)"}, {"&#174;", "(R)"}, {"&tilde;", "~"}, {"&#732;", "~"},
        {"&#8230;", "..."}, {"&#133;", "..."}, {"&#8364;", ", "},
    };
    const auto lower = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return s;
    };
    text += std::string(30, ' ');
    std::string out;
    bool inTag = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        const char prev = pos > 0 ? text[pos - 1] : '\0';
        std::string piece(1, c);
        std::string emission(1, c);
        if (c == '\n')
            emission.clear();
        if (c == '\r' && (prev == '\r' || prev == '\n' || prev == '>'))
            emission.clear();
        if (c == '\r' && !(prev == '\r' || prev == '\n' || prev == '>'))
            emission = " ";
        // Eight characters are just enough for "</table>", the longest tag that yields a break.
        // "<br/>" matches none of the tags and vanishes without a break; a tag with no '>' in
        // reach has its first eight characters skipped and stays open.
        if (c == '<') {
            inTag = true;
            const std::string look = text.substr(pos, 8);
            const std::size_t close = look.find('>');
            if (close != std::string::npos) {
                piece = look.substr(0, close + 1);
                const std::string tag = lower(piece);
                if (tag == "</tr>" || tag == "<br>" || tag == "</table>") {
                    emission = "\r\n";
                    inTag = false;
                } else if (tag == "<p>") {
                    emission = "\r\n\r\n";
                    inTag = false;
                }
            } else {
                piece = look;
            }
        }
        // Blanks collapse by source neighbour: "a\r\n b" gives "a b", the '\r' supplying the one
        // space.
        if (c == ' ' && (prev == ' ' || prev == '\r' || prev == '\n'))
            emission.clear();
        if (c == '&' && !inTag) {
            const std::string look = text.substr(pos, 12);
            const std::size_t semicolon = look.find(';');
            if (semicolon != std::string::npos) {
                // The whole entity is consumed at once, so its result is not decoded again:
                // "&amp;lt;" gives "&lt;". An unknown entity is kept as written, and a '&' without
                // a near semicolon stands for itself.
                piece = look.substr(0, semicolon + 1);
                emission = piece;
                for (const auto& [from, to] : entities) {
                    if (lower(piece) == from)
                        emission = to;
                }
                // A hyphen right after this entity is swallowed, so "a&#151;-b" gives "a - b".
                if (lower(piece) == "&#151;" && pos + 6 < text.size() && text[pos + 6] == '-')
                    piece += '-';
            }
        }
        if (!inTag)
            out += emission;
        pos += piece.size();
        // Tested after the emission is appended, so the closing '>' itself stays out of the
        // output.
        if (inTag && text[pos - 1] == '>')
            inTag = false;
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\r' || out.back() == '\n'))
        out.pop_back();
    return out;
}

} // namespace vorlane::testing
