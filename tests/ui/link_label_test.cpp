/*
 * Drives a LinkLabel with simulated mouse events and checks its colours and clicked() signals,
 * then renders one inside a parent and counts the pixels in the link colour.
 */
#include "ui/link_label.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vorlane::ui {
namespace {

TEST(LinkLabel, PressedColourWhileDownAndClickOnRelease)
{
    LinkLabel link(QStringLiteral("About"));
    link.resize(40, 14);
    QSignalSpy clicks(&link, &LinkLabel::clicked);
    EXPECT_EQ(QColor(Qt::blue), link.currentColor());
    EXPECT_EQ(Qt::PointingHandCursor, link.cursor().shape());
    EXPECT_TRUE(link.font().underline());

    QTest::mousePress(&link, Qt::LeftButton);
    EXPECT_EQ(QColor(Qt::red), link.currentColor());
    // With no position given, QTest uses the widget's centre, so the release falls inside the
    // label, as clicked() requires.
    QTest::mouseRelease(&link, Qt::LeftButton);
    EXPECT_EQ(QColor(Qt::blue), link.currentColor());
    EXPECT_EQ(1, clicks.count());

    link.setEnabled(false);
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_EQ(1, clicks.count()); // a disabled link does not click
}

TEST(LinkLabel, DrawnInTheLinkColourOnAButtonColouredParent)
{
    QWidget parent;
    parent.setBackgroundRole(QPalette::Button); // as the print progress dialog has it
    parent.resize(100, 30);
    LinkLabel link(QStringLiteral("Cancel"), &parent);
    link.setGeometry(5, 5, 85, 20);
    // grab() renders the label without showing its window.
    const QImage image = link.grab().toImage();
    int linkColoured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            linkColoured += image.pixelColor(x, y) == QColor(Qt::blue) ? 1 : 0;
    EXPECT_GT(linkColoured, 10); // the caption and its underline
}

} // namespace
} // namespace vorlane::ui
