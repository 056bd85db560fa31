#include "html_to_text.h"

#include <cstring>
#include <string_view>

#include "html_stream_converter.h"

namespace vorlane {

namespace {

// The body is converted a piece at a time so that the converter's output stays small.
constexpr std::size_t ConvertedPiece = std::size_t{1} << 20;

bool isBlank(char c)
{
    return c == ' ' || c == '\r' || c == '\n';
}

} // namespace

void htmlToText(std::string& text)
{
    htmlBodyToText(text, 0, text.size());
}

void htmlBodyToText(std::string& document, std::size_t bodyBegin, std::size_t bodyEnd)
{
    HtmlStreamConverter converter;
    // The converted text is written over the document from its start, which stays behind the
    // characters still to be read unless "<p>"s have grown the text more than the rest has
    // shrunk it; from then on it goes to a buffer of its own.
    std::string aside;
    bool outputAside = false;
    std::size_t written = 0;
    std::size_t read = bodyBegin;
    const auto put = [&](std::string_view converted) {
        if (!outputAside && written + converted.size() > read) {
            aside.assign(document, 0, written);
            outputAside = true;
        }
        if (outputAside) {
            aside.append(converted);
        } else if (!converted.empty()) {
            std::memcpy(document.data() + written, converted.data(), converted.size());
            written += converted.size();
        }
    };
    while (bodyEnd - read > ConvertedPiece) {
        const HtmlStreamConverter::Result result
            = converter.convert(std::string_view(document.data() + read, ConvertedPiece));
        read += result.taken;
        put(result.converted);
    }
    const std::string_view last = converter.finish(std::string_view(document.data() + read, bodyEnd - read));
    read = bodyEnd;
    put(last);

    if (outputAside)
        document = std::move(aside);
    else
        document.resize(written);
    while (!document.empty() && isBlank(document.back()))
        document.pop_back();
}

} // namespace vorlane
