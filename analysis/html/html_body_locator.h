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

// Finds the body of a document's text, letter case ignored in the tags:
// - it begins after the first '>' at or after the first "<body"; without a "<body", after the
//   first '>' at or after the first "</head" (followed by '>', '/' or a blank, so that
//   "</header" does not count); without either, at the start of the text. A tag
//   without a '>' after it also leaves the body beginning at the start;
// - it ends before the first "</body", or at the end of the text when there is none (browsers
//   take the end tag, which HTML makes optional, as given).
// The text ends at the first NUL. Positions are the file's: joining lines with CR LF adds no
// '<' or '>' and cuts no tag, so between two of them the text holds exactly the joined form of
// what the file holds, and the locator finds the same body in the file as in its joined text.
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
    // Where the NUL that ended the text lies, once one has.
    std::optional<std::uint64_t> endingNul() const { return m_ended ? std::optional(m_length) : std::nullopt; }

private:
    // A start or end tag and the first '>' at or after it.
    struct Tag {
        std::optional<std::uint64_t> at;
        std::optional<std::uint64_t> closedAt;
    };

    void searchTags(std::string_view region, std::uint64_t regionStart, std::size_t startsBefore);
    static void searchGreaterThan(Tag& tag, std::size_t tagLength, std::string_view piece, std::uint64_t pieceStart);
    void keepTail(std::string_view piece);

    std::uint64_t m_length = 0; // characters of the text so far
    bool m_ended = false;       // a NUL has ended the text
    Tag m_bodyStart;
    Tag m_headEnd;
    std::optional<std::uint64_t> m_bodyEndTag;
    // The last few characters so far, where a tag cut by the end of a piece may begin.
    std::string m_tail;
};

} // namespace vorlane
