#include "html_to_text.h"

namespace vorlane {

void HtmlToText(std::string& text)
{
    (void)text; // the converter arrives with the HTML reader
}

} // namespace vorlane
