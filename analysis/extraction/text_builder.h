#pragma once
// The text a reader of an office document, e-book or Markdown file extracts, built up in UTF-8
// under the rules every such reader shares:
// - one line per paragraph; lines are separated by CR LF and the last one has none: breaks are
//   held back until more text follows, so breaks at the very end add nothing;
// - a no-break space (U+00A0) is a space; soft hyphens (U+00AD) and control characters other
//   than the tab are dropped, so no stray CR, LF or NUL ever reaches the text;
// - at most MaxTextBytes bytes: a document that would give more is refused, since a small
//   archive can hold far more text than anyone writes.
// A builder either holds the whole text until finish(), or hands it on as it grows to a
// TextPieceSink, so that the work on a large document's text runs beside its reading.

#include <cstddef>
#include <string>
#include <string_view>

namespace vorlane::extraction {

// Where a builder hands its text on: piece after piece in text order, each cut wherever the
// builder stood (inside a line, between the CR and LF of a line end, inside a character).
class TextPieceSink {
public:
    virtual ~TextPieceSink() = default;
    virtual void take(std::string_view piece) = 0;
};

class TextBuilder {
public:
    static constexpr std::size_t MaxTextBytes = std::size_t{256} << 20;
    // A builder handing its text on does so whenever it holds this much: small enough to stay
    // in the processor's caches for whoever takes it.
    static constexpr std::size_t HandedOnPieceBytes = std::size_t{64} << 10;

    explicit TextBuilder(std::size_t expectedSize = 0);
    // Hands the text on to `pieces` in pieces of about HandedOnPieceBytes, the last one by
    // finish(); `pieces` must outlive the builder.
    explicit TextBuilder(TextPieceSink& pieces);

    // UTF-8 text. Throws DocumentFormatError past MaxTextBytes.
    void append(std::string_view utf8);
    void appendCharacter(char32_t character);
    // UTF-8 text in which every run of white space (space, tab, CR, LF) is one softSpace(), as
    // markup languages lay out their text.
    void appendCollapsingWhiteSpace(std::string_view utf8);
    void tab();
    // A space that is written only when more text follows on the same line and none is there
    // yet: collapses white space and drops it at the start and end of a line.
    void softSpace();
    // A new line, also after an empty one (a paragraph mark, a manual line break).
    void lineBreak();
    // A new line unless the current line is still empty (a block that starts or ends).
    void endLine();
    // True when the current line has text.
    bool lineHasText() const { return m_lineHasText; }

    // The finished text (empty when it was handed on: its last piece goes now); the object is
    // spent afterwards.
    std::string finish();

private:
    void beforeText();
    void appendFiltered(std::string_view utf8);
    void handOnWhenFull();

    std::string m_text;
    TextPieceSink* m_pieces = nullptr;
    std::size_t m_handedOn = 0; // bytes handed on before m_text
    std::size_t m_pendingBreaks = 0;
    bool m_pendingSpace = false;
    bool m_lineHasText = false;
};

} // namespace vorlane::extraction
