#include "xml_stream.h"

// Debian's expat is built with DTD support; the declarations of its guards need this.
#define XML_DTD
#include <algorithm>
#include <climits>
#include <cstring>

#include <expat.h>

#include "analysis/extraction/document_format_error.h"
#include "analysis/zip/zip_archive.h"

namespace vorlane::xml {

using extraction::DocumentFormatError;

namespace {

constexpr char NamespaceSeparator = '\x01';
// A parse of pieces waits for at least this much: the pieces an archive inflates.
constexpr std::size_t MinParseBytes = std::size_t{64} << 10;

// Both views point into `name` and live no longer than that string. "urn:a\x01p" gives uri "urn:a"
// and local "p"; a plain "p" gives an empty uri.
Name splitName(const char* name)
{
    const std::string_view whole(name);
    const std::size_t separator = whole.find(NamespaceSeparator);
    if (separator == std::string_view::npos)
        return {{}, whole};
    return {whole.substr(0, separator), whole.substr(separator + 1)};
}

} // namespace

StreamParser::StreamParser(Handler& handler, std::string partName)
    : m_handler(handler), m_partName(std::move(partName)), m_parser(XML_ParserCreateNS("UTF-8", NamespaceSeparator))
{
    if (m_parser == nullptr)
        throw std::bad_alloc();
    // The callbacks get this pointer back as `self`, so the object must keep its address; the
    // deleted copy operations see to that.
    XML_SetUserData(m_parser, this);
    XML_SetElementHandler(m_parser, &StreamParser::onStart, &StreamParser::onEnd);
    XML_SetCharacterDataHandler(m_parser, &StreamParser::onCharacters);
    XML_SetSkippedEntityHandler(m_parser, &StreamParser::onSkippedEntity);
    XML_SetParamEntityParsing(m_parser, XML_PARAM_ENTITY_PARSING_NEVER);
    // No external DTD is ever fetched, but with one assumed, entities the document does not
    // declare are skipped (and reported to onSkippedEntity) instead of being errors.
    XML_UseForeignDTD(m_parser, XML_TRUE);
    // Entity expansion may multiply the input at most 100 times, counted from the first 8 MB.
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(m_parser, 100.0f);
    XML_SetBillionLaughsAttackProtectionActivationThreshold(m_parser, 8 * 1024 * 1024);
}

StreamParser::~StreamParser()
{
    XML_ParserFree(m_parser);
}

void StreamParser::fail(const std::string& what) const
{
    throw DocumentFormatError(m_partName + " line " + std::to_string(XML_GetCurrentLineNumber(m_parser)) + ": " + what);
}

void StreamParser::failParse() const
{
    if (m_handlerError)
        std::rethrow_exception(m_handlerError);
    if (m_tooDeep)
        fail("elements nested more than " + std::to_string(MaxDepth) + " deep");
    fail(XML_ErrorString(XML_GetErrorCode(m_parser)));
}

void StreamParser::parse(const char* data, std::size_t size, bool last)
{
    // What was written into the parser's buffer comes first.
    parseRoom();
    while (size > 0 || last) {
        const std::size_t chunk = size < INT_MAX ? size : INT_MAX;
        const bool isLast = last && chunk == size;
        if (XML_Parse(m_parser, data, static_cast<int>(chunk), isLast ? XML_TRUE : XML_FALSE) != XML_STATUS_OK)
            failParse();
        m_parsed += chunk;
        data += chunk;
        size -= chunk;
        if (isLast)
            break;
    }
}

void StreamParser::feed(std::string_view bytes)
{
    if (!bytes.empty())
        parse(bytes.data(), bytes.size(), false);
}

char* StreamParser::buffer(std::size_t size)
{
    if (m_room != nullptr && m_roomFilled + size > m_roomSize)
        parseRoom();
    if (m_room == nullptr) {
        // Room for what the next parse waits for and one piece more, so that it fills up to
        // that before it runs over.
        const std::size_t room = std::max(m_nextParse, MinParseBytes) + size;
        if (room > INT_MAX)
            fail("a piece too large to parse");
        void* got = XML_GetBuffer(m_parser, static_cast<int>(room));
        if (got == nullptr)
            fail(XML_ErrorString(XML_GetErrorCode(m_parser)));
        m_room = static_cast<char*>(got);
        m_roomSize = room;
        m_roomFilled = 0;
    }
    return m_room + m_roomFilled;
}

void StreamParser::parseBuffer(std::size_t size)
{
    m_roomFilled += size;
    if (m_roomFilled >= std::max(m_nextParse, MinParseBytes))
        parseRoom();
}

void StreamParser::parseRoom()
{
    const std::size_t size = m_roomFilled;
    m_room = nullptr;
    m_roomFilled = 0;
    if (size == 0)
        return;
    if (XML_ParseBuffer(m_parser, static_cast<int>(size), XML_FALSE) != XML_STATUS_OK)
        failParse();
    m_parsed += size;
    // expat now stands at the start of the token it could not finish; the next parse scans it
    // again from there, so it waits until at least as many new bytes have come.
    const XML_Index at = XML_GetCurrentByteIndex(m_parser);
    const std::uint64_t unfinished
        = at >= 0 && static_cast<std::uint64_t>(at) <= m_parsed ? m_parsed - static_cast<std::uint64_t>(at) : 0;
    if (unfinished > MaxTokenBytes)
        fail("markup of more than " + std::to_string(MaxTokenBytes >> 20)
            + " MB in one token (a comment, a tag and its attribute values, or a processing instruction)");
    // Past half the limit, the next parse comes once the token would pass it: one more scan of
    // it at most, and a token past the limit is seen as soon as it is.
    m_nextParse = static_cast<std::size_t>(std::min(unfinished, MaxTokenBytes + 1 - unfinished));
}

void StreamParser::finish()
{
    parse(nullptr, 0, true);
}

template <typename Call>
void StreamParser::guarded(Call&& call)
{
    // expat may still deliver a few callbacks after XML_StopParser. Dropping them keeps the first
    // exception and spares a handler that has already failed.
    if (m_tooDeep || m_handlerError)
        return;
    try {
        call();
    } catch (...) {
        m_handlerError = std::current_exception();
        XML_StopParser(m_parser, XML_FALSE);
    }
}

void StreamParser::onStart(void* self, const char* name, const char** attributes)
{
    auto& parser = *static_cast<StreamParser*>(self);
    if (parser.m_tooDeep || parser.m_handlerError)
        return;
    // Counted before the handler hears of the element: the 4096th open element is still passed on,
    // the 4097th stops the parser.
    if (++parser.m_depth > MaxDepth) {
        parser.m_tooDeep = true;
        XML_StopParser(parser.m_parser, XML_FALSE);
        return;
    }
    parser.guarded([&] { parser.m_handler.startElement(splitName(name), attributes); });
}

void StreamParser::onEnd(void* self, const char* name)
{
    auto& parser = *static_cast<StreamParser*>(self);
    --parser.m_depth;
    parser.guarded([&] { parser.m_handler.endElement(splitName(name)); });
}

void StreamParser::onCharacters(void* self, const char* text, int length)
{
    auto& parser = *static_cast<StreamParser*>(self);
    parser.guarded([&] { parser.m_handler.characters(std::string_view(text, static_cast<std::size_t>(length))); });
}

void StreamParser::onSkippedEntity(void* self, const char* name, int isParameterEntity)
{
    auto& parser = *static_cast<StreamParser*>(self);
    // Handlers hear of general entities only, by bare name: "nbsp" for &nbsp;.
    if (isParameterEntity == 0)
        parser.guarded([&] { parser.m_handler.undeclaredEntity(name); });
}

const char* attributeValue(const char** attributes, std::string_view uri, std::string_view local)
{
    // Steps over name and value pairs. An attribute without a prefix has no namespace even where a
    // default one is declared, so it is found with an empty `uri`.
    for (; attributes[0] != nullptr; attributes += 2) {
        const Name name = splitName(attributes[0]);
        if (name.local == local && name.uri == uri)
            return attributes[1];
    }
    return nullptr;
}

void parsePart(Handler& handler, zip::ZipArchive& archive, const std::string& partName)
{
    struct Sink : zip::PartSink {
        StreamParser parser;
        Sink(Handler& handler, const std::string& name) : parser(handler, name) {}
        char* buffer(std::size_t size) override { return parser.buffer(size); }
        void filled(std::size_t size) override { parser.parseBuffer(size); }
    } sink(handler, partName);
    archive.read(partName, sink);
    // Only after read() has returned are all pieces parsed, so the check for completeness belongs
    // here.
    sink.parser.finish();
}

void parseDocument(Handler& handler, std::string_view bytes, const std::string& partName)
{
    StreamParser parser(handler, partName);
    parser.feed(bytes);
    parser.finish();
}

} // namespace vorlane::xml
