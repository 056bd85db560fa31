#pragma once
// A streaming XML reader over expat, guarded against hostile markup:
// - expat's protection against entity expansion bombs is on, parameter entities and external
//   entities are never read;
// - elements nest at most MaxDepth deep; expat keeps its open elements on the heap, and so do
//   the handlers here, so a deeper document is refused instead of recursing;
// - the time is linear in the part's size whatever its tokens. expat parses each piece it is
//   handed from the start of the token it left unfinished (before 2.6 it has no deferral of
//   that), so handing it a long comment, tag or processing instruction in pieces of 64 KB
//   would cost the square of the token's length. A piece is therefore parsed only once at
//   least as many new bytes have come as the unfinished token holds: every byte is scanned a
//   bounded number of times, whatever expat's version;
// - markup of more than MaxTokenBytes in one token (a comment, a tag with its attribute
//   values, a processing instruction) is refused, so that expat never holds more than a few
//   times that at once. Text is no token: it is handed over as it comes.
// Errors throw extraction::DocumentFormatError naming the part, line and what is wrong.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "analysis/extraction/text_builder.h"
#include "analysis/stop_flag.h"

typedef struct XML_ParserStruct* XML_Parser;

namespace vorlane::zip {
class ZipArchive;
}

namespace vorlane::xml {

// An element's name split into its namespace URI ("" when it has none) and its local name.
struct Name {
    std::string_view uri;
    std::string_view local;
};

class Handler {
public:
    virtual ~Handler() = default;
    // `attributes`: name, value, name, value, ..., nullptr as expat hands them; names are
    // "uri\x01local" for attributes in a namespace. See attributeValue().
    virtual void startElement(Name name, const char** attributes) = 0;
    virtual void endElement(Name name) = 0;
    virtual void characters(std::string_view text) = 0;
    // An entity the document uses without declaring it (XHTML's &nbsp; in a chapter without
    // a DTD). Ignored unless a handler cares.
    virtual void undeclaredEntity(std::string_view /*name*/) {}
};

class StreamParser {
public:
    static constexpr std::size_t MaxDepth = 4096;
    static constexpr std::uint64_t MaxTokenBytes = std::uint64_t{16} << 20;

    // `partName` names the part in error messages.
    StreamParser(Handler& handler, std::string partName);
    ~StreamParser();
    StreamParser(const StreamParser&) = delete;
    StreamParser& operator=(const StreamParser&) = delete;

    void feed(std::string_view bytes);
    // Room for `size` bytes in the parser's own buffer, and taking the `size` bytes written
    // there: spares the copy feed() makes. What is taken is parsed once enough has come (see
    // above), at the latest by finish().
    char* buffer(std::size_t size);
    void parseBuffer(std::size_t size);
    // Ends the document: checks that it is complete.
    void finish();

private:
    void parse(const char* data, std::size_t size, bool last);
    // Parses what was written into the parser's buffer.
    void parseRoom();
    [[noreturn]] void failParse() const;
    [[noreturn]] void fail(const std::string& what) const;

    static void onStart(void* self, const char* name, const char** attributes);
    static void onEnd(void* self, const char* name);
    static void onCharacters(void* self, const char* text, int length);
    static void onSkippedEntity(void* self, const char* name, int isParameterEntity);
    // Runs a handler call; an exception it throws stops the parser and is thrown again once
    // expat has returned (it must never pass through expat's C frames).
    template <typename Call>
    void guarded(Call&& call);

    Handler& m_handler;
    std::string m_partName;
    XML_Parser m_parser;
    std::size_t m_depth = 0;
    bool m_tooDeep = false;
    std::exception_ptr m_handlerError;
    // The room taken from expat's buffer and not parsed yet.
    char* m_room = nullptr;
    std::size_t m_roomSize = 0;
    std::size_t m_roomFilled = 0;
    // Bytes handed to expat so far, and how many new ones the next parse waits for.
    std::uint64_t m_parsed = 0;
    std::size_t m_nextParse = 0;
};

// The value of the attribute named `uri` + `local` (uri "" for an attribute without a
// namespace), or nullptr.
const char* attributeValue(const char** attributes, std::string_view uri, std::string_view local);

// Reads a whole document given as bytes; throws as StreamParser does.
void parseDocument(Handler& handler, std::string_view bytes, const std::string& partName);

// The text a handler of type TextHandler (made from the TextBuilder it writes to) extracts from
// a whole document given as bytes; throws as StreamParser does.
template <typename TextHandler>
std::string documentText(std::string_view bytes, const std::string& partName)
{
    extraction::TextBuilder text(bytes.size());
    TextHandler handler(text);
    parseDocument(handler, bytes, partName);
    return text.finish();
}

// Reads the part `partName` of `archive`, inflated straight into the parser's buffer; throws
// as StreamParser and ZipArchive do (AnalysisStopped when the archive's stop flag is set).
void parsePart(Handler& handler, zip::ZipArchive& archive, const std::string& partName);

} // namespace vorlane::xml
