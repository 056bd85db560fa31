/*
 * Drives an AboutBox with key, mouse and paint events and checks its texts, layout, focus and
 * result. Its controls are reached by object name through windowControl. MessageBox's test mode
 * collects the warnings in a list and UrlRecorder receives the https addresses, so both can be
 * compared after a click. The fixture fills the box before each test, and tests that depend on the
 * keyboard focus call showBox first. The last test works without the fixture and goes through
 * showAboutBox, which runs the box as a modal dialog.
 */
#include "app/about_box/about_box.h"

#include "app/widgets/center_over.h"
#include "app/widgets/message_box.h"
#include "app/platform/product_info.h"
#include "tests/app/modal_dialogs.h"
#include "tests/support/window_control.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vorlane::app {
namespace {

using vorlane::testing::windowControl;

// The box's controls, found by name as a user of the box would see them.
QLabel* Image1(const AboutBox& box)
{
    return windowControl<QLabel>(box, "Image1");
}
QTextEdit* reProduct(const AboutBox& box)
{
    return windowControl<QTextEdit>(box, "reProduct");
}
QLineEdit* ebDummy(const AboutBox& box)
{
    return windowControl<QLineEdit>(box, "ebDummy");
}
QPushButton* btnWebpage(const AboutBox& box)
{
    return windowControl<QPushButton>(box, "btnWebpage");
}
QPushButton* btnClose(const AboutBox& box)
{
    return windowControl<QPushButton>(box, "btnClose");
}

const QString Description = QStringLiteral("Scan html/text/rtf files for Vorlane, readability, and word frequency.");

// Stands in for the web browser: records the addresses the desktop is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    // The handler is registered for the whole process and for https only: addresses of other
    // schemes do not reach it. The destructor removes it, so a later test starts without one.
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    QList<QUrl> opened;

public slots:
    // Qt calls this slot by the name given as a string in the constructor, so renaming it here
    // alone still compiles but records nothing. The lookup needs Q_OBJECT, and with the class in a
    // .cpp file, the moc include at the end.
    void open(const QUrl& url) { opened << url; }
};

// Test mode and the recorded messages are static, shared by all tests in the process, so the
// constructor empties the list and the destructor switches the mode off. The box member is
// constructed before the constructor's body runs, but filled only after test mode is on.
class AboutBoxTest : public ::testing::Test {
protected:
    AboutBoxTest()
    {
        MessageBox::setTestMode(true);
        MessageBox::clearRecordedMessages();
        box.showProduct(QStringLiteral("Vorlane 1.0"), Description, QString::fromUtf8(CopyrightNotice),
                        QString::fromUtf8(ProductPageURL));
    }
    ~AboutBoxTest() override { MessageBox::setTestMode(false); }

    void showBox()
    {
        box.show();
        // Qt reports a focus widget only while a window of the program is active, so focus checks
        // made earlier would depend on the window system's timing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    }

    AboutBox box;
};

TEST_F(AboutBoxTest, CaptionTextAndControls)
{
    EXPECT_EQ(QStringLiteral("About Vorlane 1.0"), box.windowTitle());
    EXPECT_EQ(Description + QStringLiteral("\n\n") + QString::fromUtf8(CopyrightNotice) + QStringLiteral("\n\n"),
              reProduct(box)->toPlainText());
    EXPECT_TRUE(reProduct(box)->isReadOnly());
    EXPECT_EQ(QFrame::NoFrame, reProduct(box)->frameShape());
    EXPECT_EQ(Qt::ArrowCursor, reProduct(box)->viewport()->cursor().shape());
    // Neither text control is a Tab stop, so Tab from the hidden edit box goes straight to the
    // Webpage button, as the focus test below relies on.
    EXPECT_FALSE(reProduct(box)->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(ebDummy(box)->focusPolicy() & Qt::TabFocus);
    // Zero pixels wide: the edit box is not seen, yet it can hold the keyboard.
    EXPECT_EQ(QRect(144, 120, 0, 21), ebDummy(box)->geometry());

    const QPixmap picture = Image1(box)->pixmap();
    EXPECT_FALSE(picture.isNull());
    EXPECT_EQ(QSize(100, 191), picture.size());
    EXPECT_EQ(QRect(0, 0, 100, 191), Image1(box)->geometry());

    EXPECT_EQ(QStringLiteral("Webpage"), btnWebpage(box)->text());
    EXPECT_EQ(QStringLiteral("Close"), btnClose(box)->text());
    EXPECT_EQ(QRect(156, 156, 75, 25), btnWebpage(box)->geometry());
    EXPECT_EQ(QRect(252, 156, 75, 25), btnClose(box)->geometry());
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then click
    // one of them.
    for (const QPushButton* button : {btnWebpage(box), btnClose(box)})
        EXPECT_FALSE(button->isDefault() || button->autoDefault());

    // Equal minimum and maximum sizes keep the box from being resized.
    EXPECT_EQ(QSize(381, 191), box.minimumSize());
    EXPECT_EQ(QSize(381, 191), box.maximumSize());
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowSystemMenuHint));
}

