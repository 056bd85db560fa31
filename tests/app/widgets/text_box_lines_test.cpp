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

// A byte offset shows where the text of the bytes before it ends in the text box.
TEST(ShownPositions, AnOffsetIsTheLengthOfTheShownTextBeforeIt)
{
    // Two-byte UTF-8, a character past U+FFFF (two UTF-16 units), a Windows-1252 byte, CR LF,
    // a lone CR and a lone LF.
    const std::string bytes = "a\xc3\xa9 \xf0\x9f\x98\x80 caf\xe9\r\nb\rc\nd";
    ShownPositions positions(bytes);
    for (const std::size_t offset : {0, 1, 3, 4, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 20}) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(textBoxLines(std::string_view(bytes).substr(0, offset)).size(), positions.at(offset));
    }
    EXPECT_EQ(textBoxLines(bytes).size(), positions.at(bytes.size() + 100)); // past the end: the end
}

} // namespace
} // namespace vorlane::app
