#include "app/widgets/center_over.h"

#include <gtest/gtest.h>

namespace vorlane::app {
namespace {

TEST(CenterOver, CentresAndKeepsTwentyPixelsFromTheEdges)
{
    // Owner at 208 wide 486, dialog 611 wide: 208 + (-125 / 2 -> -62) = 146.
    EXPECT_EQ(146, centerOverPosition(QRect(208, 165, 486, 300), QSize(611, 100), QSize(1920, 1080)).x());
    // On a 640-pixel screen 146 + 611 crosses the edge: 640 - 611 - 20 = 9.
    EXPECT_EQ(9, centerOverPosition(QRect(208, 165, 486, 300), QSize(611, 100), QSize(640, 480)).x());
    // Centred left of the screen: 20.
    EXPECT_EQ(20, centerOverPosition(QRect(-130, 0, 200, 100), QSize(140, 50), QSize(800, 600)).x());
    // Vertical rule alike; a dialog taller than the screen ends above it.
    EXPECT_EQ(-70, centerOverPosition(QRect(0, 300, 100, 100), QSize(50, 650), QSize(800, 600)).y());
}

} // namespace
} // namespace vorlane::app
