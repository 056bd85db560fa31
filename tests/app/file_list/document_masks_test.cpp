#include "app/file_list/document_masks.h"

#include <QStringList>

#include <gtest/gtest.h>

#include "analysis/document_kinds.h"

namespace vorlane::app {
namespace {

// Each entry's mask lists exactly the names the analysis reads as that entry's kind, and the
// first entry and the file list's mask list every one of them.
TEST(DocumentMasks, FollowTheKindsTheAnalysisReads)
{
    EXPECT_EQ(QStringLiteral("*.htm;*.html;*.rtf;*.txt;*.docx;*.odt;*.epub;*.md;*.markdown;*.pdf"), documentsMask());
    const QStringList parts = documentsFilter().split(QLatin1Char('|'));
    ASSERT_EQ(18, parts.size());
    EXPECT_EQ(documentsMask(), parts[1]);
    QStringList everyPattern;
    for (qsizetype entry = 1; entry < parts.size() / 2; ++entry) {
        const QStringList patterns = parts[2 * entry + 1].split(QLatin1Char(';'));
        const DocumentKind kind = documentKindOf(patterns.front().mid(1).toStdString());
        for (const QString& pattern : patterns) {
            EXPECT_TRUE(pattern.startsWith(QLatin1String("*."))) << pattern.toStdString();
            EXPECT_EQ(kind, documentKindOf(pattern.mid(1).toStdString())) << pattern.toStdString();
        }
        EXPECT_EQ(documentExtensionsOf(kind).size(), static_cast<std::size_t>(patterns.size()));
        // The shown text lists the same patterns.
        EXPECT_TRUE(parts[2 * entry].endsWith(QLatin1Char('(') + patterns.join(QStringLiteral(", ")) + QLatin1Char(')')))
            << parts[2 * entry].toStdString();
        everyPattern += patterns;
    }
    EXPECT_EQ(documentsMask(), everyPattern.join(QLatin1Char(';')));
}

} // namespace
} // namespace vorlane::app
