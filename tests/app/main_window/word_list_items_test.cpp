/*
 * Drives the occurrences link from a bare list of words and a hand-filled analysis, without the
 * real main window. The fixture's click() calls the link's routine, notes the caption, text and
 * position of each window that opens, and closes it. A test fills the list, chooses a line,
 * clicks, and compares what was noted with the finder's own result, or checks the recorded message
 * when no window should open.
 */
#include "app/main_window/word_list_items.h"

#include "analysis/document_analysis.h"
#include "analysis/occurrence_finder.h"
#include "app/widgets/center_over.h"
#include "app/widgets/message_box.h"
#include "tests/app/modal_dialogs.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/window_control.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace vorlane::app {
namespace {

using vorlane::testing::windowControl;

// "View all word occurrences" opens the occurrences window with the chosen line's word and count.
class ViewOccurrencesLink : public ::testing::Test {
protected:
    ViewOccurrencesLink()
    {
        // Messages are recorded instead of shown, and the record is shared between tests, so it is
        // emptied here and the mode switched off in the destructor.
        MessageBox::setTestMode(true);
        MessageBox::clearRecordedMessages();
        analysis.text = "he said\r\nthe end\r\nHe left, he did\r\n";
        analysis.hasText = true;
        // A fixed place and size, since the expected position of the opened window is worked out
        // from them.
        mainWindow.setGeometry(200, 150, 478, 297);
        mainWindow.show();
    }
    ~ViewOccurrencesLink() override { MessageBox::setTestMode(false); }

    // Clicks the link; returns the captions of the windows it opened, each closed with Esc.
    QStringList click()
    {
        QStringList captions;
        vorlane::testing::runAnsweringModals([this] { showOccurrencesOfChosenWord(&mainWindow, &lbWords, analysis); },
                                    [&](QWidget* modal) {
                                        captions << modal->windowTitle();
                                        // Text and position are copied while the window is still
                                        // open; after Esc there may be nothing left to ask.
                                        shownText = windowControl<QPlainTextEdit>(*modal, "RichEdit1")->toPlainText();
                                        shownAt = modal->pos();
                                        QTest::keyRelease(modal, Qt::Key_Escape);
                                    });
        return captions;
    }

    vorlane::testing::ScratchFolder folder;
    DocumentAnalysis analysis;
    QWidget mainWindow;
    // Declared after its parent, so it is destroyed first and takes itself off mainWindow, which
    // would otherwise try to delete a member.
    QListWidget lbWords{&mainWindow};
    QString shownText;
    QPoint shownAt;
};

TEST_F(ViewOccurrencesLink, ShowsTheSelectedWordWithItsListedCount)
{
    // The text holds "he" far fewer than 12 times, so the caption shows that the count comes from
    // the list's line.
    addWordListItems(lbWords, WordCountList{{{"a", 40}, {"he", 12}, {"the", 7}}, {0, 1, 2}}, false);
    lbWords.setCurrentRow(1);
    EXPECT_EQ(QStringList{QStringLiteral("12 occurrences of \"he\"")}, click());
    EXPECT_TRUE(MessageBox::recorded().isEmpty());
    // The window shows what the finder writes for the word and its listed count, centred over
    // the main window.
    QString expected = QString::fromStdString(findOccurrences(analysis.text, "he", 12).text);
    // Keeps the comparison from passing with both texts empty. The line ends are then changed
    // because toPlainText() gives "\n".
    EXPECT_FALSE(expected.isEmpty());
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(expected, shownText);
    EXPECT_EQ(centerOverPosition(mainWindow.frameGeometry(), QSize(603, 314),
                                 QGuiApplication::primaryScreen()->size()),
              shownAt);
}

TEST_F(ViewOccurrencesLink, AsksForASelectionAndIgnoresUnusableLines)
{
    EXPECT_TRUE(click().isEmpty()); // empty list
    EXPECT_TRUE(MessageBox::recorded().isEmpty());

    // A zero count, no word, no separator, a count that is no number, and one beyond a 32-bit int
    // (2147483647).
    lbWords.addItems({QStringLiteral("he - 0"), QStringLiteral(" - 3"), QStringLiteral("he 3"),
                      QStringLiteral("he - many"), QStringLiteral("he - 99999999999")});
    // Lines are there but none is chosen, so this click brings the message; the empty list above
    // stayed silent.
    EXPECT_TRUE(click().isEmpty());
    ASSERT_EQ(1, MessageBox::recorded().size());
    EXPECT_EQ(QMessageBox::Information, MessageBox::recorded()[0].icon);
    EXPECT_EQ(QStringLiteral("Please select a word to view occurrences of."), MessageBox::recorded()[0].text);

    for (int row = 0; row < lbWords.count(); ++row) {
        lbWords.setCurrentRow(row);
        EXPECT_TRUE(click().isEmpty()) << lbWords.item(row)->text().toStdString();
    }
    // Still the one message from before: an unusable line is passed over without a word.
    EXPECT_EQ(1, MessageBox::recorded().size());
}

} // namespace
} // namespace vorlane::app
