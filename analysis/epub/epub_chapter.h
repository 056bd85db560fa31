#pragma once
// The text of one chapter of an e-book: an XHTML document read as XML.
// - Block elements (p, h1-h6, li, div, blockquote, pre, tr, and the other blocks of HTML such
//   as section, table, dt, dd) start and end lines; br starts a new line; table cells of a row
//   are separated by tabs.
// - White space collapses to one space as a browser lays it out; inside pre it is kept and
//   its line breaks are lines.
// - head, script and style (and everything in them) are dropped.
// - Entities are resolved: XML's own, numeric ones, and HTML's named ones (&nbsp;, &mdash;...)
//   that a chapter uses without declaring them.

#include <string>
#include <string_view>

#include "analysis/extraction/text_builder.h"
#include "analysis/xml/xml_stream.h"

namespace vorlane::epub {

class ChapterHandler : public xml::Handler {
public:
    explicit ChapterHandler(extraction::TextBuilder& text);

    void startElement(xml::Name name, const char** attributes) override;
    void endElement(xml::Name name) override;
    void characters(std::string_view text) override;
    void undeclaredEntity(std::string_view name) override;

private:
    void preformatted(std::string_view text);

    extraction::TextBuilder& m_text;
    std::size_t m_skipDepth = 0; // > 0: inside head, script or style
    std::size_t m_preDepth = 0;  // open pre elements
};

// The text of a chapter given whole, as the .epub reader extracts it.
// Throws DocumentFormatError when the XML is not well formed.
std::string chapterText(std::string_view xhtml);

} // namespace vorlane::epub
