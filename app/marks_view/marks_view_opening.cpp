// Whether the marked-text window can show a document, what its marks are made with, and how
// the main window opens it.

#include "analysis/document_analysis.h"
#include "app/widgets/center_over.h"
#include "app/widgets/message_box.h"
#include "marks_view.h"

namespace vorlane::app {

namespace {

bool sameOptions(const MarkOptions& a, const MarkOptions& b)
{
    return a.language == b.language && a.target == b.target;
}

} // namespace

bool marksViewAvailable(const DocumentAnalysis& document)
{
    return !document.fileTooLarge && document.hasText && document.standardModel != nullptr;
}

MarkOptions markOptionsFor(const DocumentAnalysis& document, std::optional<GradeRange> target)
{
    MarkOptions options;
    // The language the text was read in (its model, made in that language, is the marks').
    options.language = document.language.code;
    if (target)
        options.target = GradeTarget{static_cast<double>(target->from), static_cast<double>(target->to)};
    return options;
}

MarksView* openMarksView(QPointer<MarksView>& view, QWidget* owner, const DocumentAnalysis& document,
    const MarkOptions& options, std::optional<StoredSize>& size, std::string& hiddenKinds)
{
    if (!marksViewAvailable(document)) {
        MessageBox::information(owner, QStringLiteral("Please select a document to scan."));
        return nullptr;
    }
    if (view == nullptr) {
        view = new MarksView(owner);
        view->setAttribute(Qt::WA_DeleteOnClose);
        view->keepHiddenKindsIn(hiddenKinds);
        if (size)
            view->resize(QSize(size->width, size->height).expandedTo(MarksViewMinimumSize));
        if (owner != nullptr)
            centerOver(owner, view);
        MarksView* shown = view;
        QObject::connect(view, &QDialog::finished, view, [shown, &size] {
            size = StoredSize{shown->width(), shown->height()};
        });
        view->followAnalysis(document, options);
    } else if (view->documentPath() != document.path || !sameOptions(view->markOptions(), options)) {
        view->followAnalysis(document, options);
    }
    view->show();
    view->raise();
    view->activateWindow();
    return view;
}

} // namespace vorlane::app
