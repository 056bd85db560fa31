/*
 * Drives the progress dialog with simulated clicks and keys and reads the effect from a recording
 * canvas that plays the print job. Cancelling by the link or by Esc must abort a running job,
 * change the text and hide the dialog, while closing the window must leave the job alone.
 */
#include "print/print_progress.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/link_label.h"
#include "recording_canvas.h"
#include "tests/support/window_control.h"

namespace vorlane::print {
namespace {

using vorlane::testing::windowControl;

using testing::RecordingCanvas;

// The job is declared before the dialog because the dialog is built on it and must be destroyed
// first. Each test starts with the job already printing.
class PrintProgressTest : public ::testing::Test {
protected:
    PrintProgressTest() : dialog(job) { job.beginDocument("job"); }

    QLabel* label() const { return windowControl<QLabel>(dialog, "lblPrintProgress"); }
    ui::LinkLabel* cancel() const { return windowControl<ui::LinkLabel>(dialog, "hbPrintCancel"); }

    RecordingCanvas job;
    PrintProgressDialog dialog;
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
    // A link that never takes the focus, so that Esc and Enter reach the dialog.
    EXPECT_EQ(Qt::NoFocus, cancel()->focusPolicy());
    EXPECT_TRUE(cancel()->font().underline());
    EXPECT_EQ(8, cancel()->font().pointSize());
    EXPECT_EQ(QColor(Qt::blue), cancel()->palette().color(QPalette::Active, QPalette::WindowText));
    EXPECT_EQ(Qt::PointingHandCursor, cancel()->cursor().shape());

    dialog.setProgressText("Printing page 2+...");
    EXPECT_EQ(QStringLiteral("Printing page 2+..."), dialog.progressText());

    dialog.showCentredOnScreen();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QSize(222, 96), dialog.frameGeometry().size());
    const QRect screen = dialog.screen()->geometry();
    // One pixel is allowed because halving an odd or even size rounds differently.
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
    // Press and release are sent apart, to show that the press alone does nothing.
    QTest::keyPress(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()); // a dialog would close on the press; this one waits
    EXPECT_EQ(0, job.aborts);
    // Other keys must not cancel, even between the press and the release of Esc.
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
    // The canvas ignores abort() outside a job, so this count would be 0 in any case. The
    // unchanged text and the visible dialog are what show that the cancel was ignored.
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
    // Hiding is no cancel: the job must still be running.
    EXPECT_TRUE(job.printing());
}

} // namespace
} // namespace vorlane::print
