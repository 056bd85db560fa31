// The main window grows: laid out in the desktop's font, every tab caption whole from its
// smallest size up, the file list, pages and word list growing with the frame, the links and
// the black bar along the bottom edge. Run on the offscreen platform's 800 x 600 screen (in
// app_tests) and on 1280 x 800 at scale factor 2 (in app_scaled_screen_tests). With
// VORLANE_GRAB_DIR set, each size's picture is saved there as a PNG, to look at.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "app/main_window/main_window.h"
#include "app/marks_view/marks_view.h"
#include "app/repetition_view/repetition_view.h"
#include "app/sentence_view/sentence_view.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/main_window_fixture.h"
#include "ui/link_label.h"

namespace vorlane::app {
namespace {

using vorlane::testing::windowControl;

constexpr char Story[] = "The Lighthouse Keeper\n\n"
                         "Every evening at dusk, Marta climbed the hundred and twelve steps of the old lighthouse. "
                         "She carried a tin lantern, a flask of tea and a notebook with a cracked green cover. The "
                         "lamp at the top no longer needed her; it had been automatic for years. Still, she climbed.\n\n"
                         "From the gallery she could see the whole bay. Fishing boats came home in a slow line, "
                         "their engines coughing like tired dogs. Gulls argued over the harbour wall.\n";

// Saves `widget`'s picture as NAME.png in VORLANE_GRAB_DIR, when that is set.
void keepGrab(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("VORLANE_GRAB_DIR");
    const QPixmap picture = widget.grab();
    EXPECT_FALSE(picture.isNull()) << name.toStdString();
    if (!folder.isEmpty()) {
        EXPECT_TRUE(picture.save(QDir(folder).filePath(name + QStringLiteral(".png")))) << name.toStdString();
    }
}

class MainWindowLayout : public vorlane::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        app.write("docs/the-lighthouse-keeper.txt", Story);
        rememberFolder(docs());
        available = QGuiApplication::primaryScreen()->availableGeometry();
        screenName = QStringLiteral("%1x%2-dpr%3")
                         .arg(available.width())
                         .arg(available.height())
                         .arg(QGuiApplication::primaryScreen()->devicePixelRatio());
    }

    // At `size`, every tab caption whole, and every link and the sentence option as wide as
    // their captions.
    void expectNothingCut(MainWindow& window, const char* what)
    {
        SCOPED_TRACE(what);
        auto* pages = windowControl<QTabWidget>(window, "PageControl1");
        const QTabBar* tabs = pages->tabBar();
        for (int i = 0; i < tabs->count(); ++i) {
            const int text = tabs->fontMetrics().horizontalAdvance(tabs->tabText(i));
            EXPECT_GE(tabs->tabRect(i).width(), text + 8) << tabs->tabText(i).toStdString();
            EXPECT_LE(tabs->tabRect(i).right(), tabs->width()) << tabs->tabText(i).toStdString();
        }
        EXPECT_LE(tabs->geometry().right(), pages->width());
        for (QWidget* page : {windowControl<QWidget>(window, "tsReadability"), windowControl<QWidget>(window, "tsStats"),
                 windowControl<QWidget>(window, "tsFrequency")}) {
            pages->setCurrentWidget(page);
            for (const ui::LinkLabel* link : window.findChildren<ui::LinkLabel*>()) {
                if (link->isVisible() && !link->objectName().startsWith(QLatin1String("hbHardSentence"))) {
                    EXPECT_GE(link->width(), link->sizeHint().width()) << link->objectName().toStdString();
                    // Nor cut off at the page's edge (a link scrolled out of the page's view shows none of it).
                    const QRect shown = link->visibleRegion().boundingRect();
                    if (!shown.isEmpty()) {
                        EXPECT_EQ(link->width(), shown.width()) << link->objectName().toStdString();
                    }
                }
            }
        }
        pages->setCurrentIndex(0);
        const auto* option = windowControl<QCheckBox>(window, "cbIsLBSentence");
        EXPECT_GE(option->width(), option->sizeHint().width());
        // The bottom row and the black bar along the bottom edge, the bar as wide as the window.
        const QWidget* bar = windowControl<QWidget>(window, "Shape1");
        EXPECT_EQ(window.height(), bar->geometry().bottom() + 1);
        EXPECT_EQ(window.width(), bar->width());
        EXPECT_LT(windowControl<QWidget>(window, "HotLabel1")->geometry().bottom(), bar->y());
    }

    QRect available;
    QString screenName;
};

