#pragma once
// The text of a WordprocessingML main document part (word/document.xml of a .docx package).
//
// What is shown:
// - every paragraph (w:p) is a line, headings, list items and table cells' paragraphs included,
//   in the order they are written; list numbers and bullets (paragraph properties) are not shown;
// - w:t text; w:tab is a tab; w:br and w:cr start a new line; w:noBreakHyphen is U+2011;
//   w:sym in the Symbol font as the rich-text reader maps that font, other symbol fonts as
//   U+F000 + the byte, like the rich-text reader;
// - text inserted by tracked changes (w:ins) is shown, deleted text (w:del, w:moveFrom) is not;
// - a field shows its result, never its instruction (w:instrText, and everything between a
//   field's begin and its separate mark);
// - hidden text (w:vanish) is not shown;
// - a text box is shown once: of the alternatives a producer writes for one drawing
//   (mc:AlternateContent), the first choice is read and the fallback is not; its paragraphs
//   are lines of their own between the text before and after it;
// - soft hyphens are dropped and no-break spaces become spaces (see TextBuilder).
// Footnotes, endnotes, comments, headers and footers live in other parts and are not read.

#include <string>
#include <string_view>
#include <vector>

#include "analysis/extraction/text_builder.h"
#include "analysis/xml/xml_stream.h"

namespace vorlane::docx {

// Reads the part's XML events into a TextBuilder. Throws DocumentFormatError when the root
// element is not a WordprocessingML document.
class BodyHandler : public xml::Handler {
public:
    explicit BodyHandler(extraction::TextBuilder& text);

    void startElement(xml::Name name, const char** attributes) override;
    void endElement(xml::Name name) override;
    void characters(std::string_view text) override;

private:
    void startWordElement(std::string_view local, const char** attributes);
    void endWordElement(std::string_view local);
    bool showing() const;
    void symbol(const char** attributes);
    void fieldCharacter(const char** attributes);

    extraction::TextBuilder& m_text;
    std::size_t m_skipDepth = 0; // > 0: inside an element whose content is not shown
    bool m_rootChecked = false;
    bool m_inText = false; // inside w:t
    bool m_inRunProperties = false;
    bool m_runHidden = false;
    // Open fields: the count of those still in their instruction (between begin and separate)
    // and, per open field, whether it is. A field never separated keeps its instruction hidden.
    std::vector<bool> m_fields;
    std::size_t m_fieldsInInstruction = 0;
};

// The text of a main document part given whole, as the .docx reader extracts it.
// Throws DocumentFormatError when the XML is not well formed or not such a part.
std::string documentPartText(std::string_view xml);

} // namespace vorlane::docx
