#include "document_masks.h"

#include <QStringList>
#include <span>
#include <string_view>

#include "analysis/document_kinds.h"

namespace vorlane::app {

namespace {

struct FilterEntry {
    const char* caption;
    DocumentKind kind;
};

// The entries after "All Documents".
constexpr FilterEntry KindEntries[] = {
    {"HTML Documents", DocumentKind::Html},
    {"Rich Text Format", DocumentKind::RichText},
    {"Text Documents", DocumentKind::PlainText},
    {"Word Documents", DocumentKind::Docx},
    {"OpenDocument Text", DocumentKind::Odt},
    {"EPUB E-books", DocumentKind::Epub},
    {"Markdown Documents", DocumentKind::Markdown},
};

QStringList patterns(std::span<const std::string_view> extensions)
{
    QStringList list;
    for (const std::string_view extension : extensions)
        list.append(QLatin1Char('*') + QString::fromLatin1(extension.data(), static_cast<qsizetype>(extension.size())));
    return list;
}

// "Caption (*.a, *.b)|*.a;*.b"
QString filterEntry(const char* caption, const QStringList& patterns)
{
    return QString::fromLatin1(caption) + QStringLiteral(" (") + patterns.join(QStringLiteral(", "))
        + QStringLiteral(")|") + patterns.join(QLatin1Char(';'));
}

} // namespace

QString documentsMask()
{
    return patterns(documentExtensions()).join(QLatin1Char(';'));
}

QString documentsFilter()
{
    QStringList entries{filterEntry("All Documents", patterns(documentExtensions()))};
    for (const FilterEntry& entry : KindEntries)
        entries.append(filterEntry(entry.caption, patterns(documentExtensionsOf(entry.kind))));
    return entries.join(QLatin1Char('|'));
}

} // namespace vorlane::app
