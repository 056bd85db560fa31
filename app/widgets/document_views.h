#pragma once
// What the document views (the sentence view, the repetition view) share: the working text they
// show, how they open over the main window, and the size they were left at, kept in the
// settings file.

#include <QSize>
#include <QWidget>
#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/document_analysis.h"
#include "app/platform/settings_file.h"
#include "app/widgets/center_over.h"

namespace vorlane::app {

// The text a view shows: the working text without the CR LF that ends its last line, its
// first `limit` bytes at most.
std::string viewText(std::string_view workingText, std::size_t limit);

// Sets `options` to make, with each analysis, the standard model that the views read: of every
// text small enough for the word lists.
void collectForDocumentViews(DocumentAnalysisOptions& options);

// Shows `document` in a modal `View` over `owner`, at `size` when that is known (a size stored on
// a larger screen shrinks to this one when the view is shown), and keeps the size it is left at.
template <typename View>
void openDocumentView(QWidget* owner, const DocumentAnalysis& document, QSize& size, QSize minimumSize)
{
    View view(owner);
    if (size.isValid())
        view.resize(size.expandedTo(minimumSize));
    if (owner != nullptr)
        centerOver(owner, &view);
    view.followAnalysis(document);
    view.exec();
    size = view.size();
}

// The size stored under the two keys, or an invalid size when either side is missing or out
// of range (1 to 16384 pixels).
QSize loadStoredSize(const std::string& settingsPath, const char* widthKey, const char* heightKey);

// Sets the two keys to `size` in `lines`.
void replaceStoredSize(SettingsLines& lines, const char* widthKey, const char* heightKey, const QSize& size);

} // namespace vorlane::app
