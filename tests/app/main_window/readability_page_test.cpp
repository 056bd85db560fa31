// The main window's "Readability" page, and what the "Document" page says beside it.

#include <filesystem>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "app/main_window/document_page.h"
#include "app/main_window/figure_tooltips.h"
#include "app/main_window/main_window.h"
#include "app/main_window/readability_page.h"
#include "app/sentence_view/sentence_view.h"
#include "app/widgets/message_box.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/main_window_fixture.h"
#include "ui/link_label.h"

namespace vorlane::app {
namespace {

using vorlane::testing::windowControl;

// Three sentences of six one-syllable words each, 18 words and 51 letters in all. The figures
// expected in the first two tests are worked out from these counts, so changing a single word here
// shifts most of them.
constexpr char Cat[] = "The cat sat on the mat. The dog ran to the park. We had fun in the sun.";

class ReadabilityPageTest : public vorlane::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        // The expected texts are written with a decimal point ("116.15"), so the number format is
        // fixed here instead of being left to the machine the tests run on.
        MainWindowFixture::SetUp();
        useUsEnglishNumbers();
        rememberFolder(docs());
    }

    // Writes the document before the window opens, so that the file is already there to be listed.
    // A test that needs a second document writes it before calling this. The caller owns the
    // window, and pointers to its controls are good only while it lives.
    std::unique_ptr<MainWindow> openWith(const std::string& name, const std::string& text)
    {
        app.write("docs/" + name, text);
        auto window = open();
        vorlane::testing::clickListedFile(*window, QString::fromStdString(name));
        return window;
    }

    // Gives one text per measure, in the order of readabilityPageMeasures(). Unlike text(), it
    // reads hidden labels too, which is why "none" turns up for measures the page doesn't show.
    static QStringList values(const MainWindow& window)
    {
        QStringList texts;
        // windowControl takes a C string, so each name is copied into a std::string that ends in a
        // null; the temporary lives until the whole statement is done.
        for (const Measure* measure : readabilityPageMeasures())
            texts << windowControl<QLabel>(window, std::string(measure->pageControl).c_str())->text();
        return texts;
    }

    // Returns an empty string for a hidden label, so comparing with QString() means "nothing to
    // read here", whether the label is hidden or blank. isHidden() asks about the label itself,
    // not the tab it sits on, so it also works for a page that isn't in front.
    static QString text(const MainWindow& window, const char* label)
    {
        const auto* shown = windowControl<QLabel>(window, label);
        return shown->isHidden() ? QString() : shown->text();
    }

    // Picks a paragraph rule as a user would. setCurrentIndex() doesn't send activated(), which Qt
    // keeps for a choice made by the user, so it is emitted by hand. The rule must match the
    // item's text exactly, since findText() otherwise gives -1 and the box is left with no choice.
    // The wait at the end lets callers read the new figures at once.
    static void choose(const MainWindow& window, const char* rule)
    {
        auto* paragraphs = windowControl<QComboBox>(window, "cmbParagraphs");
        paragraphs->setCurrentIndex(paragraphs->findText(QLatin1String(rule)));
        emit paragraphs->activated(paragraphs->currentIndex());
        vorlane::testing::waitForAnalysis(window);
    }
};

