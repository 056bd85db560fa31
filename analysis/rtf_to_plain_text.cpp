/*
 * Throws std::runtime_error with the path in its message on each call.
 */
#include "rtf_to_plain_text.h"

#include <stdexcept>

namespace vorlane {

std::string RtfToPlainText(const std::string& path)
{
    throw std::runtime_error("Rich-text documents are not yet supported: " + path);
}

} // namespace vorlane
