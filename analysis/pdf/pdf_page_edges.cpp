/*
 * Marks which lines of each page are running heads, feet or page numbers. pageFurniture first
 * collects the outer lines of all pages, with a key from runningKey and a number from
 * pageNumberValue, and counts the keys of the lines further in. It then decides over the whole
 * document which keys repeat and which number offset prevails. Only after that does it mark lines,
 * walking from each edge inwards, so the verdict on one page depends on the others.
 */
#include "pdf_page_edges.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace vorlane::pdf {

namespace {

constexpr std::size_t EdgeLines = 2;
constexpr double SameHeight = 4.0; // points
constexpr std::size_t RunningPages = 3;
// Furniture stands apart from the text: the gap to the next line inwards is at least this share
// of its height (lines of a paragraph stand closer).
constexpr double ApartShare = 0.5;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Reads from right to left and subtracts a digit smaller than the largest one seen so far: "xiv"
// gives 5, then 5 - 1 = 4, then 4 + 10 = 14. The order of the letters is not checked, so "iix"
// gives 8, and a word made of these letters alone, such as "mix", has a value too.
std::optional<long> romanValue(std::string_view token)
{
    if (token.empty() || token.size() > 12)
        return std::nullopt;
    long value = 0;
    int previous = 0;
    for (auto it = token.rbegin(); it != token.rend(); ++it) {
        int digit = 0;
        switch (lower(*it)) {
        case 'i':
            digit = 1;
            break;
        case 'v':
            digit = 5;
            break;
        case 'x':
            digit = 10;
            break;
        case 'l':
            digit = 50;
            break;
        case 'c':
            digit = 100;
            break;
        case 'd':
            digit = 500;
            break;
        case 'm':
            digit = 1000;
            break;
        default:
            return std::nullopt;
        }
        value += digit < previous ? -digit : digit;
        previous = std::max(previous, digit);
    }
    return value > 0 ? std::optional<long>(value) : std::nullopt;
}

// Six digits at most keep the sum far inside a long. Anything longer or with another character is
// tried as a roman number, which fails on digits.
std::optional<long> numberValue(std::string_view token)
{
    if (token.empty() || token.size() > 6)
        return romanValue(token);
    long value = 0;
    for (const char c : token) {
        if (!isDigit(c))
            return romanValue(token);
        value = value * 10 + (c - '0');
    }
    return value;
}

// The line's blank-separated tokens, with dashes around them left out.
std::vector<std::string_view> tokensOf(std::string_view text)
{
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && isBlank(text[pos]))
            ++pos;
        std::size_t end = pos;
        while (end < text.size() && !isBlank(text[end]))
            ++end;
        if (end > pos)
            tokens.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    // Besides the hyphen, the en dash and em dash (in UTF-8) and the upright bar count as dashes.
    // Only those standing alone at either end go; one between two tokens stays.
    const auto isDash = [](std::string_view token) {
        return token == "-" || token == "\xE2\x80\x93" || token == "\xE2\x80\x94" || token == "|";
    };
    while (!tokens.empty() && isDash(tokens.front()))
        tokens.erase(tokens.begin());
    while (!tokens.empty() && isDash(tokens.back()))
        tokens.pop_back();
    return tokens;
}

bool equalsWord(std::string_view token, std::string_view word)
{
    if (token.size() != word.size())
        return false;
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (lower(token[i]) != word[i])
            return false;
    }
    return true;
}

struct EdgeLine {
    std::size_t page = 0; // index into the pages
    std::size_t line = 0;
    bool top = false;
    // The outer edge is compared between pages, so a line's own height does not shift it.
    double height = 0; // its top for a head, its bottom for a foot
    std::string key;
    std::optional<long> number;
    bool apart = true; // set off from the next line inwards
};

} // namespace

// The steps build on each other: "Page 12 of 40" loses "page", then the three tokens left shrink
// to "12". Text with more than one token after that is no page number.
std::optional<long> pageNumberValue(std::string_view text)
{
    std::vector<std::string_view> tokens = tokensOf(text);
    if (!tokens.empty() && (equalsWord(tokens.front(), "page") || equalsWord(tokens.front(), "p.")))
        tokens.erase(tokens.begin());
    // "12 of 40", "12 / 40"
    if (tokens.size() == 3 && (equalsWord(tokens[1], "of") || tokens[1] == "/") && numberValue(tokens[2]))
        tokens.resize(1);
    if (tokens.size() == 1) {
        // "-12-", "12/40"
        std::string_view token = tokens.front();
        while (!token.empty() && token.front() == '-')
            token.remove_prefix(1);
        while (!token.empty() && token.back() == '-')
            token.remove_suffix(1);
        // The part after the slash must be a number too, so "12/40" gives 12, while "12/a" keeps
        // its slash and gives none.
        if (const std::size_t slash = token.find('/');
            slash != std::string_view::npos && numberValue(token.substr(slash + 1)))
            token = token.substr(0, slash);
        return numberValue(token);
    }
    return std::nullopt;
}

// "Chapter 3" gives "chapter", and "Vol.12" gives "vol.#", since a digit inside a token doesn't
// make the token a number. A line of numbers alone has an empty key, which pageFurniture does not
// treat as a running line. Only ASCII letters are made small.
std::string runningKey(std::string_view text)
{
    std::string key;
    for (const std::string_view token : tokensOf(text)) {
        if (numberValue(token))
            continue; // the page number, wherever it stands
        if (!key.empty())
            key.push_back(' ');
        for (std::size_t i = 0; i < token.size(); ++i) {
            if (isDigit(token[i])) {
                if (key.empty() || key.back() != '#')
                    key.push_back('#');
            } else {
                key.push_back(lower(token[i]));
            }
        }
    }
    return key;
}

