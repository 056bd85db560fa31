/*
 * Checks the window that lists the lines in which a word occurs: its caption and label, the blue
 * bold highlights on the word, its layout, and the ways to close it. Tests pass a word, a count
 * and a ready-made listing to showOccurrenceText, then read the controls back by object name. The
 * highlights helper gathers the drawn stretches from the text layouts as position and text, and
 * the expected positions count each CR LF pair as one character.
 */
#include "app/occurrences/occurrences_window.h"

#include "ui/link_label.h"
#include "tests/support/window_control.h"

#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QPlainTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vorlane::app {
namespace {

using vorlane::testing::windowControl;

// The window's controls, found by name as a user of the window would see them.
QLabel* Label1(const OccurrencesWindow& form)
{
    return windowControl<QLabel>(form, "Label1");
}
QPlainTextEdit* RichEdit1(const OccurrencesWindow& form)
{
    return windowControl<QPlainTextEdit>(form, "RichEdit1");
}
ui::LinkLabel* hbClose(const OccurrencesWindow& form)
{
    return windowControl<ui::LinkLabel>(form, "hbClose");
}

using Highlight = std::pair<int, QString>; // position in the text box, highlighted text

// Every stretch of the text box drawn pure blue and bold, in order.
std::vector<Highlight> highlights(const QPlainTextEdit& box)
{
    // Walks the blocks in document order and reads the formats laid over each one. A range counts
    // from the start of its block, so the block's position is added to get a place in the whole
    // text.
    std::vector<Highlight> found;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            const QTextCharFormat& format = range.format;
            const bool blue = format.foreground().color() == QColor(0, 0, 255);
            // Italic or underlined text is left out, so a highlight with more than blue and bold
            // on it would be missing from the result.
            const bool boldAlone = format.fontWeight() == QFont::Bold && !format.fontItalic() && !format.fontUnderline();
            if (blue && boldAlone)
                found.emplace_back(block.position() + range.start, block.text().mid(range.start, range.length));
        }
    }
    return found;
}

std::vector<Highlight> highlightsOf(std::string_view word, std::string_view text)
{
    OccurrencesWindow form;
    // The count given here plays no part in the result, which is made up of copied strings and so
    // outlives the form.
    form.showOccurrenceText(word, 1, text);
    return highlights(*RichEdit1(form));
}

TEST(OccurrencesWindow, CaptionAndLabelNameTheWordAndTheListedCount)
{
    OccurrencesWindow form;
    // The listing holds "he" just once, yet the caption must say 12: the number comes from the
    // caller and is not counted from the text.
    form.showOccurrenceText("he", 12, "Line 1:\r\nhe said\r\n\r\n");
    EXPECT_EQ(QStringLiteral("12 occurrences of \"he\""), form.windowTitle());
    EXPECT_EQ(QStringLiteral("Due to wordwrap in the source document, a \"line\" may be an entire paragraph and "
                             "multiple instances of \"he\" may occur in the same \"line\"."),
              Label1(form)->text());

    // A word is text, never mark-up.
    form.showOccurrenceText("<b>x</b>", 2, "");
    EXPECT_EQ(Qt::PlainText, Label1(form)->textFormat());
    EXPECT_EQ(QStringLiteral("2 occurrences of \"<b>x</b>\""), form.windowTitle());
}

TEST(OccurrencesWindow, HighlightsEveryWholeWordOccurrenceInAnyCase)
{
    const std::string text = "Line 1:\r\nhe said the other\r\n\r\n"
                             "Line 4:\r\nThen He left; she, he. He's here\r\n\r\n";
    EXPECT_EQ((std::vector<Highlight>{{8, "he"}, {40, "He"}, {54, "he"}}), highlightsOf("he", text));

    // The word "line" also marks the heading of every entry.
    EXPECT_EQ((std::vector<Highlight>{{0, "Line"}, {12, "line"}, {25, "Line"}}),
              highlightsOf("line", "Line 1:\r\nthe line, lines\r\n\r\nLine 2:\r\nlinen\r\n\r\n"));

    // An apostrophe in front belongs to the word as well, so the highlight starts at 0 and not at
    // the "T".
    EXPECT_EQ((std::vector<Highlight>{{0, "'Tis"}}), highlightsOf("'tis", "'Tis the season\r\n"));
    EXPECT_TRUE(highlightsOf("he", "the she\r\n").empty());
}

TEST(OccurrencesWindow, HighlightPositionsHoldAfterCharactersOfSeveralBytes)
{
    // UTF-8: two-, three- and four-byte characters before the word.
    EXPECT_EQ((std::vector<Highlight>{{18, "he"}}),
              highlightsOf("he", "Line 1:\r\n\xc3\x86sop\xe2\x80\x99s \xf0\x9f\x98\x80 he told\r\n"));
    // Windows-1252 bytes read as such: "caf\xe9" is "café".
    OccurrencesWindow form;
    form.showOccurrenceText("he", 1, "Line 1:\r\ncaf\xe9 \x93he\x94 said\r\n");
    EXPECT_EQ(QStringLiteral("Line 1:\ncaf\u00e9 \u201Che\u201D said\n"), RichEdit1(form)->toPlainText());
    EXPECT_EQ((std::vector<Highlight>{{14, "he"}}), highlights(*RichEdit1(form)));
}

