#pragma once
// The text of an OpenDocument text's content part (content.xml of an .odt package).
//
// What is shown:
// - every paragraph and heading (text:p, text:h) is a line, in list items, table cells and
//   frames too; a paragraph inside a frame inside a paragraph is a line of its own;
// - spans and other inline elements nest and show their text; white space in the markup
//   collapses to one space and none starts a line, as the format prescribes; text:s gives its
//   count of spaces (text:c, 1 when absent, at most MaxSpaces), text:tab a tab and
//   text:line-break a new line;
// - not shown: notes (text:note), annotations, text kept for tracked changes (the deleted text
//   lives in text:tracked-changes), list labels (text:number), hidden text, and the titles and
//   descriptions of drawings.

#include <string>
#include <string_view>

#include "analysis/extraction/text_builder.h"
#include "analysis/xml/xml_stream.h"

namespace vorlane::odt {

class ContentHandler : public xml::Handler {
public:
    // A text:s asks for any number of spaces; more than this many are not prose.
    static constexpr unsigned long MaxSpaces = 1000;

    explicit ContentHandler(extraction::TextBuilder& text);

    void startElement(xml::Name name, const char** attributes) override;
    void endElement(xml::Name name) override;
    void characters(std::string_view text) override;

private:
    void startTextElement(std::string_view local, const char** attributes);

    extraction::TextBuilder& m_text;
    std::size_t m_skipDepth = 0;      // > 0: inside an element whose content is not shown
    std::size_t m_paragraphDepth = 0; // open text:p and text:h
    bool m_rootChecked = false;
};

// The text of a content part given whole, as the .odt reader extracts it.
// Throws DocumentFormatError when the XML is not well formed or not such a part.
std::string contentPartText(std::string_view xml);

} // namespace vorlane::odt
