#include "app/widgets/text_box_lines.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace vorlane::app {
namespace {

TEST(TextBoxLines, EveryLineBreakBecomesOneNewline)
{
    EXPECT_EQ(QString(), textBoxLines(""));
    EXPECT_EQ(QStringLiteral("a\nb\nc\nd\n\n"), textBoxLines("a\r\nb\rc\nd\r\n\n"));
    EXPECT_EQ(QStringLiteral("\n\n"), textBoxLines("\r\r"));
    // UTF-8 stays, other bytes read as Windows-1252.
    EXPECT_EQ(QStringLiteral("\u00c6sop\n\u201Ccaf\u00e9\u201D"), textBoxLines("\xc3\x86sop\r\n\x93" "caf\xe9\x94"));
}

TEST(TextBoxLines, ManyLinesAreGatheredIntoLongParagraphsAtTheSamePositions)
{
    std::string bytes;
    for (int line = 0; line < MaxTextBoxParagraphs - 1; ++line)
        bytes += "Line:\r\n";
    EXPECT_FALSE(textBoxLines(bytes).contains(QChar::LineSeparator)); // one line below the limit

    bytes += "he\r\n";
    const QString text = textBoxLines(bytes);
    QString unified = QString::fromStdString(bytes);
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(unified, QString(text).replace(QChar::LineSeparator, u'\n'));

    const QStringList paragraphs = text.split(u'\n');
    EXPECT_LT(paragraphs.size(), MaxTextBoxParagraphs / 100);
    for (qsizetype i = 0; i + 1 < paragraphs.size(); ++i)
        EXPECT_GE(paragraphs[i].size(), MinGatheredParagraph);
}

} // namespace
} // namespace vorlane::app
