#include "document_views.h"

namespace vorlane::app {

void collectForDocumentViews(DocumentAnalysisOptions& options)
{
    options.standardModel = true;
    options.standardModelTextLimit = WordListTextBound;
}

std::string viewText(std::string_view workingText, std::size_t limit)
{
    std::string text(workingText.substr(0, limit));
    if (text.ends_with("\r\n"))
        text.resize(text.size() - 2);
    return text;
}

} // namespace vorlane::app
