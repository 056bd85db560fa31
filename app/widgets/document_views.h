#pragma once
// What the document views (the sentence view, the repetition view) share: their text box and
// tables, the working text they show, and how they open beside the main window: one of each,
// not modal, at the size they were left at (kept in the settings).

#include <QDialog>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/document_analysis.h"
#include "app/platform/settings_file.h"
#include "app/widgets/center_over.h"

class QPlainTextEdit;
class QTableView;

namespace vorlane::app {

// The text box of a document view ("reText"): the document's text, read-only but selectable by
// mouse and keyboard, black on white whatever the theme, wrapped to its width; Tab moves on.
QPlainTextEdit* createDocumentTextBox(QWidget* parent);
// Sets up a table of a document view: whole rows chosen, nothing edited, no row numbers, Tab
// moves on, and rows of one fixed height, so that a table of a hundred thousand rows measures
// none of them.
void setUpDocumentTable(QTableView* table);

// The text a view shows: the working text without the CR LF that ends its last line, its
// first `limit` bytes at most.
std::string viewText(std::string_view workingText, std::size_t limit);

// Sets `options` to make, with each analysis, the standard model that the views read: of every
// text small enough for the word lists.
void collectForDocumentViews(DocumentAnalysisOptions& options);

// Shows `document` in `view`, the one `View` of `owner`. Without one, a view is made over
// `owner` at `size` when that is known (a size stored on a larger screen shrinks to this one
// when the view is shown), freed when it closes, and `size` (which must outlive the view)
// receives the size it is left at; an open view shows `document` when it shows another. Not
// modal: the main window goes on taking clicks. The view comes to the front.
template <typename View>
View* showDocumentView(QPointer<View>& view, QWidget* owner, const DocumentAnalysis& document,
    std::optional<StoredSize>& size, QSize minimumSize)
{
    if (view == nullptr) {
        view = new View(owner);
        view->setAttribute(Qt::WA_DeleteOnClose);
        if (size)
            view->resize(QSize(size->width, size->height).expandedTo(minimumSize));
        if (owner != nullptr)
            centerOver(owner, view);
        View* shown = view;
        QObject::connect(view, &QDialog::finished, view, [shown, &size] {
            size = StoredSize{shown->width(), shown->height()};
        });
        view->followAnalysis(document);
    } else if (view->documentPath() != document.path) {
        view->followAnalysis(document);
    }
    view->show();
    view->raise();
    view->activateWindow();
    return view;
}

} // namespace vorlane::app
