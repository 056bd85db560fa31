/*
 * Turns the XML events of one XHTML chapter into calls on a TextBuilder. Two depth counters steer
 * the events: while m_skipDepth is above 0 nothing reaches the text, and while m_preDepth is above
 * 0 character data keeps its spaces and line breaks. Elements only tell the builder where lines
 * and cells end; the builder decides when those breaks are written.
 */
#include "epub_chapter.h"

#include <array>

#include "analysis/entities/html_entities.h"

namespace vorlane::epub {

namespace {

constexpr auto BlockElements = std::to_array<std::string_view>({
    "address",
    "article",
    "aside",
    "blockquote",
    "caption",
    "dd",
    "div",
    "dl",
    "dt",
    "figcaption",
    "figure",
    "footer",
    "h1",
    "h2",
    "h3",
    "h4",
    "h5",
    "h6",
    "header",
    "hr",
    "li",
    "main",
    "nav",
    "ol",
    "p",
    "pre",
    "section",
    "table",
    "tr",
    "ul",
});

bool isBlock(std::string_view local)
{
    for (const std::string_view block : BlockElements) {
        if (block == local)
            return true;
    }
    return false;
}

bool isDropped(std::string_view local)
{
    return local == "head" || local == "script" || local == "style";
}

} // namespace

ChapterHandler::ChapterHandler(extraction::TextBuilder& text) : m_text(text) {}

void ChapterHandler::startElement(xml::Name name, const char** /*attributes*/)
{
    // Elements nested in a dropped one count too, so the end events bring the depth back to 0 just
    // when the outermost closes: head, title, /title, /head runs 1, 2, 1, 0.
    if (m_skipDepth > 0 || isDropped(name.local)) {
        ++m_skipDepth;
        return;
    }
    if (isBlock(name.local)) {
        m_text.endLine();
        if (name.local == "pre")
            ++m_preDepth;
    } else if (name.local == "br") {
        m_text.lineBreak();
    } else if ((name.local == "td" || name.local == "th") && m_text.lineHasText()) {
        // Asking for text on the line first keeps a tab away from the start of a row: cells "a"
        // and "b" give "a", tab, "b".
        m_text.tab();
    }
}

void ChapterHandler::endElement(xml::Name name)
{
    if (m_skipDepth > 0) {
        --m_skipDepth;
        return;
    }
    if (isBlock(name.local)) {
        m_text.endLine();
        if (name.local == "pre" && m_preDepth > 0)
            --m_preDepth;
    }
}

void ChapterHandler::characters(std::string_view text)
{
    if (m_skipDepth > 0)
        return;
    if (m_preDepth > 0)
        preformatted(text);
    else
        m_text.appendCollapsingWhiteSpace(text);
}

void ChapterHandler::preformatted(std::string_view text)
{
    // expat has already turned CR LF and CR into LF.
    std::size_t pos = 0;
    // The builder drops a raw line feed as a control character, so each one has to become a
    // lineBreak(). For "a\n\nb" the middle piece is empty and adds nothing, but both breaks count
    // and the blank line stays.
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', pos)) {
        m_text.append(text.substr(pos, end - pos));
        m_text.lineBreak();
        pos = end + 1;
    }
    m_text.append(text.substr(pos));
}

void ChapterHandler::undeclaredEntity(std::string_view name)
{
    if (m_skipDepth > 0)
        return;
    if (const char32_t character = entities::htmlEntityCharacter(name))
        m_text.appendCharacter(character);
}

std::string chapterText(std::string_view xhtml)
{
    return xml::documentText<ChapterHandler>(xhtml, "chapter");
}

} // namespace vorlane::epub
