/*
 * Turns the XML parser's events for a content part into plain text. The first start event must be
 * an accepted root. After that, a start event opens a skipped subtree, deepens one, or reaches
 * startTextElement if it is in the text namespace, and character data is kept only inside an open
 * paragraph or heading. Two depth counters carry this state between events, so start and end
 * events must come in matched pairs.
 */
#include "odt_content.h"

#include <cstdlib>

#include "analysis/extraction/document_format_error.h"

namespace vorlane::odt {

using extraction::DocumentFormatError;

namespace {

constexpr std::string_view TextNamespace = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr std::string_view OfficeNamespace = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view SvgNamespace = "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0";

bool isSkippedTextElement(std::string_view local)
{
    return local == "note" || local == "tracked-changes" || local == "number" || local == "hidden-text"
        || local == "hidden-paragraph" || local == "deletion";
}

// A local name counts only together with its namespace: title is skipped in the svg namespace but
// shown in the text namespace.
bool isSkipped(xml::Name name)
{
    if (name.uri == TextNamespace)
        return isSkippedTextElement(name.local);
    if (name.uri == OfficeNamespace)
        return name.local == "annotation" || name.local == "automatic-styles" || name.local == "font-face-decls"
            || name.local == "scripts" || name.local == "forms";
    if (name.uri == SvgNamespace)
        return name.local == "title" || name.local == "desc";
    return false;
}

} // namespace

ContentHandler::ContentHandler(extraction::TextBuilder& text) : m_text(text) {}

void ContentHandler::startElement(xml::Name name, const char** attributes)
{
    if (!m_rootChecked) {
        m_rootChecked = true;
        if (name.uri != OfficeNamespace || (name.local != "document-content" && name.local != "document"))
            throw DocumentFormatError("content.xml is not an OpenDocument content part");
    }
    // Counting nested elements finds the matching end tag without a stack: a note holding one
    // paragraph goes 1, 2, 1, 0, and the paragraph depth stays as it was before the note.
    if (m_skipDepth > 0) {
        ++m_skipDepth;
        return;
    }
    if (isSkipped(name)) {
        m_skipDepth = 1;
        return;
    }
    if (name.uri == TextNamespace)
        startTextElement(name.local, attributes);
}

void ContentHandler::startTextElement(std::string_view local, const char** attributes)
{
    if (local == "p" || local == "h") {
        m_text.endLine(); // a paragraph of a frame inside a paragraph with text before it
        ++m_paragraphDepth;
    } else if (m_paragraphDepth == 0) {
        return;
    } else if (local == "s") {
        unsigned long count = 1;
        if (const char* c = xml::attributeValue(attributes, TextNamespace, "c")) {
            char* end = nullptr;
            // A value of "5" gives 5 spaces, "abc" has no digits and gives 1, "5000" is cut to
            // 1000, and "0" adds none.
            count = std::strtoul(c, &end, 10);
            if (end == c || count > MaxSpaces)
                count = end == c ? 1 : MaxSpaces;
        }
        for (unsigned long i = 0; i < count; ++i)
            m_text.append(" ");
    } else if (local == "tab") {
        m_text.tab();
    } else if (local == "line-break") {
        m_text.lineBreak();
    }
}

void ContentHandler::endElement(xml::Name name)
{
    if (m_skipDepth > 0) {
        --m_skipDepth;
        return;
    }
    // The depth is unsigned, so it must not be lowered from 0.
    if (name.uri == TextNamespace && (name.local == "p" || name.local == "h") && m_paragraphDepth > 0) {
        --m_paragraphDepth;
        m_text.lineBreak();
    }
}

void ContentHandler::characters(std::string_view text)
{
    if (m_skipDepth > 0 || m_paragraphDepth == 0)
        return;
    m_text.appendCollapsingWhiteSpace(text);
}

std::string contentPartText(std::string_view xml)
{
    return xml::documentText<ContentHandler>(xml, "content.xml");
}

} // namespace vorlane::odt
