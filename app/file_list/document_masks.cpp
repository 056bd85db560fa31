/*
 * Turns the analysis's table of document kinds into wildcard masks, either as one ';'-separated
 * mask or as the '|'-separated text and mask pairs of a drop-down.
 */
#include "document_masks.h"

#include <QStringList>
#include <span>
#include <string_view>

#include "analysis/document_kinds.h"

namespace vorlane::app {

namespace {

QStringList patterns(std::span<const std::string_view> extensions)
{
    // Only '*' is put in front, so an extension must bring its own dot: ".htm" gives "*.htm".
    QStringList list;
    for (const std::string_view extension : extensions)
        list.append(QLatin1Char('*') + QString::fromLatin1(extension.data(), static_cast<qsizetype>(extension.size())));
    return list;
}

// "Caption (*.a, *.b)|*.a;*.b"
QString filterEntry(std::string_view caption, const QStringList& patterns)
{
    return QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())) + QStringLiteral(" (")
        + patterns.join(QStringLiteral(", ")) + QStringLiteral(")|") + patterns.join(QLatin1Char(';'));
}

} // namespace

QString documentsMask()
{
    return patterns(documentExtensions()).join(QLatin1Char(';'));
}

QString documentsFilter()
{
    QStringList entries{filterEntry("All Documents", patterns(documentExtensions()))};
    for (const DocumentKindRow& row : documentKindRows())
        entries.append(filterEntry(row.caption, patterns(row.extensions)));
    // Each entry already holds one '|', so entry i fills pieces 2i (text) and 2i + 1 (mask) when
    // the result is split.
    return entries.join(QLatin1Char('|'));
}

} // namespace vorlane::app
