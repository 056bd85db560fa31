// The Readability page's small pictures: the sentences' grades and the strip of the sentences in
// order, drawn by the pictures' own routines at the page's size, a strip cell opening the
// sentence view at its sentence, and none for a document without sentences.

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "analysis/pictures/picture_tables.h"
#include "analysis/pictures/sentence_pictures.h"
#include "app/main_window/main_window.h"
#include "app/pictures_window/picture_views.h"
#include "app/sentence_view/sentence_view.h"
#include "pictures/sentence_painters.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/main_window_fixture.h"

namespace vorlane::app {
namespace {

using vorlane::testing::windowControl;

// Twelve sentences, every third a long hard one.
std::string mixedDocument()
{
    std::string text;
    for (int i = 0; i < 12; ++i) {
        text += i % 3 == 1 ? "Administrative reorganisation necessitates considerable international cooperation "
                             "between departments today. "
                           : "The dog ran to the park and sat in the warm sun. ";
    }
    return text + '\n';
}

class ReadabilityPicturesTest : public vorlane::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        app.write("docs/mixed.txt", mixedDocument());
        app.write("docs/empty.txt", "");
        rememberFolder(docs());
        window = open();
        vorlane::testing::clickListedFile(*window, QStringLiteral("mixed.txt"));
    }

    std::unique_ptr<MainWindow> window;
};

TEST_F(ReadabilityPicturesTest, TheSentencesAtAGlanceAsThePicturesDrawThem)
{
    auto* grades = windowControl<SentenceHistogramView>(*window, "pbPageGradeHistogram");
    auto* strip = windowControl<SentenceStripView>(*window, "pbPageSentenceStrip");
    ASSERT_TRUE(grades->isVisible() && strip->isVisible());
    const std::vector<SentenceMark> marks = sentenceMarksOf(*window->document().standardModel);
    EXPECT_EQ(tabSeparatedText(gradeHistogramTable(gradeHistogram(marks))), tabSeparatedText(grades->table()));
    EXPECT_EQ(tabSeparatedText(sentenceStripTable(marks)), tabSeparatedText(strip->table()));

    // Pixel for pixel the routine's own drawing, at the page's text size.
    const qreal ratio = grades->devicePixelRatioF();
    QImage drawn(grades->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    {
        QPainter painter(&drawn);
        pictures::paintGradeHistogram(painter, QRectF(grades->rect()), marks, QString(), grades->unit());
    }
    EXPECT_EQ(
        drawn.convertToFormat(QImage::Format_RGB32), grades->grab().toImage().convertToFormat(QImage::Format_RGB32));

    // With VORLANE_GRAB_DIR set, the pictures as the page shows them, to look at.
    if (const QString folder = qEnvironmentVariable("VORLANE_GRAB_DIR"); !folder.isEmpty())
        windowControl(*window, "pnReadabilityPictures")
            ->grab()
            .save(folder + QStringLiteral("/readability-pictures.png"));

    // The chosen bar in words under the pictures.
    grades->setFocus();
    QTest::keyClick(grades, Qt::Key_End);
    EXPECT_EQ(grades->itemText(grades->currentItem()), windowControl<QLabel>(*window, "lblPicturesItem")->text());

    // Ctrl+C in a picture copies its table; elsewhere on the page, the page's figures.
    QTest::keyClick(grades, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QString::fromStdString(tabSeparatedText(grades->table())), QApplication::clipboard()->text());
    QTest::keyClick(windowControl(*window, "cbTargetGrade"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("mixed.txt")))
        << QApplication::clipboard()->text().toStdString();

    // A document without sentences shows none.
    vorlane::testing::clickListedFile(*window, QStringLiteral("empty.txt"));
    EXPECT_TRUE(windowControl(*window, "pnReadabilityPictures")->isHidden());
    EXPECT_FALSE(grades->isVisible());
    EXPECT_EQ(0, strip->itemCount());
}

// Tab to a picture below the page's fold: the page scrolls to show it.
TEST_F(ReadabilityPicturesTest, APictureTakingTheKeyboardIsScrolledIntoView)
{
    window->resize(window->minimumSize());
    QTest::qWait(10);
    auto* scroll = windowControl<QScrollArea>(*window, "sbReadability");
    auto* strip = windowControl<SentenceStripView>(*window, "pbPageSentenceStrip");
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);
    scroll->verticalScrollBar()->setValue(0);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    strip->setFocus(Qt::TabFocusReason);
    const QRect shown(strip->mapTo(scroll->viewport(), QPoint(0, 0)), strip->size());
    EXPECT_TRUE(scroll->viewport()->rect().intersects(shown));
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0);
}

TEST_F(ReadabilityPicturesTest, AStripCellOpensTheSentenceViewAtItsSentence)
{
    auto* strip = windowControl<SentenceStripView>(*window, "pbPageSentenceStrip");
    const QRectF cell = pictures::stripLayout(12, QRectF(strip->rect()), strip->unit()).cellRect(4);
    ASSERT_EQ(4, strip->sentencesOf(4).first); // a cell per sentence
    QTest::mouseClick(strip, Qt::LeftButton, {}, cell.center().toPoint());
    auto* view = window->findChild<SentenceView*>();
    ASSERT_NE(nullptr, view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isFilling(); }, 10000));
    EXPECT_EQ(SentenceMode::Standard, view->mode());
    const DocumentAnalysis& shown = window->document();
    const StandardSentence& fifth = shown.standardModel->sentences[4];
    EXPECT_EQ(QString::fromStdString(shown.text.substr(fifth.start, fifth.length)),
        windowControl<QPlainTextEdit>(*view, "reText")->textCursor().selectedText());
}

} // namespace
} // namespace vorlane::app
