#include "app/widgets/form_placement.h"

#include <QWidget>

#include <gtest/gtest.h>


namespace vorlane::app {
namespace {

const QList<QRect> OneScreen = {QRect(0, 0, 1024, 768)};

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

// The stored size and place come back as they were: a missing value keeps the window's own, a
// size below the window's minimum is raised to it, one too large for the screen fitted to it.
// (Before the window is shown it has no frame, so its size is the stored one.)
TEST(FormPlacement, TheStoredSizeAndPlaceComeBackAsTheyWere)
{
    const struct {
        const char* what;
        StoredPlacement stored;
        QRect placed;
    } cases[] = {
        {"all four", {500, 30, 40, 800}, {30, 40, 800, 500}},
        {"the place only", {std::nullopt, 30, 40, std::nullopt}, {30, 40, 600, 400}},
        {"nothing stored", {}, {200, 100, 600, 400}},
        {"below the minimum", {100, 30, 40, 100}, {30, 40, 320, 240}},
        {"larger than the screen", {5000, 0, 0, 5000}, {0, 0, 1024, 768}},
        {"off the screen", {500, 9000, -9000, 800}, {224, 0, 800, 500}},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.setMinimumSize(320, 240);
        window.resize(600, 400);
        window.move(200, 100);
        applyFormPlacement(&window, c.stored, OneScreen);
        EXPECT_EQ(c.placed, window.geometry()) << c.what;
        // As the program stores it at its exit, with no frame drawn here.
        const StoredPlacement again = placementOf(&window);
        EXPECT_EQ((StoredPlacement{c.placed.height(), c.placed.left(), c.placed.top(), c.placed.width()}), again)
            << c.what;
    }
}

} // namespace
} // namespace vorlane::app