TEST_F(MainWindowLayout, GrowsFromItsMinimumAndCutsNoCaption)
{
    const auto window = open();
    vorlane::testing::clickListedFile(*window, QStringLiteral("the-lighthouse-keeper.txt"));
    // The smallest size fits an 800 x 600 screen, frame and panels allowed for.
    EXPECT_LE(window->minimumWidth(), 800 - 16);
    EXPECT_LE(window->minimumHeight(), 600 - 64);

    window->resize(window->minimumSize());
    QTest::qWait(20);
    expectNothingCut(*window, "at the minimum");
    keepGrab(*window, QStringLiteral("main-window-minimum-") + screenName);
    const QSize files = windowControl<QWidget>(*window, "lbFiles")->size();
    const QSize pages = windowControl<QWidget>(*window, "PageControl1")->size();

    // As large as the screen leaves room for: the list and the pages take the room.
    window->resize(window->minimumSize().expandedTo(available.size() - QSize(16, 64)));
    QTest::qWait(20);
    expectNothingCut(*window, "filling the screen");
    keepGrab(*window, QStringLiteral("main-window-") + screenName);
    if (window->height() > window->minimumHeight() + 40) {
        EXPECT_GT(windowControl<QWidget>(*window, "lbFiles")->height(), files.height());
        EXPECT_GT(windowControl<QWidget>(*window, "PageControl1")->height(), pages.height());
    }
    if (window->width() > window->minimumWidth() + 40) {
        EXPECT_GT(windowControl<QWidget>(*window, "PageControl1")->width(), pages.width());
    }
    for (int page = 1; page < 3; ++page) {
        windowControl<QTabWidget>(*window, "PageControl1")->setCurrentIndex(page);
        QTest::qWait(20); // the page's scroll bars are set once it is laid out
        keepGrab(*window, QStringLiteral("main-window-page%1-").arg(page) + screenName);
    }

    // Maximised, it takes the screen's free area.
    window->showMaximized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->width() >= available.width() - 16; }, 2000));
    window->close();
}

// A German document at the window's smallest size: its verdict, and at the page's end the two
// choices and the "Read as" line whole.
TEST_F(MainWindowLayout, ADocumentInAnotherLanguageFitsTheSmallestWindow)
{
    app.write("docs/der-leuchtturm.txt",
        "Der alte Leuchtturmw\xc3\xa4rter stieg jeden Abend die Treppe hinauf und z\xc3\xbcndete das Licht an. "
        "Die Schiffe auf dem Meer sahen den hellen Schein schon von weitem und fanden so den sicheren Weg in den "
        "Hafen. Im Winter war der Wind oft so stark, dass die Fenster klirrten.\n");
    const auto window = open();
    vorlane::testing::clickListedFile(*window, QStringLiteral("der-leuchtturm.txt"));
    window->resize(window->minimumSize());
    QTest::qWait(20);
    keepGrab(*window, QStringLiteral("main-window-german-top-") + screenName);
    auto* scroll = windowControl<QScrollArea>(*window, "sbReadability");
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QTest::qWait(20);
    for (const char* name : {"cmbParagraphs", "cmbLanguage"}) {
        const auto* choice = windowControl<QComboBox>(*window, name);
        EXPECT_GE(choice->width(), choice->sizeHint().width()) << name;
        EXPECT_LE(choice->mapTo(scroll, QPoint(choice->width(), 0)).x(), scroll->viewport()->width()) << name;
    }
    const auto* line = windowControl<QLabel>(*window, "lblReadAsLanguage");
    EXPECT_EQ(QStringLiteral("Read as German (detected)."), line->text());
    EXPECT_GE(line->width(), line->fontMetrics().horizontalAdvance(line->text()));
    keepGrab(*window, QStringLiteral("main-window-german-") + screenName);
    window->close();
}

// The sentence and repetition views open beside the main window, fitted to the screen.
TEST_F(MainWindowLayout, TheViewsFitTheScreenBesideTheWindow)
{
    const auto window = open();
    vorlane::testing::clickListedFile(*window, QStringLiteral("the-lighthouse-keeper.txt"));
    window->onShowSentencesClicked();
    window->onRepeatedWordsClicked();
    auto* sentences = window->findChild<SentenceView*>();
    auto* repetition = window->findChild<RepetitionView*>();
    ASSERT_TRUE(sentences && repetition);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sentences->isFilling() && !repetition->isFilling(); }, 10000));
    for (QWidget* view : {static_cast<QWidget*>(sentences), static_cast<QWidget*>(repetition)}) {
        EXPECT_TRUE(available.contains(view->frameGeometry())) << view->objectName().toStdString();
        keepGrab(*view, view->objectName() + QLatin1Char('-') + screenName);
    }
    window->close();
}

// The marked text beside the window: on the screen, its panel's kinds and counts whole.
TEST_F(MainWindowLayout, TheMarkedTextFitsTheScreenAndCutsNoKind)
{
    const auto window = open();
    vorlane::testing::clickListedFile(*window, QStringLiteral("the-lighthouse-keeper.txt"));
    window->onShowMarksClicked();
    auto* marks = window->findChild<MarksView*>();
    ASSERT_NE(nullptr, marks);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !marks->isFilling(); }, 10000));
    EXPECT_TRUE(available.contains(marks->frameGeometry()));
    auto* kinds = windowControl<QListWidget>(*marks, "lbMarkKinds");
    for (int row = 0; row < kinds->count(); ++row) {
        const QRect item = kinds->visualItemRect(kinds->item(row));
        EXPECT_TRUE(kinds->viewport()->rect().contains(item)) << kinds->item(row)->text().toStdString();
        const int wanted = kinds->fontMetrics().horizontalAdvance(kinds->item(row)->text()) + kinds->iconSize().width();
        EXPECT_GE(item.width(), wanted) << kinds->item(row)->text().toStdString();
    }
    keepGrab(*marks, marks->objectName() + QLatin1Char('-') + screenName);
    window->close();
}

} // namespace
} // namespace vorlane::app
