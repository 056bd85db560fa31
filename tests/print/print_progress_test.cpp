#include "print/print_progress.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "print/hot_button.h"
#include "recording_canvas.h"

namespace vorlane::print {
namespace {

using testing::RecordingCanvas;

TEST(THotButton, FlatLinkThatNeverTakesFocus)
{
    THotButton link(QStringLiteral("Cancel"));
    link.resize(85, 20);
    QSignalSpy clicks(&link, &THotButton::clicked);
    EXPECT_TRUE(link.isFlat());
    EXPECT_EQ(Qt::NoFocus, link.focusPolicy());
    EXPECT_FALSE(link.autoDefault());
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(8, link.font().pointSize());
    EXPECT_EQ(QColor(Qt::blue), link.palette().color(QPalette::Active, QPalette::ButtonText));
    EXPECT_EQ(Qt::PointingHandCursor, link.cursor().shape());
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_EQ(1, clicks.count());
}

class PrintProgressTest : public ::testing::Test {
protected:
    PrintProgressTest() : dialog(job) { job.beginDocument("job"); }

    QLabel* label() const { return dialog.findChild<QLabel*>(QStringLiteral("lblPrintProgress")); }
    THotButton* cancel() const { return dialog.findChild<THotButton*>(QStringLiteral("hbPrintCancel")); }

    RecordingCanvas job;
    TPrintProgress dialog;
};

TEST_F(PrintProgressTest, ControlsAsLaidOut)
{
    EXPECT_EQ(QStringLiteral("Print"), dialog.windowTitle());
    EXPECT_FALSE(dialog.isModal());
    ASSERT_NE(nullptr, label());
    EXPECT_EQ(QRect(8, 4, 197, 33), label()->geometry());
    EXPECT_EQ(Qt::AlignCenter, label()->alignment());
    EXPECT_TRUE(label()->wordWrap());
    ASSERT_NE(nullptr, cancel());
    EXPECT_EQ(QRect(64, 44, 85, 20), cancel()->geometry());
    EXPECT_EQ(QStringLiteral("Cancel"), cancel()->text());

    dialog.setProgressText("Printing page 2+...");
    EXPECT_EQ(QStringLiteral("Printing page 2+..."), dialog.progressText());

    dialog.showCentredOnScreen();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QSize(222, 96), dialog.frameGeometry().size());
    const QRect screen = dialog.screen()->geometry();
    EXPECT_LE(std::abs(dialog.frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(dialog.frameGeometry().center().y() - screen.center().y()), 1);
}

TEST_F(PrintProgressTest, CancelLinkAbortsTheJobAndHidesTheDialog)
{
    dialog.showCentredOnScreen();
    QTest::mouseClick(cancel(), Qt::LeftButton);
    EXPECT_EQ(1, job.aborts);
    EXPECT_EQ(QStringLiteral("Printing Cancelled !!!"), dialog.progressText());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(PrintProgressTest, EscCancelsWhenReleased)
{
    dialog.showCentredOnScreen();
    QTest::keyPress(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()); // a dialog would close on the press; this one waits
    EXPECT_EQ(0, job.aborts);
    QTest::keyRelease(&dialog, Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_Space);
    EXPECT_EQ(0, job.aborts);
    QTest::keyRelease(&dialog, Qt::Key_Escape);
    EXPECT_EQ(1, job.aborts);
    EXPECT_EQ(QStringLiteral("Printing Cancelled !!!"), dialog.progressText());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(PrintProgressTest, WithoutAJobCancelIsIgnored)
{
    job.endDocument();
    dialog.setProgressText("Printing page 3+...");
    dialog.showCentredOnScreen();
    QTest::mouseClick(cancel(), Qt::LeftButton);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(0, job.aborts);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QStringLiteral("Printing page 3+..."), dialog.progressText());
}

TEST_F(PrintProgressTest, ClosingTheFrameOnlyHides)
{
    dialog.showCentredOnScreen();
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(0, job.aborts);
    EXPECT_TRUE(job.printing());
}

} // namespace
} // namespace vorlane::print
