#pragma once
// Where the body of an HTML document lies in its file, found in one pass over its pieces.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorlane {

struct HtmlBodyRange {
    // The document has lines: its file has a first byte and that byte is not NUL.
    bool hasText = false;
    // The body is the file's bytes [begin, end); there is none when end <= begin.
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
};

// Finds what the loader looks for with FindFrom in a document's text: the first "<body", the
// first '>' at or after it (the first '>' of all when there is no "<body"), and the first
// "</body", letter case ignored; the body lies strictly between that '>' and the "</body", or
// runs from the start when there is no such '>'. The text ends at the first NUL. Positions are
// the file's: joining lines with CR LF adds no '<' or '>' and cuts no pattern, so between two
// of them the text holds exactly the joined form of what the file holds.
class HtmlBodyLocator {
public:
    // Takes the file's next piece. Returns false once no later piece can change the result.
    bool add(std::string_view piece);

    HtmlBodyRange body() const;

    // Where the body begins once the "<body" tag and the '>' after it are found: no later
    // piece can change that.
    std::optional<std::uint64_t> bodyStartTagEnd() const;
    // Where the first "</body" begins, once found.
    std::optional<std::uint64_t> bodyEndTag() const { return m_bodyEndTag; }

private:
    void searchTags(std::string_view region, std::uint64_t regionStart, std::size_t startsBefore);
    void searchGreaterThan(std::string_view piece, std::uint64_t pieceStart);
    void keepTail(std::string_view piece);

    std::uint64_t m_length = 0; // characters of the text so far
    bool m_ended = false;       // a NUL has ended the text
    std::optional<std::uint64_t> m_bodyStartTag;
    std::optional<std::uint64_t> m_firstGreaterThan;
    std::optional<std::uint64_t> m_greaterThanAfterBodyStartTag;
    std::optional<std::uint64_t> m_bodyEndTag;
    // The last few characters so far, where a tag cut by the end of a piece may begin.
    std::string m_tail;
};

} // namespace vorlane
