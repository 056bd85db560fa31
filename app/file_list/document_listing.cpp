#include "document_listing.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "app/platform/byte_strings.h"

namespace vorlane::app {

namespace {

// A file-name test for the masks of the file-type drop-down, without regard to letter case.
FileNameTest maskTest(const QString& masks)
{
    QList<QRegularExpression> patterns;
    for (const QString& mask : masks.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        patterns.append(QRegularExpression(
            QRegularExpression::wildcardToRegularExpression(mask), QRegularExpression::CaseInsensitiveOption));
    return [patterns](std::string_view name) {
        const QString shown = pathFromBytes(name);
        return std::any_of(patterns.begin(), patterns.end(),
            [&](const QRegularExpression& pattern) { return pattern.match(shown).hasMatch(); });
    };
}

// True when `path` is one of the program's own files, however either is named.
bool isOwnFile(const std::string& path, const QStringList& ownFiles)
{
    const QFileInfo file(pathFromBytes(path));
    for (const QString& own : ownFiles) {
        const QFileInfo ownFile(own);
        // Names first: a canonical path costs a look at the disk.
        if (ownFile.fileName() == file.fileName() && ownFile.exists()
            && ownFile.canonicalFilePath() == file.canonicalFilePath())
            return true;
    }
    return false;
}

} // namespace

std::vector<FolderEntry> listDocuments(const QString& folder, const QString& masks, const QStringList& ownFiles)
{
    std::vector<FolderEntry> entries = listFolderDocuments(pathToBytes(folder), false, maskTest(masks));
    std::erase_if(
        entries, [&](const FolderEntry& entry) { return entry.error.empty() && isOwnFile(entry.path, ownFiles); });
    return entries;
}

QStringList documentNames(const QString& folder, const QString& masks, const QStringList& ownFiles)
{
    QStringList names;
    for (const FolderEntry& entry : listDocuments(folder, masks, ownFiles)) {
        if (!entry.error.empty())
            continue;
        const QString path = pathFromBytes(entry.path);
        names.append(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    }
    return names;
}

} // namespace vorlane::app
