// The History window on a store of known drafts: the chart's data table and its keys, the
// comparison of a known pair of drafts, choosing other drafts, the figures shown, saving and
// printing the chart, forgetting and clearing (asked with their counts), a renamed document,
// the store's faults, and what the window's settings keep.

#include "app/history_window/history_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "analysis/history/draft_tables.h"
#include "analysis/standard/standard_output.h"
#include "app/widgets/message_box.h"
#include "app/widgets/picture_view.h"
#include "tests/analysis/history/history_test_drafts.h"
#include "tests/app/history_window/history_fixture.h"
#include "tests/support/model_check.h"
#include "ui/link_label.h"

namespace vorlane::app {
namespace {

using vorlane::testing::windowControl;

// 2024-05-01 10:00:00 UTC, and the drafts a day and two hours after it.
constexpr std::int64_t May1 = 1714557600000;
// Milliseconds, the unit record() takes. The std::int64_t type makes 24 * Hour, 86,400,000, a
// 64-bit product before it is added to May1.
constexpr std::int64_t Hour = 3600 * 1000;

// The three texts are built for known differences. From draft 1 to 2 the dog's sentence grows: 1
// changed. From 2 to 3 the cat's sentence gains "big", the dog's breaks in two and the last one is
// new: 1 changed, 1 split, 1 added. From 1 to 3 the dog's sentence is the same in both, so there
// is no split: 1 changed, 2 added. A word altered here alters those counts in the tests.
const std::string Draft1 = "The cat sat on the mat. The dog ran to the park.";
const std::string Draft2 = "The cat sat on the mat. The dog ran to the park, and we had fun in the sun.";
// Four sentences, numbered from 0 for grade(): the cat's, the dog's, the fun and the radiation.
const std::string Draft3 = "The cat sat on the big mat. The dog ran to the park. We had fun in the sun. "
                           "Photosynthesis converts electromagnetic radiation.";

// Drafts go into the store directly through record(), with times the test chooses, and the window
// then reads them back. So the dates and counts it shows can be compared as exact text.
class HistoryWindowTest : public vorlane::testing::HistoryFixture {
protected:
    // The zone is fixed to UTC because the expected texts hold clock times: May1 must read
    // 10:00:00 on every machine.
    void SetUp() override
    {
        HistoryFixture::SetUp();
        const char* zone = std::getenv("TZ");
        // The value is copied before setenv, which may make the pointer from getenv invalid. An
        // unset TZ is kept as nullopt, apart from an empty one, so that TearDown can unset it
        // again.
        m_zone = zone != nullptr ? std::optional<std::string>(zone) : std::nullopt;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        // The file holds the text of the newest draft that recordThreeDrafts() records for it.
        essay = app.write("docs/essay.txt", Draft3);
    }
    void TearDown() override
    {
        // The pointer is null when the test opened no window or the window has already been
        // deleted.
        if (window)
            window->close();
        // Events posted by the closing run here, while the hooks, the zone and the data folder are
        // still the test's own.
        QApplication::processEvents();
        // The hooks belong to the class, not to one window, so one left set would answer in the
        // next test as well.
        HistoryWindow::setAskPathHook(nullptr);
        HistoryWindow::setAskPrinterHook(nullptr);
        if (m_zone)
            ::setenv("TZ", m_zone->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
        // Last, because it puts XDG_DATA_HOME back: a window still at work after that would look
        // for its store outside the test's folder.
        HistoryFixture::TearDown();
    }

    // Records `text` as a draft of `path` at `time`, as the program would have.
    void record(const std::string& path, const std::string& text, std::int64_t time) const
    {
        // The store is opened for this one call and released when the call returns, so the test
        // holds no connection of its own while the window works.
        auto store = history::HistoryStore::open(storeFile());
        // A failed ASSERT leaves this function only, and the calling test goes on. It also needs a
        // function returning void, which is why nothing is returned here.
        ASSERT_TRUE(store.ok()) << store.error().message;
        // The path is resolved in the same way as in recorded(), so a draft written here is found
        // again under the same key.
        ASSERT_TRUE(store.value()->record(history::testing::draftOf(text, history::resolvedDocumentPath(path), time)));
    }
    // The times come out as 2024-05-01 10:00:00, 2024-05-02 10:00:00 and 2024-05-02 12:00:00,
    // oldest first.
    void recordThreeDrafts() const
    {
        record(essay, Draft1, May1);
        record(essay, Draft2, May1 + 24 * Hour);
        record(essay, Draft3, May1 + 26 * Hour);
    }

    // Returns with the history already read, so a test can look at the controls at once. The
    // window is also kept in the member, which control() and TearDown use.
    HistoryWindow& openFor(const std::string& path)
    {
        window = openHistoryWindow(&owner, path);
        EXPECT_NE(window, nullptr);
        waitForReading();
        return *window;
    }
    void waitForReading() const
    {
        // qWaitFor runs the event loop between its checks, which lets the result of the reading
        // reach the window. It returns as soon as the reading ends; the 20 seconds are spent only
        // on a failure.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isReading(); }, 20000)) << "the history was not read";
    }

    template <typename Control = QWidget>
    Control* control(const char* name) const
    {
        return windowControl<Control>(*window, name);
    }
    // Reads a table the way a user copies it. copyTable() is given no table, so the focus picks
    // it, and with the selection cleared the whole table is copied, headings included. Each call
    // moves the focus and overwrites the clipboard.
    QString tableText(const char* name) const
    {
        auto* table = control<QTableView>(name);
        table->setFocus();
        table->clearSelection();
        window->copyTable();
        return QApplication::clipboard()->text();
    }

    std::string essay;
    QWidget owner;
    // A QPointer, as the window can be deleted before the test ends; a plain pointer would then
    // dangle in TearDown.
    QPointer<HistoryWindow> window;

private:
    // TZ as it was before the test; nullopt when it was not set.
    std::optional<std::string> m_zone;
};

// The cells of draft `draft`'s sentence `sentence` grade, as the tables write it.
std::string grade(const std::string& text, std::size_t sentence)
{
    // Worked out by the same draftOf() that record() uses, so the tests hold no fixed grades. The
    // index counts from 0, and at() throws if the text has fewer sentences.
    return twoDecimals(history::testing::draftOf(text).sentences.at(sentence).grade);
}

// The order of the steps matters: the newest pair is compared by default, so it is checked before
// a selection or the Enter key chooses another.
TEST_F(HistoryWindowTest, TheChartsDataAndWhatChangedBetweenTheNewestTwoDrafts)
{
    recordThreeDrafts();
    openFor(essay);
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("History - essay.txt"));
    EXPECT_EQ(control<QLabel>("lblHistoryDocument")->text(),
        QStringLiteral("essay.txt: 3 drafts, from 2024-05-01 10:00:00 to 2024-05-02 12:00:00."));
    EXPECT_FALSE(control<QLabel>("lblHistoryFault")->isVisible());

