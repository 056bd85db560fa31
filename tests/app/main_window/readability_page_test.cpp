// The main window's "Standard" page and the Document page's grade tooltip.

#include <filesystem>
#include <memory>

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "app/main_window/figure_tooltips.h"
#include "app/main_window/main_window.h"
#include "app/widgets/message_box.h"
#include "app/main_window/print_vorlane.h"
#include "app/main_window/standard_page.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::app {
namespace {

using vorlane::testing::ScratchFolder;
using vorlane::testing::windowControl;

class StandardPageTest : public vorlane::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        useUsEnglishNumbers();
        rememberFolder(docs());
    }

    std::unique_ptr<MainWindow> openWith(const std::string& name, const std::string& text)
    {
        app.write("docs/" + name, text);
        auto window = open();
        vorlane::testing::clickListedFile(*window, QString::fromStdString(name));
        return window;
    }

    static QStringList values(const MainWindow& window)
    {
        QStringList texts;
        for (const Measure* measure : standardPageMeasures())
            texts << windowControl<QLabel>(window, std::string(measure->pageControl).c_str())->text();
        return texts;
    }
};

TEST_F(StandardPageTest, ShowsTheFiguresOfAKnownDocument)
{
    const auto window = openWith("cat.txt", "The cat sat on the mat. The dog ran to the park. We had fun in the sun.");
    auto* pages = windowControl<QTabWidget>(*window, "PageControl1");
    ASSERT_EQ(3, pages->count());
    EXPECT_EQ(QStringLiteral("Standard"), pages->tabText(2));
    EXPECT_EQ(windowControl<QWidget>(*window, "tsStandard"), pages->widget(2));
    // Reading Ease 206.835 - 1.015 x 6 - 84.6 = 116.145; grade 2.34 + 11.8 - 15.59 = -1.45; Fog 0.4 x 6;
    // SMOG 3.1291; Coleman-Liau 0.0588 x 283.33 - 0.296 x 16.67 - 15.8; ARI 4.71 x 2.83 + 3 - 21.43; LIX 6.
    EXPECT_EQ(QStringList({"3", "18", "18", "0", "51", "51", "0", "116.15", "-1.45", "2.40", "3.13", "-4.07", "-5.09",
                           "6.00"}),
              values(*window));
    EXPECT_TRUE(windowControl<QLabel>(*window, "lblStdNotEnglish")->isHidden());
    for (const Measure* measure : standardPageMeasures()) {
        const std::string name(measure->pageControl);
        EXPECT_FALSE(windowControl<QLabel>(*window, name.c_str())->toolTip().isEmpty()) << name;
    }
    EXPECT_TRUE(windowControl<QLabel>(*window, "lblStdReadingEase")->toolTip().contains("plain English"));
    EXPECT_TRUE(windowControl<QLabel>(*window, "lblStdSmog")->toolTip().contains("health"));
    ASSERT_TRUE(window->document().standard.has_value());
    EXPECT_EQ(window->document().standard->counts.words, 18);
    window->close();
}

TEST_F(StandardPageTest, TheSentenceOptionAndANonEnglishText)
{
    app.write("docs/finnish.txt", "Hyv\xc3\xa4\xc3\xa4 huomenta, mit\xc3\xa4 kuuluu t\xc3\xa4n\xc3\xa4\xc3\xa4n?\n");
    const auto window = openWith("heading.txt", "Chapter One\nIt was late. We left.\n");
    auto* option = windowControl<QCheckBox>(*window, "cbIsLBSentence");
    option->setChecked(true); // each change analyses the document again
    vorlane::testing::waitForAnalysis(*window);
    EXPECT_EQ(QStringLiteral("3"), windowControl<QLabel>(*window, "lblStdSentences")->text());
    option->setChecked(false);
    vorlane::testing::waitForAnalysis(*window);
    EXPECT_EQ(QStringLiteral("2"), windowControl<QLabel>(*window, "lblStdSentences")->text());
    EXPECT_TRUE(windowControl<QLabel>(*window, "lblStdNotEnglish")->isHidden());

    vorlane::testing::clickListedFile(*window, QStringLiteral("finnish.txt"));
    EXPECT_FALSE(windowControl<QLabel>(*window, "lblStdNotEnglish")->isHidden());
    EXPECT_EQ(notEnglishNote(), windowControl<QLabel>(*window, "lblStdNotEnglish")->text());
    window->close();
}

TEST(StandardPageValues, UseTheUserLocaleAndSayNoneWithoutAValue)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    StandardCounts counts;
    counts.words = 12345;
    counts.sentences = 1000;
    counts.syllables = 20000;
    const QStringList german = standardRowValues(standardFiguresOf(counts));
    EXPECT_EQ(QStringLiteral("12.345"), german[1]);
    EXPECT_EQ(QStringLiteral("57,25"), german[7]); // 206.835 - 12.530 - 137.060
    EXPECT_EQ(QStringLiteral("none"), standardRowValues(standardFiguresOf(StandardCounts{}))[7]);
    QLocale::setDefault(QLocale::c());
}

TEST(StandardReportBlock, HoldsTheSameLinesAsVorlaneScan)
{
    const StandardFigures figures = standardText("The cat sat on the mat. The dog ran to the park.", ParagraphRule::EveryLine).figures;
    EXPECT_EQ("sentences: 2\r\nwords: 12\r\nsyllables: 12\r\npolysyllables: 0\r\nletters: 35\r\ncharacters: 35\r\n"
              "long_words: 0\r\nmostly_english: true\r\nflesch_reading_ease: 116.15\r\nflesch_kincaid_grade: -1.45\r\n"
              "gunning_fog: 2.40\r\nsmog: 3.13\r\ncoleman_liau: -3.58\r\nari: -4.69\r\nlix: 6.00",
              standardCaption(figures));
}

TEST(DocumentPageToolTips, GradeLevelSaysHowItRelatesToThePublishedGrade)
{
    const QString toolTip = figureToolTip(QStringLiteral("Grade level: 3"));
    EXPECT_TRUE(toolTip.contains(QStringLiteral("5 higher than the published Flesch-Kincaid grade")));
    EXPECT_TRUE(toolTip.contains(QStringLiteral("\"Standard\" page")));
}

} // namespace
} // namespace vorlane::app
