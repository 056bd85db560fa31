/*
 * Turns the XML events of a word-processing part into lines of text, with a few flags and counters
 * deciding whether content is shown at each point. Element starts set that state or write tabs,
 * breaks and symbols; element ends undo it and close paragraphs; character data is written inside
 * a text element while showing() holds. Skipping is judged before anything else and hides a whole
 * subtree, whereas fields are followed across runs, because their marks are separate elements and
 * do not enclose the result. The root is checked once per handler, so each part needs a handler of
 * its own.
 */
#include "docx_body.h"

#include <cstdlib>
#include <string>

#include "analysis/char_classes.h"
#include "analysis/extraction/document_format_error.h"
#include "analysis/extraction/symbol_font.h"

namespace vorlane::docx {

using extraction::DocumentFormatError;

namespace {

constexpr std::string_view WordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr std::string_view StrictWordNamespace = "http://purl.oclc.org/ooxml/wordprocessingml/main";
constexpr std::string_view CompatibilityNamespace = "http://schemas.openxmlformats.org/markup-compatibility/2006";

// A field nested deeper than this is still counted, but no longer remembered one by one.
constexpr std::size_t MaxRememberedFields = 1024;

bool isWordNamespace(std::string_view uri)
{
    return uri == WordNamespace || uri == StrictWordNamespace;
}

// w:val of an on/off property: absent, "1", "true" and "on" mean on.
bool isOn(const char* value)
{
    if (value == nullptr)
        return true;
    const std::string_view v(value);
    return v != "0" && v != "false" && v != "off";
}

// Elements whose whole content is not text of the document.
bool isSkippedWordElement(std::string_view local)
{
    return local == "pPr" || local == "del" || local == "moveFrom" || local == "sectPr" || local == "tblPr"
        || local == "trPr" || local == "tcPr" || local == "tblGrid";
}

} // namespace

BodyHandler::BodyHandler(extraction::TextBuilder& text) : m_text(text) {}

bool BodyHandler::showing() const
{
    return m_skipDepth == 0 && !m_runHidden && m_fieldsInInstruction == 0;
}

void BodyHandler::startElement(xml::Name name, const char** attributes)
{
    if (!m_rootChecked) {
        m_rootChecked = true;
        if (!isWordNamespace(name.uri) || name.local != "document")
            throw DocumentFormatError("the main part is not a WordprocessingML document");
    }
    if (m_skipDepth > 0) {
        // Nested starts are counted so that the skip ends exactly at the skipped element's own
        // end: del, r, t count 1, 2, 3 and their ends 2, 1, 0. Skipped elements never reach the
        // run, text or field state.
        ++m_skipDepth;
        return;
    }
    if (isWordNamespace(name.uri)) {
        startWordElement(name.local, attributes);
    } else if (name.uri == CompatibilityNamespace && name.local == "Fallback") {
        // Choice is not matched anywhere, so its children are read as ordinary content.
        m_skipDepth = 1;
    }
}

void BodyHandler::endElement(xml::Name name)
{
    if (m_skipDepth > 0) {
        --m_skipDepth;
        return;
    }
    if (isWordNamespace(name.uri))
        endWordElement(name.local);
}

void BodyHandler::startWordElement(std::string_view local, const char** attributes)
{
    // Skipping pPr also keeps its tab stops and the paragraph mark's own rPr from being taken for
    // tabs and run properties.
    if (isSkippedWordElement(local)) {
        m_skipDepth = 1;
    } else if (local == "p") {
        m_text.endLine(); // a text box's paragraph inside a paragraph with text before it
    } else if (local == "r") {
        m_runHidden = false;
    } else if (local == "rPr") {
        m_inRunProperties = true;
    } else if (local == "vanish" && m_inRunProperties) {
        // The attribute is normally present in one namespace at most, and the absent one counts as
        // on, so the one present decides: w:val="0" gives false && true, and the run stays
        // visible.
        m_runHidden = isOn(xml::attributeValue(attributes, WordNamespace, "val"))
            && isOn(xml::attributeValue(attributes, StrictWordNamespace, "val"));
    } else if (local == "t") {
        m_inText = true;
    } else if (local == "fldChar") {
        // Comes before the showing() test, because a field's separate and end marks arrive while
        // its instruction is still hidden and must be able to end that hiding.
        fieldCharacter(attributes);
    } else if (!showing()) {
        return;
    } else if (local == "tab" && !m_inRunProperties) {
        m_text.tab();
    } else if (local == "br" || local == "cr") {
        m_text.lineBreak();
    } else if (local == "noBreakHyphen") {
        m_text.appendCharacter(0x2011);
    } else if (local == "sym") {
        symbol(attributes);
    }
}

void BodyHandler::endWordElement(std::string_view local)
{
    if (local == "p") {
        m_text.lineBreak();
    } else if (local == "t") {
        m_inText = false;
    } else if (local == "rPr") {
        m_inRunProperties = false;
    } else if (local == "r") {
        m_runHidden = false;
    }
}

void BodyHandler::characters(std::string_view text)
{
    if (m_inText && showing())
        m_text.append(text);
}

void BodyHandler::fieldCharacter(const char** attributes)
{
    const char* type = xml::attributeValue(attributes, WordNamespace, "fldCharType");
    if (type == nullptr)
        type = xml::attributeValue(attributes, StrictWordNamespace, "fldCharType");
    if (type == nullptr)
        return;
    const std::string_view kind(type);
    // A field inside another's instruction stays hidden even in its result: begin, begin gives
    // [true, true] and count 2; the inner separate [true, false] and 1; the inner end [true] and
    // 1; the outer separate [false] and 0, and text shows again.
    if (kind == "begin") {
        ++m_fieldsInInstruction;
        if (m_fields.size() < MaxRememberedFields)
            m_fields.push_back(true);
    } else if (kind == "separate") {
        if (!m_fields.empty() && m_fields.back()) {
            m_fields.back() = false;
            --m_fieldsInInstruction;
        }
    } else if (kind == "end") {
        if (!m_fields.empty()) {
            // A field that had no separate mark still holds its share of the count, which has to
            // be given back here or the rest of the document would stay hidden.
            if (m_fields.back())
                --m_fieldsInInstruction;
            m_fields.pop_back();
        }
    }
}

void BodyHandler::symbol(const char** attributes)
{
    const char* font = xml::attributeValue(attributes, WordNamespace, "font");
    const char* code = xml::attributeValue(attributes, WordNamespace, "char");
    if (code == nullptr)
        return;
    char* end = nullptr;
    const unsigned long value = std::strtoul(code, &end, 16);
    // Refuses a value without hex digits, with trailing characters or above 0xFFFF; strtoul's
    // overflow result is ULONG_MAX, so it is refused too.
    if (end == code || *end != '\0' || value > 0xFFFF)
        return;
    // Word writes a symbol font's byte either as it is or moved into U+F000..U+F0FF.
    const bool fontByte = value <= 0xFF || (value >= 0xF000 && value <= 0xF0FF);
    if (font != nullptr && equalIgnoringAsciiCase(font, "symbol") && fontByte) {
        // The mask gives both spellings the same table entry: B7 and F0B7 both look up 0xB7.
        const char32_t character = extraction::symbolFontCharacter(static_cast<unsigned char>(value & 0xFF));
        if (character >= 0x20)
            m_text.appendCharacter(character);
    } else if (value <= 0xFF) {
        // A bare byte is moved up, so 4A gives U+F04A, the same character that the spelling F04A
        // gives through the last branch.
        m_text.appendCharacter(0xF000 + static_cast<char32_t>(value));
    } else {
        m_text.appendCharacter(static_cast<char32_t>(value));
    }
}

std::string documentPartText(std::string_view xml)
{
    return xml::documentText<BodyHandler>(xml, "word/document.xml");
}

} // namespace vorlane::docx