    // The two figure cells of a chart row, worked out from the text and written by the same
    // figureText() for the expected table.
    const auto figures = [](const std::string& text) {
        const history::DraftRecord draft = history::testing::draftOf(text);
        return history::figureText("consensus_grade", history::figureValue(draft.figures, "consensus_grade")) + "\t"
            + history::figureText("flesch_reading_ease", history::figureValue(draft.figures, "flesch_reading_ease"));
    };
    EXPECT_EQ(tableText("tvHistoryChart").toStdString(),
        "Draft\tRecorded\tConsensus grade\tFlesch Reading Ease\n"
        "1\t2024-05-01 10:00:00\t"
            + figures(Draft1)
            + "\n"
              "2\t2024-05-02 10:00:00\t"
            + figures(Draft2)
            + "\n"
              "3\t2024-05-02 12:00:00\t"
            + figures(Draft3) + "\n");

    // The keyboard goes from draft to draft, and the table follows.
    auto* chart = control<PictureView>("pbHistoryChart");
    // tableText() has left the focus in the table, so the chart is given it again before the keys.
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Home);
    QTest::keyClick(chart, Qt::Key_Right);
    // Items count from 0 and drafts from 1: Home goes to item 0, Right to item 1, which the label
    // calls draft 2.
    EXPECT_EQ(chart->currentItem(), 1);
    EXPECT_EQ(control<QTableView>("tvHistoryChart")->currentIndex().row(), 1);
    EXPECT_TRUE(control<QLabel>("lblHistoryChartItem")
                    ->text()
                    .startsWith(QStringLiteral("Draft: 2; Recorded: 2024-05-02 10:00:00; Consensus grade: ")));
    // Ctrl+C on the chart copies its table.
    QTest::keyClick(chart, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Draft\tRecorded\tConsensus grade")));

    // What changed from draft 2 to draft 3, hardest change first.
    EXPECT_EQ(control<QComboBox>("cbCompareOlder")->currentText(), QStringLiteral("Draft 2, 2024-05-02 10:00:00"));
    EXPECT_EQ(control<QComboBox>("cbCompareNewer")->currentText(), QStringLiteral("Draft 3, 2024-05-02 12:00:00"));
    EXPECT_TRUE(control<QLabel>("lblHistoryChanges")
                    ->text()
                    .startsWith(QStringLiteral(
                        "From draft 2, 2024-05-02 10:00:00 to draft 3, 2024-05-02 12:00:00:\nConsensus grade ")));
    EXPECT_TRUE(control<QLabel>("lblHistoryChanges")
                    ->text()
                    .endsWith(QStringLiteral("Sentences: 1 changed, 1 split, 1 added.")));
    // The added sentence has no grade or text before, so those cells are empty and two tabs meet.
    // The split one is sentence 1 of draft 2 and became sentences 1 and 2 of draft 3, so its cells
    // after hold both grades and both sentences.
    EXPECT_EQ(tableText("tvHistorySentenceChanges").toStdString(),
        "Change\tGrade before\tGrade after\tBefore\tAfter\n"
        "added\t\t"
            + grade(Draft3, 3)
            + "\t\tPhotosynthesis converts electromagnetic radiation.\n"
              "split\t"
            + grade(Draft2, 1) + "\t" + grade(Draft3, 1) + " and " + grade(Draft3, 2)
            + "\tThe dog ran to the park, and we had fun in the sun.\tThe dog ran to the park. We had fun in the sun.\n"
              "changed\t"
            + grade(Draft2, 0) + "\t" + grade(Draft3, 0) + "\tThe cat sat on the mat.\tThe cat sat on the big mat.\n");
    const QString figureChanges = tableText("tvHistoryFigureChanges");
    EXPECT_TRUE(figureChanges.startsWith(QStringLiteral("Figure\tBefore\tAfter\tChange\nSentences\t2\t4\t+2\n")))
        << figureChanges.toStdString();

    // Two drafts chosen in the table of drafts: what changed between them.
    auto* drafts = control<QTableView>("tvHistoryDrafts");
    // The check stays on the model until the test ends, so the choices made below run with it in
    // place.
    vorlane::testing::ModelCheck checked(drafts->model());
    drafts->selectRow(0);
    // Select without Clear adds the third row to the first; a second selectRow() would replace it
    // and leave one draft chosen.
    drafts->selectionModel()->select(
        drafts->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    waitForReading();
    EXPECT_EQ(control<QComboBox>("cbCompareOlder")->currentIndex(), 0);
    EXPECT_EQ(control<QComboBox>("cbCompareNewer")->currentIndex(), 2);
    // Draft 1 already has the dog's sentence as draft 3 has it, so nothing is split here: the
    // cat's is changed and the last two are added.
    EXPECT_TRUE(control<QLabel>("lblHistoryChanges")->text().endsWith(QStringLiteral("Sentences: 1 changed, 2 added.")))
        << control<QLabel>("lblHistoryChanges")->text().toStdString();

    // Enter on the second draft: what changed up to it, on the Changes page.
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Home);
    QTest::keyClick(chart, Qt::Key_Right);
    QTest::keyClick(chart, Qt::Key_Return);
    waitForReading();
    EXPECT_EQ(control<QTabWidget>("tcHistory")->currentWidget()->objectName(), QStringLiteral("tsHistoryChanges"));
    // Item 1 is compared with the draft just before it, so the pair moves from 0 and 2 to 0 and 1.
    EXPECT_EQ(control<QComboBox>("cbCompareOlder")->currentIndex(), 0);
    EXPECT_EQ(control<QComboBox>("cbCompareNewer")->currentIndex(), 1);
    EXPECT_TRUE(control<QLabel>("lblHistoryChanges")->text().endsWith(QStringLiteral("Sentences: 1 changed.")));

    // Any figure of the measure table: the chart and its table take it.
    window->findChild<QAction*>(QStringLiteral("actFigure_words"))->trigger();
    EXPECT_TRUE(tableText("tvHistoryChart")
                    .startsWith(QStringLiteral("Draft\tRecorded\tConsensus grade\tFlesch Reading Ease\tWords\n1\t")));
    // The window gives the figures by their keys, not their headings, with the new one after the
    // two shown from the start.
    EXPECT_EQ(window->chartFigures(), (std::vector<std::string>{"consensus_grade", "flesch_reading_ease", "words"}));
    EXPECT_EQ(MessageBox::recordedMessages(), QStringList());
}

TEST_F(HistoryWindowTest, ARenamedDocumentsHistoryForgottenAndTheWholeHistoryClearedEachAskedWithItsCount)
{
    const std::string old = app.write("docs/chapter-three.txt", Draft1);
    record(old, Draft1, May1);
    record(old, Draft2, May1 + Hour);
    const std::string renamed = app.path() + "docs/chapter-3.txt";
    // The old path must be gone from the disk, or the new file would be a second document beside
    // it.
    std::filesystem::rename(old, renamed);
    // The renamed file still holds Draft1; it gets Draft2, the text last recorded under the old
    // path, which is what ties the two together.
    app.write("docs/chapter-3.txt", Draft2);
    // Its text is the last draft recorded of a path that is gone: the history goes with it.
    record(renamed, Draft2, May1 + 2 * Hour);
    // A second document, there to show that forgetting the first leaves it alone.
    record(essay, Draft3, May1 + 3 * Hour);
    openFor(renamed);
    // Still two drafts, ending at 11:00:00: the text recorded at 12:00:00 equals the last draft,
    // so it adds none. With the essay's one draft the totals are 3 drafts of 2 documents.
    EXPECT_EQ(control<QLabel>("lblHistoryDocument")->text(),
        QStringLiteral("chapter-3.txt: 2 drafts, from 2024-05-01 10:00:00 to 2024-05-01 11:00:00.\nhistory of ")
            + QString::fromStdString(old));
    EXPECT_TRUE(control<QLabel>("lblHistoryTotals")
                    ->text()
                    .startsWith(QStringLiteral("The history holds 3 drafts of 2 documents, ")));

    // Asked first, with the count; "No" keeps it.
    MessageBox::setNextAnswer(QMessageBox::No);
    // The answer has to be set before the click, because the question is asked during it.
    QTest::mouseClick(control<QPushButton>("btnForgetDocument"), Qt::LeftButton);
    waitForReading();
    EXPECT_EQ(MessageBox::recordedMessages(),
        QStringList{QStringLiteral("Forget the history of chapter-3.txt? Its 2 drafts will be deleted.")});
    // Read from the store's file and not from the window, so it shows what was really kept.
    EXPECT_EQ(recorded(renamed).drafts.size(), 2U);
    MessageBox::setNextAnswer(QMessageBox::Yes);
    QTest::mouseClick(control<QPushButton>("btnForgetDocument"), Qt::LeftButton);
    waitForReading();
    EXPECT_TRUE(recorded(renamed).drafts.empty());
    EXPECT_EQ(recorded(essay).drafts.size(), 1U);
    EXPECT_TRUE(control<QLabel>("lblHistoryDocument")
                    ->text()
                    .startsWith(QStringLiteral("chapter-3.txt: no drafts recorded yet.")));
    EXPECT_FALSE(control<QPushButton>("btnForgetDocument")->isEnabled());

    // The two questions about forgetting are still in the list; without this the comparison with a
    // single message below would fail.
    MessageBox::clearRecordedMessages();
    MessageBox::setNextAnswer(QMessageBox::Yes);
    QTest::mouseClick(control<QPushButton>("btnClearHistory"), Qt::LeftButton);
    waitForReading();
    // Of 3 drafts and 2 documents, 1 and 1 are left, which also tests the singular wording.
    EXPECT_EQ(MessageBox::recordedMessages(),
        QStringList{QStringLiteral("Clear the whole history? Its 1 draft of 1 document will be deleted.")});
    EXPECT_TRUE(recorded(essay).drafts.empty());
    EXPECT_TRUE(control<QLabel>("lblHistoryTotals")
                    ->text()
                    .startsWith(QStringLiteral("The history holds 0 drafts of 0 documents")));
}

TEST_F(HistoryWindowTest, TheChartIsSavedAndPrintedWhole)
{
    recordThreeDrafts();
    openFor(essay);
    // Static, so that the hook can use it without a capture.
    static QString answer;
    answer = QString::fromStdString(app.path()) + QStringLiteral("essay history.svg");
    HistoryWindow::setAskPathHook([](QWidget*, const QString& suggested) {
        // The suggestion is the document's own folder and its name without ".txt". The answer
        // differs from it in folder and in ending, so the file read below shows that the answer
        // was followed.
        EXPECT_TRUE(suggested.endsWith(QStringLiteral("/docs/essay history.png"))) << suggested.toStdString();
        return answer;
    });
    QTest::mouseClick(control<QPushButton>("btnSavePicture"), Qt::LeftButton);
    // No wait is needed: the file is written before the click returns.
    const std::string svg = app.read("essay history.svg");
    for (const char* text : {"History: essay.txt", "3 drafts, from 2024-05-01 10:00:00 to 2024-05-02 12:00:00",
             "Consensus grade", "Flesch Reading Ease"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;

    static QString pdf;
    pdf = QString::fromStdString(app.path()) + QStringLiteral("chart.pdf");
    // Stands in for the print dialog: true means accepted, and the output goes to a PDF file, so
    // the test needs no printer.
    HistoryWindow::setAskPrinterHook([](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    QTest::mouseClick(control<QPushButton>("btnPrintChart"), Qt::LeftButton);
    const std::string printed = app.read("chart.pdf");
    // rfind with position 0 looks at the start of the text only, so this asks whether the file
    // begins with the PDF mark. The "%%EOF" below shows that it was written to its end.
    EXPECT_EQ(printed.rfind("%PDF", 0), 0U);
    EXPECT_NE(printed.find("%%EOF"), std::string::npos);
    EXPECT_EQ(MessageBox::recordedMessages(), QStringList());
}

TEST_F(HistoryWindowTest, TheStoresFaultShowsAndADamagedFileIsSaidOnce)
{
    // The main window's recording owns the lane the window and its future link read.
    startHistoryRecording(&owner);
    // A plain file in the place of the folder, so the folder cannot be made and the store cannot
    // be opened.
    dataHome.write("Vorlane", "not a folder");
    openFor(essay);
    const QString fault = historyLinkOffReason(&owner);
    EXPECT_TRUE(fault.contains(QString::fromStdString(dataHome.path() + "Vorlane"))) << fault.toStdString();
    // isVisibleTo() asks whether the label itself is shown within the window, whatever the state
    // of the window on the screen.
    EXPECT_TRUE(control<QLabel>("lblHistoryFault")->isVisibleTo(window));
    EXPECT_EQ(control<QLabel>("lblHistoryFault")->text(), QStringLiteral("The history cannot be used now: ") + fault);
    window->close();
    QApplication::processEvents();

    // A damaged file is moved aside and a new one started, said once, however often it is read.
    std::filesystem::remove(dataHome.path() + "Vorlane");
    std::filesystem::create_directory(dataHome.path() + "Vorlane");
    // Bytes without the header of an SQLite database, so the file exists but cannot be read as
    // one.
    dataHome.write("Vorlane/history.sqlite", std::string(8192, 'x'));
    openFor(essay);
    window->showDocument(essay);
    waitForReading();
    // Time for a second message to arrive; without it the count could be taken too early and pass.
    QTest::qWait(50);
    // An ASSERT, because first() below must not be called on an empty list.
    ASSERT_EQ(MessageBox::recordedMessages().size(), 1) << MessageBox::recordedMessages().join(u'\n').toStdString();
    EXPECT_TRUE(MessageBox::recordedMessages().first().contains(QStringLiteral("damaged")))
        << MessageBox::recordedMessages().first().toStdString();
    EXPECT_EQ(historyLinkOffReason(&owner), QString());
    EXPECT_FALSE(control<QLabel>("lblHistoryFault")->isVisibleTo(window));
}

// What the Keeping page sets goes to the recording at once and to "Vorlane.ini" at the end.
class HistorySettingsKept : public vorlane::testing::HistoryFixture {};

TEST_F(HistorySettingsKept, KeepSentenceTextsAndTheBoundsAreRecordedByAndKeptInTheSettingsFile)
{
    app.write("docs/essay.txt", "The cat sat on the mat.\n");
    rememberFolder(docs());
    auto main = open();
    vorlane::testing::clickListedFile(*main, QStringLiteral("essay.txt"));
    HistoryWindow* history = openHistoryWindow(main.get(), docs() + "essay.txt");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !history->isReading(); }, 20000));
    auto* keepTexts = windowControl<QCheckBox>(*history, "cbKeepSentenceTexts");
    auto* maxDrafts = windowControl<QSpinBox>(*history, "seHistoryMaxDrafts");
    EXPECT_TRUE(keepTexts->isChecked());
    EXPECT_EQ(maxDrafts->value(), 200);
    EXPECT_EQ(windowControl<QSpinBox>(*history, "seHistoryMaxMegabytes")->value(), 500);
    // Both are changed after the first draft was recorded, so that one was made under the old
    // settings.
    keepTexts->setChecked(false);
    maxDrafts->setValue(2);

    // Drafts recorded from now on keep no texts, and no more than two are kept.
    for (const char* text : {"The cat sat on the red mat.\n", "The cat sat on the big red mat.\n"}) {
        // Each text is clicked in the list instead of saved, because an opened document is
        // recorded at once and a save waits for its quiet time.
        app.write("docs/essay.txt", text);
        vorlane::testing::clickListedFile(*main, QStringLiteral("essay.txt"));
    }
    waitForHistory(*main);
    // Two waits: the first for the recording, this one for the window to read the new drafts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !history->isReading(); }, 20000));
    // Three drafts were recorded in all; the bound of 2 drops the oldest, so the two left were
    // both made without texts.
    EXPECT_EQ(recorded(docs() + "essay.txt").drafts.size(), 2U);
    // The comparison still finds the changed sentence without its text; only the cell is replaced.
    // Column 3 is "Before", after the change and the two grades.
    EXPECT_TRUE(
        windowControl<QLabel>(*history, "lblHistoryChanges")->text().endsWith(QStringLiteral("Sentences: 1 changed.")));
    EXPECT_EQ(windowControl<QTableView>(*history, "tvHistorySentenceChanges")->model()->index(0, 3).data().toString(),
        QStringLiteral("(text not kept)"));

    main->close();
    // The settings file is read after the main window is gone, as it is written at the end. The
    // history window is a child of the main one, so `history` must not be used again until it is
    // set anew.
    main.reset();
    EXPECT_NE(app.read("Vorlane.ini").find("HistoryMaxDrafts=2\r\n"), std::string::npos);
    EXPECT_NE(app.read("Vorlane.ini").find("KeepSentenceTexts=False\r\n"), std::string::npos);
    // This bound was left at 500, and a setting that was not changed is not written.
    EXPECT_EQ(app.read("Vorlane.ini").find("HistoryMaxMegabytes"), std::string::npos);
    main = open();
    history = openHistoryWindow(main.get(), docs() + "essay.txt");
    EXPECT_FALSE(windowControl<QCheckBox>(*history, "cbKeepSentenceTexts")->isChecked());
    EXPECT_EQ(windowControl<QSpinBox>(*history, "seHistoryMaxDrafts")->value(), 2);
    main->close();
}

// The Readability page's "Document history" link.
class DocumentHistoryLinkTest : public vorlane::testing::HistoryFixture {};

// The link is followed through its states: no document chosen, a store that cannot be used, and a
// store put right.
TEST_F(DocumentHistoryLinkTest, OpensTheHistoryOfTheDocumentShownOrSaysWhyItIsOff)
{
    app.write("docs/essay.txt", "The cat sat on the mat.\n");
    app.write("docs/notes.txt", "Some notes here. More notes.\n");
    rememberFolder(docs());
    // A file where the history's folder would be: the recording finds that out at its first draft.
    dataHome.write("Vorlane", "not a folder");
    auto main = open();
    auto* link = windowControl<ui::LinkLabel>(*main, "hbDocumentHistory");
    EXPECT_FALSE(link->isEnabled());
    EXPECT_EQ(link->toolTip(), QStringLiteral("Please select a document to see its history."));
    vorlane::testing::clickListedFile(*main, QStringLiteral("essay.txt"));
    waitForHistory(*main);
    EXPECT_FALSE(link->isEnabled());
    EXPECT_EQ(link->toolTip(), QStringLiteral("The history cannot be used now: ") + historyLinkOffReason(main.get()));
    // The line above would also pass with an empty reason; this makes sure that it names the path
    // in the way.
    EXPECT_TRUE(link->toolTip().contains(QString::fromStdString(dataHome.path() + "Vorlane")))
        << link->toolTip().toStdString();

    // Put right, the next draft is recorded and the link opens the document's history.
    std::filesystem::remove(dataHome.path() + "Vorlane");
    vorlane::testing::clickListedFile(*main, QStringLiteral("notes.txt"));
    waitForHistory(*main);
    // An ASSERT, because a click on a disabled link would open nothing and the steps below need
    // the window.
    ASSERT_TRUE(link->isEnabled());
    QTest::mouseClick(link, Qt::LeftButton);
    // An empty name matches any, so the window is found by its type among the direct children of
    // the main window.
    auto* history = main->findChild<HistoryWindow*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !history->isReading(); }, 20000));
    EXPECT_EQ(history->windowTitle(), QStringLiteral("History - notes.txt"));
    // One draft, that of the notes: it was recorded after the store was put right.
    EXPECT_EQ(windowControl<QTableView>(*history, "tvHistoryDrafts")->model()->rowCount(), 1);
    main->close();
}

} // namespace
} // namespace vorlane::app
