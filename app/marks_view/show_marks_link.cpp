/*
 * Makes the link to the marked text and words the reason it is off. The link starts disabled;
 * enabling it and connecting its click are left to the caller.
 */
#include "show_marks_link.h"

#include <QBoxLayout>
#include <QLocale>

#include "analysis/document_analysis.h"
#include "marks_view.h"
#include "ui/link_label.h"

namespace vorlane::app {

ui::LinkLabel* createShowMarksLink(QWidget* page, QBoxLayout& row, QWidget* after)
{
    auto* link = new ui::LinkLabel(QStringLiteral("Show marked text"), page);
    link->setObjectName(QStringLiteral("hbShowMarks"));
    link->setEnabled(false);
    // If `after` is not in `row`, indexOf gives -1 and the link goes in first.
    row.insertWidget(row.indexOf(after) + 1, link);
    return link;
}

QString showMarksOffReason(const DocumentAnalysis& document, bool analysing)
{
    if (analysing)
        return QStringLiteral("The document is being analysed.");
    if (document.path.empty())
        return QStringLiteral("Select a document in the list first.");
    // Tested before marksViewAvailable, which also refuses a document that is too large and would
    // lead to the wrong reason.
    if (document.fileTooLarge) {
        return QStringLiteral("This document has more than %1 characters; the marked text is off for it.")
            .arg(QLocale(QLocale::English).toString(static_cast<qulonglong>(MaxWordListChars)));
    }
    if (!marksViewAvailable(document))
        return QStringLiteral("This document has no text.");
    return {};
}

} // namespace vorlane::app
