#pragma once
// The text a reader of an office document, e-book or Markdown file extracts, built up in UTF-8
// under the rules every such reader shares:
// - one line per paragraph; lines are separated by CR LF and the last one has none: breaks are
//   held back until more text follows, so breaks at the very end add nothing;
// - a no-break space (U+00A0) is a space; soft hyphens (U+00AD) and control characters other
//   than the tab are dropped, so no stray CR, LF or NUL ever reaches the text;
// - at most MaxTextBytes bytes: a document that would give more is refused, since a small
//   archive can hold far more text than anyone writes.

#include <cstddef>
#include <string>
#include <string_view>

namespace vorlane::extraction {

class TextBuilder {
public:
    static constexpr std::size_t MaxTextBytes = std::size_t{256} << 20;

    explicit TextBuilder(std::size_t expectedSize = 0);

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

    // The finished text; the object is spent afterwards.
    std::string finish();

private:
    void beforeText();
    void appendFiltered(std::string_view utf8);

    std::string m_text;
    std::size_t m_pendingBreaks = 0;
    bool m_pendingSpace = false;
    bool m_lineHasText = false;
};

} // namespace vorlane::extraction