TEST_F(ReadabilityPageTest, LeadsWithTheVerdictThenExplainsEveryFigure)
{
    const auto window = openWith("cat.txt", Cat);
    // The page is the first tab and is already in front, without the test having chosen it.
    auto* pages = windowControl<QTabWidget>(*window, "PageControl1");
    EXPECT_EQ(QStringLiteral("Readability"), pages->tabText(0));
    EXPECT_EQ(windowControl<QWidget>(*window, "tsReadability"), pages->currentWidget());

    EXPECT_EQ(QStringLiteral("Grade below 1"), text(*window, "lblVerdict"));
    EXPECT_EQ(QStringLiteral("Beginning readers, ages 5-6"), text(*window, "lblVerdictReaders"));
    // The five grades are -1.45, 2.40, 3.13, -4.07 and -5.09. The lowest is under 1 and is put in
    // words, the highest is rounded to one decimal. Reading Ease is likewise 116.1 in the verdict
    // but 116.15 in the list of figures.
    EXPECT_EQ(QStringLiteral("The five grade formulas give below 1 to 3.1."), text(*window, "lblVerdictSpread"));
    EXPECT_EQ(QStringLiteral("Flesch Reading Ease 116.1: very easy"), text(*window, "lblVerdictReadingEase"));
    EXPECT_EQ(QString(), text(*window, "lblStdNotEnglish"));
    EXPECT_EQ(QStringLiteral("Read with every line as a paragraph, as the text's shape tells."),
              text(*window, "lblReadAs"));
    // Reading Ease 206.835 - 1.015 x 6 - 84.6 = 116.145; grade 2.34 + 11.8 - 15.59 = -1.45; Fog 0.4 x 6;
    // SMOG 3.1291; Coleman-Liau 0.0588 x 283.33 - 0.296 x 16.67 - 15.8; ARI 4.71 x 2.83 + 3 - 21.43; LIX 6.
    // (100, 16.67) reads grade 1 on the Fry graph, (0, 16.67) grade 3 on the Raygor graph.
    // The measures of other languages than English are none (and not shown).
    EXPECT_EQ(QStringList({"3", "18", "18", "6.00", "1.00", "0", "51", "51", "0", "18", "116.15", "-1.45", "2.40",
                           "3.13", "-4.07", "-5.09", "6.00"})
                  + QStringList(11, QStringLiteral("none")) + QStringList({"1", "3"}),
              values(*window));
    // values() can't tell a hidden label from a shown one, so hiding is checked on its own: an
    // English text shows neither another language's measure nor the line about left-out English
    // formulas.
    EXPECT_TRUE(windowControl<QLabel>(*window, "lblStdAmstad")->isHidden());
    EXPECT_TRUE(windowControl<QLabel>(*window, "lblStdEnglishOnly")->isHidden());
    // Every figure explains itself: a tooltip, and each score's meaning on the page itself.
    QStringList shownTexts;
    for (const QLabel* label : window->findChild<QWidget*>(QStringLiteral("tsReadability"))->findChildren<QLabel*>())
        shownTexts << label->text();
    for (const Measure* measure : readabilityPageMeasures()) {
        const std::string name(measure->pageControl);
        EXPECT_FALSE(windowControl<QLabel>(*window, name.c_str())->toolTip().isEmpty()) << name;
        // Just the scores that belong to the standard need their meaning spelled out on the page;
        // for the other figures the tooltip checked above is enough.
        if (measure->format == MeasureFormat::Score && measure->inStandard) {
            // contains() on a string list compares whole strings, so one label must hold exactly
            // this meaning and nothing more. The size is passed along because the conversion then
            // doesn't depend on a closing null.
            EXPECT_TRUE(shownTexts.contains(QString::fromUtf8(measure->meaning.data(),
                                                              static_cast<qsizetype>(measure->meaning.size()))))
                << name;
        }
    }
    EXPECT_TRUE(windowControl<QLabel>(*window, "lblStdReadingEase")->toolTip().contains("plain English"));

    // The Document page says what its own figures are.
    EXPECT_EQ(QStringLiteral("Vorlane Readability"), windowControl<QLabel>(*window, "Label1")->text());
    // The labels of the "Document" page are read while the "Readability" tab stays in front.
    EXPECT_EQ(ownCountText(), windowControl<QLabel>(*window, "lblOwnCount")->text());
    EXPECT_TRUE(windowControl<QLabel>(*window, "lblOwnCount")->toolTip().contains(QStringLiteral("as a reader sees")));
    window->close();
}

