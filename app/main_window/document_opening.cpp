/*
 * Decides whether a path from outside the window can be opened, which file-type entry lists it,
 * and how such an entry reads in a file dialog. The functions share no state: each works from its
 * arguments, and documentOpeningError() also asks the file system. Masks are split at ';' with
 * empty parts dropped, so a trailing ';' does no harm.
 */
#include "document_opening.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "analysis/document_kinds.h"
#include "app/platform/byte_strings.h"

namespace vorlane::app {

namespace {

// The converted wildcard is anchored at both ends, so a pattern must cover the whole name: "*.htm"
// lists "A.HTM" but not "a.html".
bool maskLists(const QString& mask, const QString& fileName)
{
    for (const QString& pattern : mask.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QRegularExpression wildcard(
            QRegularExpression::wildcardToRegularExpression(pattern), QRegularExpression::CaseInsensitiveOption);
        if (wildcard.match(fileName).hasMatch())
            return true;
    }
    return false;
}

} // namespace

QString documentOpeningError(const QString& path)
{
    const QFileInfo file(path);
    const QString name = QDir::toNativeSeparators(path);
    if (path.isEmpty() || !file.exists())
        return QStringLiteral("Cannot open %1: there is no such file.").arg(name);
    if (file.isDir())
        return QStringLiteral("Cannot open %1: it is a folder, not a document.").arg(name);
    // Reached only by what exists and is no folder, so this stops things such as pipes and
    // devices.
    if (!file.isFile())
        return QStringLiteral("Cannot open %1: it is not a regular file.").arg(name);
    if (!isDocumentFileName(pathToBytes(file.fileName())))
        return QStringLiteral("Cannot open %1: Vorlane reads only documents of the kinds %2.")
            .arg(name, QString::fromStdString(documentExtensionList()));
    if (file.isHidden())
        return QStringLiteral("Cannot open %1: it is a hidden file, which the file list does not show.").arg(name);
    return QString();
}

int filterEntryFor(const QStringList& masks, int current, const QString& fileName)
{
    // The range test lets a caller pass -1 for no current entry. Trying the current entry first
    // keeps the user's choice when several masks list the name.
    if (current >= 0 && current < masks.size() && maskLists(masks[current], fileName))
        return current;
    for (int i = 0; i < masks.size(); ++i) {
        if (maskLists(masks[i], fileName))
            return i;
    }
    return -1;
}

QString fileDialogNameFilter(const QString& shownText, const QString& mask)
{
    QString name = shownText;
    // Cuts at the first " (", so "HTML Documents (*.htm; *.html)" becomes "HTML Documents" before
    // the mask's own patterns are added.
    if (const qsizetype bracket = name.indexOf(QStringLiteral(" (")); bracket >= 0)
        name.truncate(bracket);
    return name + QStringLiteral(" (") + mask.split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '))
        + QLatin1Char(')');
}

QString firstDroppedFile(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return QString();
}

} // namespace vorlane::app
