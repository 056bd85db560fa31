// The marked-text window's "Export HTML...": the page written on a worker.

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <new>

#include "analysis/file_error.h"
#include "analysis/findings/marked_text_html.h"
#include "app/platform/background_priority.h"
#include "app/platform/byte_strings.h"
#include "app/widgets/message_box.h"
#include "jobs/background_job.h"
#include "marks_view.h"

namespace vorlane::app {

void MarksView::exportHtml(const QString& path)
{
    // A call made while a page is still being written is dropped without a message.
    if (m_content == nullptr || m_exporting)
        return;
    m_exporting = true;
    setCursor(Qt::BusyCursor);
    // Worked out here, on the window's thread, so that the worker has its own copy and does not
    // read m_documentPath.
    const std::string name = pathToBytes(QFileInfo(pathFromBytes(m_documentPath)).fileName());
    // The worker holds a share of the content, so the marks and text stay alive if the window
    // moves on to another document. It captures no window pointer; its returned string is the
    // problem, empty when the page was written.
    m_exportJob = jobs::runThenCallback(
        [content = m_content, name, path = pathToBytes(path)]() -> std::string {
            runBelowTheWindow();
            try {
                // The page holds the document's text: it is the user's alone (writeMarkedTextHtml()).
                const MarkedText marked{content->marks, content->counts};
                writeMarkedTextHtml(path, markedTextHtml(content->workingText, marked, name, content->options));
            } catch (const FileError& error) {
                return error.what();
            } catch (const std::bad_alloc&) {
                return "Cannot write file " + path + ": out of memory";
            }
            return {};
        },
        this,
        [this](const std::string& problem) {
            // The busy state ends on success and failure alike, and before the message opens.
            m_exporting = false;
            unsetCursor();
            if (!problem.empty())
                MessageBox::critical(this, QString::fromUtf8(problem.data(), static_cast<qsizetype>(problem.size())));
        });
}

void MarksView::onExportHtmlClicked()
{
    // Beside the document.
    const QFileInfo document(pathFromBytes(m_documentPath));
    // For "report.v2.txt" this suggests "report.v2 marked.html" in the same folder: only the last
    // suffix is taken off.
    const QString suggested = document.dir().filePath(document.completeBaseName() + QStringLiteral(" marked.html"));
    QFileDialog dialog(
        this, QStringLiteral("Export HTML"), suggested, QStringLiteral("HTML files (*.html *.htm);;All files (*)"));
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets this one.
    dialog.setDefaultSuffix(QStringLiteral("html"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    exportHtml(dialog.selectedFiles().first());
}

} // namespace vorlane::app
