// libFuzzer harness for the PDF reader's side of the helper's pipe: the framed format's
// decoder and the layout analysis behind it. The first byte picks the size of the pieces the
// rest arrives in, as from a pipe; what the decoder takes (a whole stream or its start before
// a refusal) is laid out. The text is well-formed (extracted_text_checks.h, valid UTF-8), has
// no paragraph without text, and is at most four bytes per input byte; hyphens are kept or
// joined by a judge that depends only on the halves.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analysis/pdf/pdf_frames.h"
#include "analysis/pdf/pdf_layout.h"
#include "extracted_text_checks.h"

namespace {

class HalfKeptHyphens : public vorlane::pdf::LineEndHyphens {
public:
    bool keepsHyphen(std::string_view before, std::string_view after) const override
    {
        return (before.size() + after.size()) % 2 == 0;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t piece = 1 + data[0] % 64;
    const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
    vorlane::pdf::PdfFrameReader reader;
    try {
        for (std::size_t at = 0; at < stream.size(); at += piece)
            reader.feed(stream.substr(at, piece));
    } catch (const vorlane::pdf::PdfFrameError&) {
        // Refused: what came before is laid out all the same.
    }
    const std::vector<vorlane::pdf::PdfParagraph> paragraphs = vorlane::pdf::pdfParagraphs(reader.content());
    const std::string text = vorlane::pdf::paragraphsText(paragraphs, HalfKeptHyphens());
    vorlane::fuzz::checkExtractedText(text, true);
    vorlane::fuzz::check(text.find("\r\n\r\n\r\n") == std::string::npos && !text.starts_with("\r\n"));
    vorlane::fuzz::check(text.size() <= 4 * size);
    return 0;
}
