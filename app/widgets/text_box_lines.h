#pragma once
// A document's bytes as the program's plain-text boxes hold them (the occurrences window, the
// sentence view, the repetition view), and where a stretch of the bytes lies in that text.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vorlane::app {

// Above this many lines the text box gets its lines gathered into fewer paragraphs.
inline constexpr qsizetype MaxTextBoxParagraphs = 20'000;
// Least length, in characters, of a gathered paragraph (the last one may be shorter).
inline constexpr qsizetype MinGatheredParagraph = 2'000;

// `bytes` decoded for display (UTF-8, other bytes as Windows-1252) with every CR LF pair, lone
// CR and lone LF made one "\n". A text of more than MaxTextBoxParagraphs lines is gathered:
// a "\n" stays only where the paragraph before it holds at least MinGatheredParagraph
// characters, every other line break becomes U+2028 (line separator). The text box shows,
// copies and returns a line separator as a line break, but every paragraph costs it time and
// memory of its own: half a million one-word lines take seconds, a few thousand paragraphs
// holding them take milliseconds. Each line break stays one character either way, so
// positions in the result are positions in the text box.
QString textBoxLines(std::string_view bytes);

// A stretch of the text box's text, in its UTF-16 units.
struct ShownRange {
    qsizetype start = 0;
    qsizetype length = 0;
};

// Tells, for byte offsets of `bytes` asked for in rising order, their position in
// textBoxLines(bytes): a valid UTF-8 sequence shows as one UTF-16 unit (two past U+FFFF), any
// other byte as one Windows-1252 character, a CR LF pair as one line break. An offset past the
// end of `bytes` is taken as its end. One walk over the bytes serves every offset.
class ShownPositions {
public:
    explicit ShownPositions(std::string_view bytes) : m_bytes(bytes) {}

    // `offset` must not be below the one asked for before.
    qsizetype at(std::uint64_t offset);

private:
    std::string_view m_bytes;
    std::size_t m_offset = 0;
    qsizetype m_position = 0;
};

} // namespace vorlane::app
