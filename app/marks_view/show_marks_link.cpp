#include "show_marks_link.h"

#include <QBoxLayout>
#include <QLocale>

#include "analysis/document_analysis.h"
#include "app/main_window/readability_page.h"
#include "marks_view.h"
#include "ui/link_label.h"

namespace vorlane::app {

ui::LinkLabel* createShowMarksLink(ReadabilityPage& page)
{
    auto* link = new ui::LinkLabel(QStringLiteral("Show marked text"), &page);
    link->setObjectName(QStringLiteral("hbShowMarks"));
    link->setEnabled(false);
    QBoxLayout* row = page.linksRow();
    row->insertWidget(row->indexOf(page.showSentencesLink()) + 1, link);
    return link;
}

QString showMarksOffReason(const DocumentAnalysis& document, bool analysing)
{
    if (analysing)
        return QStringLiteral("The document is being analysed.");
    if (document.path.empty())
        return QStringLiteral("Select a document in the list first.");
    if (document.fileTooLarge) {
        return QStringLiteral("This document has more than %1 characters; the marked text is off for it.")
            .arg(QLocale(QLocale::English).toString(static_cast<qulonglong>(MaxWordListChars)));
    }
    if (!marksViewAvailable(document))
        return QStringLiteral("This document has no text.");
    return {};
}

} // namespace vorlane::app
