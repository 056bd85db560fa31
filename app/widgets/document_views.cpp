#include "document_views.h"

#include <algorithm>
#include <optional>

namespace vorlane::app {

namespace {

constexpr int MaximumSide = 16384;

std::optional<int> storedSide(const SettingsLines& lines, const char* key)
{
    const std::optional<int> side = parseSettingsInteger(settingsValue(lines, key));
    if (side && *side >= 1 && *side <= MaximumSide)
        return side;
    return std::nullopt;
}

} // namespace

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

QSize loadStoredSize(const std::string& settingsPath, const char* widthKey, const char* heightKey)
{
    const SettingsLines lines = readSettingsFile(settingsPath);
    const std::optional<int> width = storedSide(lines, widthKey);
    const std::optional<int> height = storedSide(lines, heightKey);
    return width && height ? QSize(*width, *height) : QSize();
}

void replaceStoredSize(SettingsLines& lines, const char* widthKey, const char* heightKey, const QSize& size)
{
    setSettingsValue(lines, widthKey, std::to_string(size.width()));
    setSettingsValue(lines, heightKey, std::to_string(size.height()));
}

} // namespace vorlane::app
