// Windows open inside the screen's available area. The rule is checked on its own, and every
// window of the program is opened on the screen the tests run on: the offscreen platform's
// 800 x 600 in app_tests, and a 1280 x 800 screen at scale 2 (640 x 400) in app_scaled_screen_tests.

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "app/about_box/about_box.h"
#include "app/folder_overview/folder_overview.h"
#include "app/main_window/main_window.h"
#include "app/widgets/message_box.h"
#include "app/occurrences/occurrences_window.h"
#include "app/widgets/screen_fit.h"
#include "app/sentence_view/sentence_view.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::app {
namespace {

TEST(ScreenFit, AFrameIsShrunkToTheAreaAndMovedInOnlyWhereItCrossesAnEdge)
{
    const QRect area(0, 30, 800, 570); // a panel along the top
    const struct {
        const char* what;
        QRect frame;
        bool resizable;
        QRect fitted;
    } cases[] = {
        {"inside: unchanged", {100, 100, 400, 300}, true, {100, 100, 400, 300}},
        {"too wide and tall: the area", {0, 0, 960, 840}, true, {0, 30, 800, 570}},
        {"too wide only, placed right", {300, 100, 960, 300}, true, {0, 100, 800, 300}},
        {"past the right and bottom edges", {700, 500, 300, 200}, true, {500, 400, 300, 200}},
        {"under the panel", {50, 0, 300, 200}, true, {50, 30, 300, 200}},
        {"fixed size larger than the area keeps its title bar in sight", {-50, -50, 900, 700}, false, {0, 30, 900, 700}},
        {"fixed size past an edge is moved", {600, 100, 478, 330}, false, {322, 100, 478, 330}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fitted, fitFrameInto(c.frame, area, c.resizable)) << c.what;
}

class WindowsOnThisScreen : public vorlane::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        available = QGuiApplication::primaryScreen()->availableGeometry();
    }

    void expectInside(const QWidget& window, const char* what) const
    {
        EXPECT_TRUE(available.contains(window.frameGeometry()))
            << what << ": " << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
            << window.frameGeometry().width() << "x" << window.frameGeometry().height() << " on "
            << available.width() << "x" << available.height();
    }

    QRect available;
};

TEST_F(WindowsOnThisScreen, EveryWindowOpensInsideTheAvailableArea)
{
    const auto window = open();
    expectInside(*window, "main window");

    FolderOverview overview(window.get());
    overview.show();
    expectInside(overview, "folder overview");

    // A remembered size larger than the screen (stored on another one) gives way.
    SentenceView sentences(window.get());
    sentences.resize(1520, 1080);
    sentences.show();
    expectInside(sentences, "sentence view");

    OccurrencesWindow occurrences(window.get());
    occurrences.show();
    expectInside(occurrences, "occurrences window");

    AboutBox about(window.get());
    about.show();
    expectInside(about, "about box");
    window->close();
}

TEST_F(WindowsOnThisScreen, ARememberedSizeThatFitsIsKept)
{
    const QSize remembered(available.width() * 3 / 4, available.height() * 3 / 4);
    FolderOverview overview;
    overview.resize(remembered);
    overview.show();
    EXPECT_EQ(remembered, overview.size());
}

} // namespace
} // namespace vorlane::app
