/*
 * Checks how a window's stored position and size are read from settings lines, fitted to the
 * available screens, scaled for screens wider than 800 and written back. The tests run from the
 * plain arithmetic and list editing up to a full cycle of load, apply, store and write. Tests that
 * need a window build a fresh DesignedWindow, whose known geometry makes each expected number
 * computable by hand.
 */
#include "app/widgets/form_placement.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace vorlane::app {
namespace {

using vorlane::testing::ScratchFolder;

const QList<QRect> OneScreen = {QRect(0, 0, 1024, 768)};

// A window of the main window's design size with one named control on it.
struct DesignedWindow {
    DesignedWindow()
    {
        window.resize(478, 297);
        window.move(208, 165);
        window.setFont(QFont(QStringLiteral("Sans"), 8));
        // The window is the parent and deletes the label, so the raw pointer must not be deleted
        // and is valid only as long as the window.
        control = new QLabel(QStringLiteral("x"), &window);
        control->setObjectName(QStringLiteral("lsDir"));
        control->setGeometry(8, 12, 257, 21);
    }
    QWidget window;
    QLabel* control;
};

TEST(FormPlacement, ScaledLengthsRoundToTheNearestInteger)
{
    EXPECT_EQ(612, scaleLength(478, 1024, 800));
    EXPECT_EQ(380, scaleLength(297, 1024, 800));
    // The way back: 612 * 800 / 1024 = 478.125, which gives the design width again.
    EXPECT_EQ(478, scaleLength(612, 800, 1024));
    EXPECT_EQ(2, scaleLength(1, 3, 2));   // 1.5
    // Halves round away from zero, so negative lengths mirror positive ones.
    EXPECT_EQ(-2, scaleLength(-1, 3, 2)); // -1.5
    EXPECT_EQ(0, scaleLength(0, 1920, 800));
}

TEST(FormPlacement, AWindowOutOfSightComesBackOnScreen)
{
    // Wholly on a screen: unchanged.
    EXPECT_EQ(QRect(100, 50, 478, 297), keepOnScreen(QRect(100, 50, 478, 297), OneScreen));
    // Off every screen: moved into the primary one.
    EXPECT_EQ(QRect(0, 0, 478, 297), keepOnScreen(QRect(-5000, -5000, 478, 297), OneScreen));
    // Pushed back until the far edges touch: 1024 - 478 = 546 and 768 - 297 = 471.
    EXPECT_EQ(QRect(546, 471, 478, 297), keepOnScreen(QRect(5000, 5000, 478, 297), OneScreen));
    // Larger than the screen: shrunk to it. Absurdly small: raised to the minimum.
    EXPECT_EQ(QRect(0, 0, 1024, 768), keepOnScreen(QRect(10, 10, 100000, 100000), OneScreen));
    EXPECT_EQ(QRect(10, 10, 120, 60), keepOnScreen(QRect(10, 10, -3, 0), OneScreen));
    // Partly on a second screen: kept on the screen it overlaps most.
    const QList<QRect> twoScreens = {QRect(0, 0, 1024, 768), QRect(1024, 0, 1280, 1024)};
    EXPECT_EQ(QRect(1100, 50, 478, 297), keepOnScreen(QRect(1100, 50, 478, 297), twoScreens));
    // Only the vertical position changes: 1024 - 297 = 727, using the second screen's height.
    EXPECT_EQ(QRect(1100, 727, 478, 297), keepOnScreen(QRect(1100, 900, 478, 297), twoScreens));
}

TEST(FormPlacement, OnlyTheFirstLineOfEachPlacementKeyIsReplaced)
{
    SettingsLines lines = {"FormLeft=1", "formleft=2", "OpenDir=/x/", "FormWidth=oops"};
    replacePlacement(lines, "Form", QRect(-10, 20, 300, 200));
    // The new lines go to the end in key order, and the unreadable old width is dropped rather
    // than kept beside the new one.
    EXPECT_EQ(SettingsLines({"formleft=2", "OpenDir=/x/", "FormHeight=200", "FormLeft=-10", "FormTop=20", "FormWidth=300"}),
              lines);
}

TEST(FormPlacement, StoredValuesApplyAndMissingOnesKeepTheWindowsOwn)
{
    DesignedWindow designed;
    applyFormPlacement(&designed.window, {"FormLeft=100", "FormWidth=500", "FormTop=x"}, "Form", 800, OneScreen);
    // Top is not a number and height is missing, so 165 and 297 stay.
    EXPECT_EQ(QRect(100, 165, 500, 297), designed.window.geometry());
    EXPECT_EQ(QRect(8, 12, 257, 21), designed.control->geometry()); // 800 wide: no scaling

    // A file without lines changes nothing, not even the scale.
    applyFormPlacement(&designed.window, {}, "Form", 1024, OneScreen);
    EXPECT_EQ(QRect(100, 165, 500, 297), designed.window.geometry());
}

TEST(FormPlacement, WideScreensScaleTheWindowAndItsControlsOnce)
{
    DesignedWindow designed;
    // One unrelated line is enough for scaling to happen, unlike the empty list above.
    applyFormPlacement(&designed.window, {"OpenDir=/x/"}, "Form", 1024, OneScreen);
    EXPECT_EQ(QSize(612, 380), designed.window.size());
    EXPECT_EQ(QPoint(208, 165), designed.window.pos()); // the window's own position is not scaled
    // Each value is scaled by 1.28 and rounded by itself: 10.24, 15.36, 328.96 and 26.88.
    EXPECT_EQ(QRect(10, 15, 329, 27), designed.control->geometry());
    EXPECT_EQ(10, designed.window.font().pointSize()); // 8 * 1.28 = 10.24
}

TEST(FormPlacement, TheStoredSizeDoesNotGrowFromStartToStart)
{
    ScratchFolder app;
    const std::string file = app.path() + "Vorlane.ini";
    app.write("Vorlane.ini", "FormHeight=297\r\nFormLeft=30\r\nFormTop=40\r\nFormWidth=478\r\nOpenDir=/x/\r\n");
    for (int start = 0; start < 3; ++start) {
        DesignedWindow designed;
        applyFormPlacement(&designed.window, readSettingsFile(file), "Form", 1024, OneScreen);
        EXPECT_EQ(QSize(612, 380), designed.window.size());
        // As the program's exit stores it.
        SettingsLines lines = readSettingsFile(file);
        // The stored size is converted back to design units: 612 gives 478, and 380 * 800 / 1024 =
        // 296.875 gives 297. Storing the scaled size instead would enlarge the window at every
        // start.
        replacePlacement(lines, "Form", storedFrameOf(&designed.window));
        writeSettingsFile(file, lines);
        // The replaced lines were added after OpenDir, yet come first here, so writing puts the
        // lines in key order.
        EXPECT_EQ("FormHeight=297\r\nFormLeft=30\r\nFormTop=40\r\nFormWidth=478\r\nOpenDir=/x/\r\n",
                  app.read("Vorlane.ini"));
    }
}

TEST(FormPlacement, NothingIsLoadedWithoutAFileOrAPrefix)
{
    ScratchFolder app;
    DesignedWindow designed;
    loadFormPlacement(&designed.window, app.path() + "Vorlane.ini", "Form");
    EXPECT_EQ(QPoint(208, 165), designed.window.pos());
    EXPECT_FALSE(app.exists("Vorlane.ini"));
    app.write("Vorlane.ini", "FormLeft=1\r\n");
    // With an empty prefix even the FormLeft line now in the file has no effect.
    loadFormPlacement(&designed.window, app.path() + "Vorlane.ini", "");
    EXPECT_EQ(QPoint(208, 165), designed.window.pos());
}

} // namespace
} // namespace vorlane::app