TEST(OccurrencesWindow, AWordOnEveryLineOfAHugeText)
{
    std::string text;
    for (int line = 1; line <= 100'000; ++line)
        text += "Line " + std::to_string(line) + ":\r\nhe\r\n\r\n";
    OccurrencesWindow form;
    form.showOccurrenceText("he", 100'000, text);
    // The expected text is the input with single line breaks, since that is how toPlainText gives
    // them back.
    QString expected = QString::fromStdString(text);
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const std::vector<Highlight> found = highlights(*RichEdit1(form));
    ASSERT_EQ(100'000u, found.size());
    EXPECT_EQ(Highlight(8, "he"), found.front());
    // The search includes the break before the word, so one is added to reach the "h".
    EXPECT_EQ(Highlight(static_cast<int>(expected.lastIndexOf(QStringLiteral("\nhe\n"))) + 1, "he"), found.back());
    // Shown and copied as the same lines, in far fewer paragraphs.
    EXPECT_EQ(expected, RichEdit1(form)->toPlainText());
    // The text has 300,000 lines, three for each entry, so many lines must share a paragraph. The
    // text read back and the highlight positions must not show it.
    EXPECT_LT(RichEdit1(form)->document()->blockCount(), 1'000);
}

TEST(OccurrencesWindow, PlainTextWithTheCaretAtTheStartNothingSelected)
{
    OccurrencesWindow form;
    form.showOccurrenceText("line", 3, "Line 1:\r\n<b>a line</b> &amp;\r\n\r\n");
    EXPECT_EQ(QStringLiteral("Line 1:\n<b>a line</b> &amp;\n\n"), RichEdit1(form)->toPlainText());
    EXPECT_EQ(0, RichEdit1(form)->textCursor().position());
    EXPECT_FALSE(RichEdit1(form)->textCursor().hasSelection());
    // Highlighting is no step the user can undo.
    EXPECT_FALSE(RichEdit1(form)->document()->isUndoAvailable());
    // Typing is marked too.
    QTextCursor end = RichEdit1(form)->textCursor();
    // Edits through this copy of the cursor change the document itself. The shown text is 29
    // characters long and ends in a break, so the typed "Line" stands alone as a word at 29.
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral("Line"));
    EXPECT_EQ((std::vector<Highlight>{{0, "Line"}, {13, "line"}, {29, "Line"}}), highlights(*RichEdit1(form)));
}

TEST(OccurrencesWindow, ResizableDialogWithoutCloseBox)
{
    OccurrencesWindow form;
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(QSize(603, 314), form.size());
    // The starting size is also the smallest, so the window can only grow from here.
    EXPECT_EQ(QSize(603, 314), form.minimumSize());
    EXPECT_EQ(QColor(201, 223, 245), form.palette().color(QPalette::Window));
    EXPECT_EQ(QStringLiteral("MS Sans Serif"), form.font().family());
    EXPECT_EQ(QRect(12, 8, 577, 25), Label1(form)->geometry());
    EXPECT_TRUE(Label1(form)->wordWrap());
    EXPECT_EQ(QRect(12, 44, 577, 237), RichEdit1(form)->geometry());
    EXPECT_FALSE(RichEdit1(form)->isReadOnly());
    EXPECT_EQ(QPlainTextEdit::WidgetWidth, RichEdit1(form)->lineWrapMode());
    EXPECT_EQ(QRect(288, 290, 27, 14), hbClose(form)->geometry());
    EXPECT_EQ(QStringLiteral("Close"), hbClose(form)->text());
}

TEST(OccurrencesWindow, TheTextBoxGrowsWithTheWindow)
{
    OccurrencesWindow form;
    form.show();
    form.resize(1003, 714);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.width() == 1003; }));
    // The text box keeps its margins, 26 across and 77 down in all: 1003 - 26 = 977 and 714 - 77 =
    // 637. The link stays centred, (1003 - 27) / 2 = 488, and 24 above the bottom edge.
    EXPECT_EQ(QRect(12, 8, 977, 25), Label1(form)->geometry());
    EXPECT_EQ(QRect(12, 44, 977, 637), RichEdit1(form)->geometry());
    EXPECT_EQ(QRect(488, 690, 27, 14), hbClose(form)->geometry());

    form.showMaximized();
    QTest::qWait(20);
    // The maximized size depends on the screen, so the same margins are checked against whatever
    // size the form got.
    EXPECT_EQ(form.width() - 26, RichEdit1(form)->width());
    EXPECT_EQ(form.height() - 77, RichEdit1(form)->height());
}

TEST(OccurrencesWindow, EscClosesOnKeyUpWhileTheTextBoxHasTheKeyboard)
{
    OccurrencesWindow form;
    form.showOccurrenceText("he", 1, "Line 1:\r\nhe\r\n\r\n");
    form.show();
    // focusWidget gives nothing until the window is active, so the test waits for that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(RichEdit1(form), QApplication::focusWidget());

    QTest::keyClick(RichEdit1(form), Qt::Key_X);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(QStringLiteral("xLine 1:\nhe\n\n"), RichEdit1(form)->toPlainText()); // editable

    // Press and release are sent apart because a plain QDialog closes on the press and gives
    // Rejected. This window must wait for the release and give Accepted, even though the key goes
    // to the text box.
    QTest::keyPress(RichEdit1(form), Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible()); // not on the way down
    QTest::keyRelease(RichEdit1(form), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(QDialog::Accepted, form.result());
}

TEST(OccurrencesWindow, CloseLinkCloses)
{
    OccurrencesWindow form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(hbClose(form), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    // The link ends the dialog with the same result as Esc, so a caller cannot tell the two apart
    // by it.
    EXPECT_EQ(QDialog::Accepted, form.result());
}

} // namespace
} // namespace vorlane::app
