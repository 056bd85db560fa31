/*
 * Turns Markdown into plain text by having md4c parse the source and call back for each block,
 * span and run of text. The source loses its byte order mark, then passes the size and marker
 * limits, and only then reaches md_parse. One Renderer, handed through as userdata, is the state
 * the callbacks share: blocks set line ends and tabs in its text builder, and runs of text fill in
 * the words. A failure in a callback is stored there and rethrown after the parse.
 */
#include "markdown_reader.h"

#include <exception>

#include <md4c.h>

#include "analysis/entities/html_entities.h"
#include "analysis/extraction/document_format_error.h"
#include "analysis/extraction/text_builder.h"
#include "analysis/file_io.h"
#include "markdown_limits.h"

namespace vorlane::markdown {

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// md4c calls back from C: an exception thrown by the text builder is kept here and thrown
// again once md_parse has returned.
struct Renderer {
    extraction::TextBuilder text;
    std::size_t htmlBlockDepth = 0;
    std::exception_ptr error;
    const StopFlag* stop;

    Renderer(std::size_t expectedSize, const StopFlag* stopFlag) : text(expectedSize), stop(stopFlag) {}
};

// Asked on entering and on leaving a block, so text on either side of it stays on separate lines.
// HTML blocks and table cells are handled by the callers.
bool startsLine(MD_BLOCKTYPE type)
{
    switch (type) {
    case MD_BLOCK_H:
    case MD_BLOCK_P:
    case MD_BLOCK_LI:
    case MD_BLOCK_CODE:
    case MD_BLOCK_QUOTE:
    case MD_BLOCK_UL:
    case MD_BLOCK_OL:
    case MD_BLOCK_TABLE:
    case MD_BLOCK_TR:
    case MD_BLOCK_HR:
        return true;
    default:
        return false;
    }
}

template <typename Call>
int guarded(void* userdata, Call&& call)
{
    auto& renderer = *static_cast<Renderer*>(userdata);
    // The stop check sits inside the try because AnalysisStopped, too, must not unwind through
    // md4c's C frames.
    try {
        // md4c calls back for every block and run of text, which prose has every few hundred bytes.
        throwIfStopped(renderer.stop);
        call(renderer);
        return 0;
    } catch (...) {
        renderer.error = std::current_exception();
        return 1; // stops md_parse
    }
}

int enterBlock(MD_BLOCKTYPE type, void* /*detail*/, void* userdata)
{
    return guarded(userdata, [type](Renderer& renderer) {
        // HTML blocks only move the depth that makes text() drop their content. Cells "a" and "b"
        // become a, tab, b: the row has just ended the line, so the first cell finds no text
        // before it and adds no tab.
        if (type == MD_BLOCK_HTML)
            ++renderer.htmlBlockDepth;
        else if (startsLine(type))
            renderer.text.endLine();
        else if ((type == MD_BLOCK_TD || type == MD_BLOCK_TH) && renderer.text.lineHasText())
            renderer.text.tab();
    });
}

int leaveBlock(MD_BLOCKTYPE type, void* /*detail*/, void* userdata)
{
    return guarded(userdata, [type](Renderer& renderer) {
        if (type == MD_BLOCK_HTML)
            --renderer.htmlBlockDepth;
        else if (startsLine(type))
            renderer.text.endLine();
    });
}

// Spans leave no trace of their own; the words inside them still arrive through text(), and 0 lets
// the parse go on.
int enterSpan(MD_SPANTYPE, void*, void*)
{
    return 0;
}

int leaveSpan(MD_SPANTYPE, void*, void*)
{
    return 0;
}

int text(MD_TEXTTYPE type, const MD_CHAR* data, MD_SIZE size, void* userdata)
{
    return guarded(userdata, [&](Renderer& renderer) {
        if (renderer.htmlBlockDepth > 0)
            return;
        const std::string_view chunk(data, size);
        switch (type) {
        case MD_TEXT_NULLCHAR:
            renderer.text.appendCharacter(0xFFFD);
            break;
        case MD_TEXT_BR:
            renderer.text.lineBreak();
            break;
        case MD_TEXT_SOFTBR:
            renderer.text.softSpace();
            break;
        case MD_TEXT_ENTITY:
            // A zero result leaves the reference in the text as it was written.
            if (const char32_t character = entities::entityReferenceCharacter(chunk))
                renderer.text.appendCharacter(character);
            else
                renderer.text.append(chunk);
            break;
        case MD_TEXT_HTML:
            break;
        case MD_TEXT_CODE:
            // A code block hands over its line ends as text of their own.
            if (chunk == "\n")
                renderer.text.lineBreak();
            else
                renderer.text.append(chunk);
            break;
        default:
            renderer.text.append(chunk);
            break;
        }
    });
}

} // namespace

std::string markdownText(const std::string& source, const StopFlag* stop)
{
    // A std::string's bytes are always followed by a NUL.
    return markdownTextBeforeNul(source.data(), source.size(), stop);
}

std::string markdownTextBeforeNul(const char* data, std::size_t size, const StopFlag* stop)
{
    std::string_view source(data, size);
    // Cutting the front keeps the NUL after the end.
    if (source.starts_with(Utf8ByteOrderMark))
        source.remove_prefix(Utf8ByteOrderMark.size());
    if (source.size() > extraction::TextBuilder::MaxTextBytes)
        throw extraction::DocumentFormatError(
            "more than " + std::to_string(extraction::TextBuilder::MaxTextBytes >> 20) + " MB of text");
    // Has to come before md_parse, whose memory use it bounds.
    checkMarkdownLimits(source, stop);
    MD_PARSER parser{};
    parser.abi_version = 0;
    // With task lists on, md4c takes the "[x]" out of the item's text and reports it in the block
    // detail, which enterBlock ignores, so no checkbox shows.
    parser.flags = MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH | MD_FLAG_TASKLISTS;
    parser.enter_block = enterBlock;
    parser.leave_block = leaveBlock;
    parser.enter_span = enterSpan;
    parser.leave_span = leaveSpan;
    parser.text = text;
    Renderer renderer(source.size(), stop);
    const int result = md_parse(source.data(), static_cast<MD_SIZE>(source.size()), &parser, &renderer);
    // Tested before the result: a callback that failed also makes md_parse return non-zero, and
    // the real cause would be reported as lack of memory.
    if (renderer.error)
        std::rethrow_exception(renderer.error);
    if (result != 0)
        throw extraction::DocumentFormatError("the Markdown parser ran out of memory");
    return renderer.text.finish();
}

std::string readMarkdownText(const std::string& path, const StopFlag* stop)
{
    // The temporary string lives until markdownText returns, so the NUL after its bytes stays
    // readable throughout the parse.
    return markdownText(readWholeFile(path, stop), stop);
}

} // namespace vorlane::markdown