TEST_F(AboutBoxTest, EveryPaintHandsTheKeyboardToTheHiddenEditBox)
{
    showBox();
    EXPECT_EQ(ebDummy(box), QApplication::focusWidget());
    reProduct(box)->setFocus();
    EXPECT_EQ(reProduct(box), QApplication::focusWidget());
    // repaint() paints before it returns, while update() would only queue the paint and the check
    // below would come too early.
    box.repaint();
    EXPECT_EQ(ebDummy(box), QApplication::focusWidget());

    // A button repainting itself is no paint of the box: Tab then Space still works.
    QTest::keyClick(ebDummy(box), Qt::Key_Tab);
    ASSERT_EQ(btnWebpage(box), QApplication::focusWidget());
    btnWebpage(box)->repaint();
    EXPECT_EQ(btnWebpage(box), QApplication::focusWidget());
    box.repaint();
    EXPECT_EQ(ebDummy(box), QApplication::focusWidget());
}

TEST_F(AboutBoxTest, EscClosesOnKeyUpAndEnterDoesNothing)
{
    UrlRecorder browser;
    showBox();
    // Return and the keypad's Enter are separate keys in Qt, so both are sent to each control that
    // may hold the focus.
    for (QWidget* focus : {static_cast<QWidget*>(ebDummy(box)), static_cast<QWidget*>(btnWebpage(box)),
                           static_cast<QWidget*>(btnClose(box))}) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        QTest::keyClick(focus, Qt::Key_Enter);
    }
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(browser.opened.isEmpty());

    // Press and release are sent apart because a plain QDialog closes on the press already; this
    // box must stay open until the key comes up.
    QTest::keyPress(btnClose(box), Qt::Key_Escape);
    EXPECT_TRUE(box.isVisible());
    QTest::keyRelease(btnClose(box), Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    // Esc gives the result Accepted here, where a plain QDialog would give Rejected.
    EXPECT_EQ(QDialog::Accepted, box.result());
}

TEST_F(AboutBoxTest, WebpageOpensTheAddressAndTheBoxStaysOpen)
{
    UrlRecorder browser;
    showBox();
    QTest::mouseClick(btnWebpage(box), Qt::LeftButton);
    QTest::mouseClick(btnWebpage(box), Qt::LeftButton);
    // Two clicks give two entries: repeated requests are not merged. The extra parentheses keep
    // the macro from splitting the list at its comma.
    EXPECT_EQ((QList<QUrl>{QUrl(QString::fromUtf8(ProductPageURL)), QUrl(QString::fromUtf8(ProductPageURL))}),
              browser.opened);
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(MessageBox::recorded().isEmpty());

    QTest::mouseClick(btnClose(box), Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
}

TEST_F(AboutBoxTest, AnAddressThatCannotBeOpenedIsReported)
{
    UrlRecorder browser;
    // An empty address, a local file, a bare path and an address without a host. The last has the
    // scheme the recorder listens to, so the empty list at the end shows that it was not handed
    // on.
    for (const QString& address : {QStringLiteral(""), QStringLiteral("file:///etc/passwd"),
                                  QStringLiteral("/usr/bin/xterm"), QStringLiteral("https://")}) {
        box.showProduct(QStringLiteral("Vorlane 1.0"), Description, QString(), address);
        // Cleared for each address, so that exactly one warning is counted per click.
        MessageBox::clearRecordedMessages();
        QTest::mouseClick(btnWebpage(box), Qt::LeftButton);
        ASSERT_EQ(1, MessageBox::recorded().size()) << address.toStdString();
        EXPECT_EQ(QMessageBox::Warning, MessageBox::recorded()[0].icon);
        EXPECT_EQ(QStringLiteral("The web page %1 could not be opened. Please open it in your web browser.").arg(address),
                  MessageBox::recorded()[0].text);
    }
    EXPECT_TRUE(browser.opened.isEmpty());
}

TEST(ShowAboutBox, ModalBoxCentredOverItsOwner)
{
    QWidget owner;
    owner.setGeometry(200, 150, 478, 297);
    owner.show();
    QString caption;
    QPoint shownAt;
    // showAboutBox returns only once the box is closed, so the second function has to click Close
    // while it is open. The result is the number of dialogs answered.
    const int shown = vorlane::testing::runAnsweringModals(
        [&] { showAboutBox(&owner, QStringLiteral("Vorlane 1.0"), Description, QString(), QString()); },
        [&](QWidget* modal) {
            // Copied while the box is open, because the checks run after it has been closed.
            caption = modal->windowTitle();
            shownAt = modal->pos();
            QTest::mouseClick(windowControl<QPushButton>(*modal, "btnClose"), Qt::LeftButton);
        });
    EXPECT_EQ(1, shown);
    EXPECT_EQ(QStringLiteral("About Vorlane 1.0"), caption);
    EXPECT_EQ(centerOverPosition(owner.frameGeometry(), QSize(381, 191), QGuiApplication::primaryScreen()->size()),
              shownAt);
}

} // namespace
} // namespace vorlane::app

#include "about_box_test.moc"
