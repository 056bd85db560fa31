/*
 * Recognises rich text by its first five bytes and runs a fresh parser over it.
 */
#include "rtf_reader.h"

#include "rtf_parser.h"

namespace vorlane {

bool isRichText(std::string_view bytes)
{
    return bytes.starts_with("{\\rtf");
}

std::string readRtfText(std::string_view rtf, const StopFlag* stop)
{
    return rtf::Parser(rtf, stop).read();
}

} // namespace vorlane