// The result has the same shape as the input: one flag for each line of each page, in the same
// order.
std::vector<std::vector<bool>> pageFurniture(const std::vector<PageLines>& pages)
{
    std::vector<std::vector<bool>> furniture(pages.size());
    std::vector<EdgeLine> edges;
    // How often each key stands inside the pages, away from their edges.
    std::map<std::string, std::size_t> inside;
    std::size_t pagesWithText = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::vector<PdfLine>& lines = pages[p].lines;
        furniture[p].assign(lines.size(), false);
        if (!lines.empty())
            ++pagesWithText;
        // The top takes its lines first, so on a short page no line is both head and foot: of
        // three lines, the first two are top lines and the third is a bottom line. Of ten lines,
        // 0, 1, 8 and 9 are edge lines.
        const std::size_t tops = std::min(EdgeLines, lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const bool top = i < tops;
            std::string text;
            for (const PdfWord* word : lines[i].words)
                text.append(word->text).push_back(' ');
            if (!top && i + EdgeLines < lines.size()) {
                ++inside[runningKey(text)];
                continue;
            }
            EdgeLine edge{p, i, top, top ? lines[i].top : lines[i].bottom, runningKey(text), pageNumberValue(text)};
            const std::size_t inwards = top ? i + 1 : i - 1;
            // A line with no neighbour inwards, alone on its page, stays apart by default. A head
            // 12 points high needs a gap of 6 points or more.
            if (top ? i + 1 < lines.size() : i > 0) {
                const double gap = top ? lines[inwards].top - lines[i].bottom : lines[i].top - lines[inwards].bottom;
                edge.apart = gap >= ApartShare * lines[i].height();
            }
            edges.push_back(std::move(edge));
        }
    }
    // A document's first page often has no head: all other pages may be enough.
    const std::size_t needed
        = std::max<std::size_t>(2, std::min(RunningPages, pagesWithText > 0 ? pagesWithText - 1 : 0));

    // Running lines: the same key at the same height on enough pages.
    std::map<std::pair<bool, std::string>, std::vector<std::size_t>> alike;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (!edges[i].key.empty())
            alike[{edges[i].top, edges[i].key}].push_back(i);
    }
    // With two or three pages of text two matching pages are needed, from four on three. A single
    // page can never reach the two.
    std::vector<bool> running(edges.size(), false);
    for (const auto& [key, group] : alike) {
        if (group.size() < needed)
            continue;
        // Each line is measured against its whole group, so a key that stands at two heights is
        // judged for each height by itself. The group is in page order, which is why comparing
        // with the last page is enough to count a page once.
        for (const std::size_t i : group) {
            std::size_t onPages = 0;
            std::size_t lastPage = SIZE_MAX;
            for (const std::size_t j : group) {
                if (edges[j].page != lastPage && std::abs(edges[j].height - edges[i].height) <= SameHeight) {
                    ++onPages;
                    lastPage = edges[j].page;
                }
            }
            // A line of the body that happens to repeat at the edge stands inside the pages
            // more often than there.
            const auto within = inside.find(key.second);
            // With a key on 5 pages, 2 places inside still pass (4 < 5), but 3 do not.
            running[i] = onPages >= needed && (within == inside.end() || 2 * within->second < onPages);
        }
    }

    // Page numbers: the offset from the page's own number that most such lines agree on.
    std::map<long, std::size_t> offsets;
    // A "5" printed on the seventh page votes for offset -2. Every numbered edge line has a vote,
    // so a year or a section number may vote as well, but such votes scatter.
    for (const EdgeLine& edge : edges) {
        if (edge.number)
            ++offsets[*edge.number - pages[edge.page].pageNumber];
    }
    long offset = 0;
    std::size_t agreeing = 0;
    for (const auto& [candidate, count] : offsets) {
        // On a tie the offset closer to zero wins.
        if (count > agreeing || (count == agreeing && std::abs(candidate) < std::abs(offset))) {
            offset = candidate;
            agreeing = count;
        }
    }
    if (agreeing < 2)
        offset = 0; // too few to agree on: a page number is the page's own

    // Standing apart is required of both kinds: a repeated key or a fitting number is not enough
    // for a line set close to the text.
    const auto isFurniture = [&](std::size_t i) {
        const EdgeLine& edge = edges[i];
        return edge.apart && (running[i] || (edge.number && *edge.number - pages[edge.page].pageNumber == offset));
    };
    // From each edge inwards, while the lines are furniture.
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const EdgeLine& edge = edges[i];
        if (!edge.top)
            continue;
        if (edge.line > 0 && !furniture[edge.page][edge.line - 1])
            continue;
        furniture[edge.page][edge.line] = isFurniture(i);
    }
    // Edges were added in page and line order, so the loop above meets a page's outermost top line
    // first, and this one has to run backwards to meet the last line first. Either way the flag of
    // the outer neighbour is settled before it is read.
    for (std::size_t i = edges.size(); i-- > 0;) {
        const EdgeLine& edge = edges[i];
        if (edge.top || furniture[edge.page][edge.line])
            continue;
        const std::size_t count = furniture[edge.page].size();
        if (edge.line + 1 < count && !furniture[edge.page][edge.line + 1])
            continue;
        furniture[edge.page][edge.line] = isFurniture(i);
    }
    return furniture;
}

} // namespace vorlane::pdf
