#include "ui/link_label.h"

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
    QTest::mouseRelease(&link, Qt::LeftButton);
    EXPECT_EQ(QColor(Qt::blue), link.currentColor());
    EXPECT_EQ(1, clicks.count());

    link.setEnabled(false);
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_EQ(1, clicks.count()); // a disabled link does not click
}

} // namespace
} // namespace vorlane::ui
