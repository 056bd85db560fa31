/*
 * Asks for a target path and writes text to it through a QSaveFile, whose temporary file replaces
 * the target on commit().
 */
#include "csv_export.h"

#include <QDir>
#include <QFileDialog>
#include <QSaveFile>

#include "message_box.h"

namespace vorlane::app {

QString askCsvExportPath(QWidget* owner, const QString& suggested)
{
    QFileDialog dialog(
        owner, QStringLiteral("Export CSV"), suggested, QStringLiteral("CSV files (*.csv);;All files (*)"));
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

bool saveExportFile(QWidget* owner, const QString& path, const std::string& text, ExportReaders readers)
{
    QSaveFile file(path);
    // The order matters: permissions are narrowed before any text is written, and commit() is
    // reached only if each step before it succeeded. A write of fewer bytes than asked counts as a
    // failure.
    const bool written = file.open(QIODevice::WriteOnly)
        && (readers == ExportReaders::Anyone || file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        && file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size())
        && file.commit();
    if (!written) {
        // Read before cancelWriting(), which sets an error text of its own.
        const QString reason = file.errorString();
        file.cancelWriting();
        MessageBox::critical(
            owner, QStringLiteral("Cannot write file %1: %2").arg(QDir::toNativeSeparators(path), reason));
    }
    return written;
}

} // namespace vorlane::app