TEST_F(ReadabilityPageTest, TheTargetSaysWhetherTheTextFitsAndCopyTakesThePage)
{
    const auto window = openWith("cat.txt", Cat);
    EXPECT_EQ(QString(), text(*window, "lblTargetVerdict"));
    // Until the box is ticked there is no target line at all, as the check above shows.
    windowControl<QCheckBox>(*window, "cbTargetGrade")->setChecked(true);
    windowControl<QSpinBox>(*window, "seTargetTo")->setValue(6);
    windowControl<QSpinBox>(*window, "seTargetFrom")->setValue(5);
    // The distance is taken from the near end of the target and the sentences are counted against
    // its upper end. With the text's grade a little under -1, a target from 5 is about 6 grades
    // away, and the target from 0 further down is about 1 away, written in the singular.
    EXPECT_EQ(QStringLiteral("About 6 grades below your target of 5 to 6; 0 of 3 sentences are above grade 6."),
              text(*window, "lblTargetVerdict"));
    // "From" is lowered before "to", so the range stays in order at each step: 5 to 6, then 0 to
    // 6, then 0 to 1.
    windowControl<QSpinBox>(*window, "seTargetFrom")->setValue(0);
    windowControl<QSpinBox>(*window, "seTargetTo")->setValue(1);
    EXPECT_EQ(QStringLiteral("About 1 grade below your target of 0 to 1; 0 of 3 sentences are above grade 1."),
              text(*window, "lblTargetVerdict"));
    // A "from" above "to" takes "to" with it.
    windowControl<QSpinBox>(*window, "seTargetFrom")->setValue(4);
    // "To" has moved from 1 to 4. With both ends equal, the copied text below names the target as
    // "4" and not as a range.
    EXPECT_EQ(4, windowControl<QSpinBox>(*window, "seTargetTo")->value());

    // Ctrl+C, wherever the focus is (here in a spin box): the path, the verdict, the target, then
    // one line per figure as vorlane-scan prints it.
    QApplication::clipboard()->clear();
    auto* from = windowControl<QSpinBox>(*window, "seTargetFrom");
    from->setFocus();
    // A spin box has a copy command of its own for its number, so it is a telling place to try the
    // page's shortcut.
    QTest::keyClick(from, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    // Name and value are parted by a tab. Of the 30 measures that values() lists, the 11 reading
    // "none" are left out, which leaves these 19 lines.
    EXPECT_EQ(QString::fromStdString(docs() + "cat.txt\n"
                                              "Grade below 1: beginning readers, ages 5-6 (the five grade formulas give "
                                              "below 1 to 3.1). Flesch Reading Ease 116.1: very easy.\n"
                                              "About 5 grades below your target of 4; 0 of 3 sentences are above "
                                              "grade 4.\n"
                                              "Sentences\t3\nWords\t18\nSyllables\t18\nWords per sentence\t6.00\n"
                                              "Syllables per word\t1.00\nPolysyllables\t0\nLetters\t51\nCharacters\t51\n"
                                              "Long words\t0\nMonosyllables\t18\nFlesch Reading Ease\t116.15\nFlesch-Kincaid grade\t-1.45\n"
                                              "Gunning Fog\t2.40\nSMOG\t3.13\nColeman-Liau\t-4.07\nARI\t-5.09\nLIX\t6.00\n"
                                              "Fry graph grade\t1\nRaygor graph grade\t3\n"),
              copied);
    // The right-click "Copy figures" copies the same.
    QApplication::clipboard()->clear();
    // The clipboard was emptied first, so the comparison below can pass only if the action fills
    // it again.
    auto* action = windowControl<QAction>(*window, "actCopyReadability");
    EXPECT_EQ(QStringLiteral("Copy figures"), action->text());
    action->trigger();
    EXPECT_EQ(copied, QApplication::clipboard()->text());
    window->close();
}

TEST_F(ReadabilityPageTest, TheParagraphRuleAndATextThatIsNotEnglish)
{
    // The Finnish letters are spelled as UTF-8 bytes. A hex escape swallows each hex digit that
    // follows it, so a letter from a to f straight after one would need the literal to be split
    // there.
    app.write("docs/finnish.txt", "Hyv\xc3\xa4\xc3\xa4 huomenta, mit\xc3\xa4 kuuluu t\xc3\xa4n\xc3\xa4\xc3\xa4n?\n");
    const auto window = openWith("heading.txt", "Chapter One\nIt was late. We left.\n");
    // Every line is a paragraph at first, so the heading counts as a sentence of its own: "Chapter
    // One", "It was late." and "We left." make 3.
    EXPECT_EQ(QStringLiteral("3"), windowControl<QLabel>(*window, "lblStdSentences")->text());
    choose(*window, "Blank lines between");
    // No blank line parts the two lines, so they are joined and the heading runs into the next
    // sentence: "Chapter One It was late." and "We left." make 2.
    EXPECT_EQ(QStringLiteral("2"), windowControl<QLabel>(*window, "lblStdSentences")->text());
    EXPECT_EQ(QStringLiteral("Read with paragraphs between blank lines, the lines inside them joined, as chosen."),
              text(*window, "lblReadAs"));
    // The sentence option is Vorlane's own count's alone.
    windowControl<QCheckBox>(*window, "cbIsLBSentence")->setChecked(false);
    // Waiting first means that a count changed by the option would have reached the label before
    // it is read.
    vorlane::testing::waitForAnalysis(*window);
    EXPECT_EQ(QStringLiteral("2"), windowControl<QLabel>(*window, "lblStdSentences")->text());
    choose(*window, "Every line");
    // Back to 3 although the sentence option is still off, so the heading counts here by the
    // paragraph rule alone.
    EXPECT_EQ(QStringLiteral("3"), windowControl<QLabel>(*window, "lblStdSentences")->text());

    // Mostly not English: the note in place of the verdict, here and on the "Document" page.
    vorlane::testing::clickListedFile(*window, QStringLiteral("finnish.txt"));
    const QString note = QString::fromUtf8(notEnglishNote().data(), static_cast<qsizetype>(notEnglishNote().size()));
    EXPECT_EQ(note, text(*window, "lblStdNotEnglish"));
    EXPECT_EQ(QString(), text(*window, "lblVerdict"));
    EXPECT_EQ(QString(), text(*window, "lblVerdictReaders"));
    // Only the end of this line is compared; what stands before the note is left open.
    EXPECT_TRUE(text(*window, "lblReadAs").endsWith(note));
    EXPECT_EQ(note, windowControl<QLabel>(*window, "lblDocNotEnglish")->text());
    EXPECT_FALSE(windowControl<QLabel>(*window, "lblDocNotEnglish")->isHidden());
    window->close();
}

// A text in another language: read in it as detected or chosen, its own measures and verdict,
// the English formulas left out with a line that says so; a language Vorlane has no measures
// for says that instead of a verdict. The choice is kept in the settings.
TEST_F(ReadabilityPageTest, TheLanguageDetectedOrChosenAndALanguageWithoutMeasures)
{
    // Written before the window opens, but clicked only after the German text has been tried with
    // a detected and a chosen language.
    app.write("docs/russian.txt", "Город стоит на большой реке. Летом сюда приезжает много людей, чтобы гулять по "
                                  "берегу и смотреть на корабли. В старом городе узкие улицы и старые дома.\n");
    const auto window = openWith("german.txt",
        "Die Stadt liegt an einem großen Fluss. Im Sommer kommen viele Menschen, um am Ufer spazieren zu gehen und "
        "die Schiffe zu beobachten. Die Altstadt hat enge Gassen, alte Häuser und eine schöne Kirche.\n");
    auto* language = windowControl<QComboBox>(*window, "cmbLanguage");
    QStringList items;
    for (int i = 0; i < language->count(); ++i)
        items << language->itemText(i);
    // Each language is listed under its own name. QString reads plain literals as UTF-8, so the
    // accented names match only if the compiler stores such literals as UTF-8.
    EXPECT_EQ(QStringList({"Automatic", "English", "Deutsch", "Fran\u00e7ais", "Espa\u00f1ol", "Italiano",
                  "Nederlands"}),
        items);
    // The box keeps saying "Automatic"; the language found is named in the label beside it, marked
    // "(detected)".
    EXPECT_EQ(QStringLiteral("Automatic"), language->currentText());
    EXPECT_EQ(QStringLiteral("Read as German (detected)."), text(*window, "lblReadAsLanguage"));
    EXPECT_TRUE(text(*window, "lblVerdict").contains(QStringLiteral("Schulstufe "))) << text(*window, "lblVerdict").toStdString();
    EXPECT_TRUE(text(*window, "lblVerdictReadingEase").startsWith(QStringLiteral("Amstad ")));
    // German shows its own formula and LIX, and hides the English Reading Ease and the French
    // Kandel-Moles.
    EXPECT_FALSE(windowControl<QLabel>(*window, "lblStdWstf1")->isHidden());
    EXPECT_TRUE(windowControl<QLabel>(*window, "lblStdReadingEase")->isHidden());
    EXPECT_TRUE(windowControl<QLabel>(*window, "lblStdKandelMoles")->isHidden());
    EXPECT_FALSE(windowControl<QLabel>(*window, "lblStdLix")->isHidden());
    // The line begins with the formulas left out and ends with the language; the list between them
    // isn't compared.
    EXPECT_TRUE(text(*window, "lblStdEnglishOnly").startsWith(QStringLiteral("Flesch Reading Ease, ")));
    EXPECT_TRUE(text(*window, "lblStdEnglishOnly").endsWith(QStringLiteral("read in German.")));
    EXPECT_TRUE(windowControl<QLabel>(*window, "lblDocNotEnglish")->text().contains(QStringLiteral("read as German")));

    // Chosen: the document is read again in that language.
    language->setCurrentIndex(language->findText(QStringLiteral("Fran\u00e7ais")));
    emit language->activated(language->currentIndex());
    vorlane::testing::waitForAnalysis(*window);
    EXPECT_EQ(QStringLiteral("Read as French (chosen)."), text(*window, "lblReadAsLanguage"));
    EXPECT_TRUE(text(*window, "lblVerdict").startsWith(QStringLiteral("Kandel-Moles "))) << text(*window, "lblVerdict").toStdString();
    EXPECT_FALSE(windowControl<QLabel>(*window, "lblStdKandelMoles")->isHidden());
    EXPECT_TRUE(windowControl<QLabel>(*window, "lblStdWstf1")->isHidden());

    // Russian, read as detected: counts and LIX, and the line in place of the verdict.
    language->setCurrentIndex(0);
    emit language->activated(0);
    vorlane::testing::waitForAnalysis(*window);
    vorlane::testing::clickListedFile(*window, QStringLiteral("russian.txt"));
    EXPECT_EQ(QStringLiteral("Vorlane has no readability measures for Russian."), text(*window, "lblStdNotEnglish"));
    EXPECT_EQ(QString(), text(*window, "lblVerdict"));
    // LIX works from sentence length and the share of long words, with no syllable count, so it
    // has a value in a language without measures of its own.
    EXPECT_NE(QStringLiteral("none"), windowControl<QLabel>(*window, "lblStdLix")->text());
    EXPECT_TRUE(windowControl<QLabel>(*window, "lblDocNotEnglish")->text().startsWith(
        QStringLiteral("Vorlane has no readability measures for Russian.")));

    // Dutch is chosen while the Russian text is open: what gets saved is the user's choice,
    // whatever the document's language.
    language->setCurrentIndex(language->findText(QStringLiteral("Nederlands")));
    emit language->activated(language->currentIndex());
    vorlane::testing::waitForAnalysis(*window);
    window->close();
    // Read after the window has closed. The file holds the short code "nl", not the name in the
    // box, and the line end in the search makes sure that nothing follows the code.
    EXPECT_NE(std::string::npos, app.read("Vorlane.ini").find("Language=nl\r\n"));
    // The next start reads the setting back.
    const auto again = open();
    EXPECT_EQ(QStringLiteral("Nederlands"), windowControl<QComboBox>(*again, "cmbLanguage")->currentText());
    again->close();
}

TEST_F(ReadabilityPageTest, AHardSentenceOpensTheSentenceViewOnIt)
{
    const auto window = openWith("mixed.txt",
                                 "The cat sat on the mat today. Extraordinarily complicated administrative regulations "
                                 "invariably necessitate considerable interpretation. The dog ran to the big park.\n");
    // The hard sentence is the second in the text, so the first link must follow difficulty, not
    // order in the document. Three sentences are enough to fill the third link as well.
    auto* first = windowControl<ui::LinkLabel>(*window, "hbHardSentence1");
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->toolTip().contains(QStringLiteral("Extraordinarily complicated")));
    EXPECT_FALSE(windowControl<QWidget>(*window, "hbHardSentence3")->isHidden());
    QTest::keyClick(first, Qt::Key_Return);
    // The view is looked up among the window's children, and the assertion stops the test before a
    // missing one is used.
    auto* view = window->findChild<SentenceView*>();
    ASSERT_NE(nullptr, view);
    // The view fills its text after it has opened, so the selection is read only once that is
    // done, with ten seconds at most.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isFilling(); }, 10000));
    EXPECT_EQ(SentenceMode::Standard, view->mode());
    EXPECT_TRUE(windowControl<QPlainTextEdit>(*view, "reText")->textCursor().selectedText().startsWith(
        QStringLiteral("Extraordinarily")));
    window->close();
}

TEST(ReadabilityPageValues, UseTheUserLocaleAndSayNoneWithoutAValue)
{
    // The default locale holds for the whole process, so it is set before any value is formatted
    // and put back at the end. Expectations that fail let the test run on to that last line; an
    // ASSERT in between would leave German numbers to the tests that follow.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The counts are set by hand, without a text: 12345 words in 1000 sentences give 12.345 words
    // per sentence, and 20000 syllables give about 1.62 per word.
    StandardCounts counts;
    counts.words = 12345;
    counts.sentences = 1000;
    counts.syllables = 20000;
    const QStringList german = readabilityRowValues(standardFiguresOf(counts, ParagraphRule::EveryLine));
    const std::vector<const Measure*> measures = readabilityPageMeasures();
    // The rows run parallel to the measures, so a measure's position is also its row. The key has
    // to exist, since a search that finds nothing gives an index one past the end.
    const auto readingEase = static_cast<qsizetype>(
        std::ranges::find(measures, std::string_view("flesch_reading_ease"), &Measure::key) - measures.begin());
    EXPECT_EQ(QStringLiteral("12.345"), german[1]);
    EXPECT_EQ(QStringLiteral("57,25"), german[readingEase]); // 206.835 - 12.530 - 137.060
    // With no words there is nothing to divide by, and the row says "none" instead of a number.
    EXPECT_EQ(QStringLiteral("none"), readabilityRowValues(standardFiguresOf(StandardCounts{}, ParagraphRule::EveryLine))[readingEase]);
    QLocale::setDefault(QLocale::c());
}

TEST(DocumentPageToolTips, GradeLevelSaysHowItRelatesToThePublishedGrade)
{
    // The tooltip is chosen from the label's text, figure included, so no window is needed. Only
    // the telling phrases are compared, which leaves the rest of the wording free.
    const QString toolTip = figureToolTip(QStringLiteral("Grade level: 3"));
    EXPECT_TRUE(toolTip.contains(QStringLiteral("5 higher than the published Flesch-Kincaid grade")));
    EXPECT_TRUE(toolTip.contains(QStringLiteral("\"Readability\" page")));
}

} // namespace
} // namespace vorlane::app
