// The main window and the disk: Ctrl+O, the file list following its folder, the figures and the
// open windows following the shown document, and a document that has gone.

#include <filesystem>
#include <fstream>
#include <memory>

#include <QFileDialog>
#include <QLabel>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "app/file_list/document_watcher.h"
#include "app/file_list/file_list_box.h"
#include "app/file_list/filter_combo_box.h"
#include "app/folder_overview/folder_overview.h"
#include "app/main_window/main_window.h"
#include "app/widgets/message_box.h"
#include "app/occurrences/occurrences_window.h"
#include "app/repetition_view/repetition_view.h"
#include "app/sentence_view/sentence_view.h"
#include "app/main_window/word_list_items.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/main_window_fixture.h"
#include "tests/app/modal_dialogs.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::app {
namespace {

namespace fs = std::filesystem;
using vorlane::testing::clickListedFile;
using vorlane::testing::runAnsweringModals;
using vorlane::testing::ScratchFolder;
using vorlane::testing::windowControl;

// Runs a real main window over a scratch folder and changes the files under it, to check that the
// list, the figures and the open views catch up. The fixture writes the files first and opens the
// window afterwards, so a test starts with the folder listed and no document clicked. A test then
// changes the disk and waits with QTest::qWaitFor, which keeps the event loop turning so that the
// change can be noticed and the analysis can finish. Modal dialogs block their caller, so they are
// driven from the callback given to runAnsweringModals.
constexpr char FirstStory[] = "The keeper climbed the stairs. The lamp was cold, and the keeper was tired.\n";
// Has "keeper" twice, as FirstStory does, so the occurrences test adds one more sentence with the
// word to make the count move.
constexpr char SecondStory[] = "The gulls came back at dawn. The gulls cried and the keeper slept on the stairs. "
                               "Then the keeper woke.\n";
// Long enough for any report of the disk to have come.
constexpr int QuietMs = DocumentWatcher::MaxDelayMs + 500;
// An upper bound, not a delay: QTest::qWaitFor returns as soon as its condition holds, so only a
// failing wait takes the full five seconds.
constexpr int ReportMs = 5000;

// The window is a member here, not a local of each test, because the helpers below read its
// controls and TearDown has to close it.
class FollowingTheDisk : public vorlane::testing::MainWindowFixture {
protected:
    // The files exist before the folder is remembered and the window opened, so b-story.txt and
    // c-notes.txt are in the first listing. far.txt lies in a sibling folder, where only the file
    // dialog test goes.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        fs::create_directory(app.path() + "other");
        app.write("docs/b-story.txt", FirstStory);
        app.write("docs/c-notes.txt", "Some notes here. More notes.\n");
        app.write("other/far.txt", SecondStory);
        rememberFolder(docs());
        window = open();
    }
    // Closes the window before the base class takes its own things down. GoogleTest runs TearDown
    // even after a fatal failure in SetUp, so the window may still be null here.
    void TearDown() override
    {
        if (window)
            window->close();
        MainWindowFixture::TearDown();
    }
    // Adds no separator: app.path() already ends in one, and the name is relative to the program
    // folder, as in "docs/b-story.txt".
    QString path(const std::string& name) const { return QString::fromStdString(app.path() + name); }
    FileListBox* files() const { return windowControl<FileListBox>(*window, "lbFiles"); }
    // The same label carries either the figures, starting "Chars: ", or the notice that the
    // document is gone, so tests tell the two states apart by its text.
    QString statistics() const { return windowControl<QLabel>(*window, "lblStats")->text(); }
    // Names come in row order, so comparing the result with a literal list checks the sorting as
    // well as the contents.
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < files()->count(); ++i)
            names.append(files()->item(i)->text());
        return names;
    }
    DocumentWatcher* watcher() const { return windowControl<DocumentWatcher>(*window, "documentWatcher"); }

    // Owns the window and, through Qt's parent links, the views that findChild returns; those raw
    // pointers must not be used once the window is destroyed.
    std::unique_ptr<MainWindow> window;
};

TEST_F(FollowingTheDisk, CtrlOOpensTheChosenDocumentThroughAFileDialog)
{
    // Set before the dialog opens, because the test expects the dialog to start with the filter
    // chosen in the main window.
    windowControl<FilterComboBox>(*window, "FilterComboBox1")->setCurrentIndex(3); // "Text Documents"
    QString startedIn;
    QStringList filters;
    QString filterShown;
    const int dialogs = runAnsweringModals(
        [&] {
            // A shortcut reaches only the active window, so the window is activated before the key
            // is sent.
            window->activateWindow();
            QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        },
        [&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            // A failed ASSERT leaves only this callback, not the test; the checks after the run
            // still execute.
            ASSERT_NE(nullptr, dialog);
            EXPECT_EQ(QStringLiteral("OpenDialog1"), dialog->objectName());
            startedIn = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            filterShown = dialog->selectedNameFilter();
            // Picks a file outside the folder the dialog started in, so that the list has to
            // change folder as well as selection.
            dialog->selectFile(path("other/far.txt"));
            // QFileDialog::accept() is protected in C++, but it is a slot, so it can be called by
            // name through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
    EXPECT_EQ(1, dialogs);
    EXPECT_EQ(path("docs"), startedIn);
    // Fatal, because filters.first() below needs a list that is not empty.
    ASSERT_EQ(9, filters.size());
    EXPECT_EQ(QStringLiteral("All Documents (*.htm *.html *.rtf *.txt *.docx *.odt *.epub *.md *.markdown *.pdf)"),
              filters.first());
    EXPECT_EQ(QStringLiteral("Text Documents (*.txt)"), filterShown);
    // Opened as `vorlane FILE` opens it: its folder listed, the document selected and analysed.
    vorlane::testing::waitForAnalysis(*window);
    EXPECT_EQ(path("other/far.txt"), files()->fileName());
    EXPECT_TRUE(statistics().startsWith(QStringLiteral("Chars: "))) << statistics().toStdString();
    EXPECT_EQ(QStringList(), MessageBox::recordedMessages());

    // Cancelled, the dialog changes nothing.
    runAnsweringModals([&] { window->openDocumentDialog(); }, [](QWidget* modal) { modal->close(); });
    // Still far.txt, the file chosen in the first run, so closing the second dialog has neither
    // cleared nor moved the selection.
    EXPECT_EQ(path("other/far.txt"), files()->fileName());
}

TEST_F(FollowingTheDisk, TheListFollowsItsFolderKeepingTheSelection)
{
    clickListedFile(*window, QStringLiteral("c-notes.txt"));
    const QString figures = statistics();
    // Sorts ahead of both listed files, so the selected c-notes.txt moves from row 1 to row 2. A
    // selection kept by row number would end up on b-story.txt.
    app.write("docs/a-new.txt", "A new file.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed().contains(QStringLiteral("a-new.txt")); }, ReportMs));
    EXPECT_EQ(QStringList({"a-new.txt", "b-story.txt", "c-notes.txt"}), listed());
    EXPECT_EQ(path("docs/c-notes.txt"), files()->fileName()); // still selected, not analysed again
    EXPECT_EQ(figures, statistics());

    // A removal, a rename and a new file of an unlisted type follow each other without a wait, so
    // the list may pass through states in between. The wait below is for the complete final list.
    fs::remove(docs() + "b-story.txt");
    fs::rename(docs() + "a-new.txt", docs() + "d-renamed.txt");
    app.write("docs/ignored.jpg", "not a document");
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == QStringList({"c-notes.txt", "d-renamed.txt"}); }, ReportMs))
        << listed().join(' ').toStdString();
    EXPECT_EQ(path("docs/c-notes.txt"), files()->fileName());
    EXPECT_EQ(QStringList(), MessageBox::recordedMessages());
}

TEST_F(FollowingTheDisk, ADocumentRewrittenOnDiskIsAnalysedOnceMore)
{
    clickListedFile(*window, QStringLiteral("b-story.txt"));
    // Kept to recognise the new analysis: the rewritten text has other figures, so the label must
    // come to differ from this.
    const QString before = statistics();
    // The list order and the page chosen stay through the analysis.
    windowControl<QRadioButton>(*window, "RadioButton1")->click();
    auto* pages = windowControl<QTabWidget>(*window, "PageControl1");
    pages->setCurrentIndex(1);
    // Made after the click and before the write, so it counts only the signals that the save below
    // causes.
    QSignalSpy analysedAgain(watcher(), &DocumentWatcher::documentChanged);
    {
        // A save in three writes.
        std::ofstream out(docs() + "b-story.txt", std::ios::binary | std::ios::trunc);
        // Each piece is flushed and followed by 40 ms of event loop, so the watcher has the chance
        // to see the file truncated and half written. One report is expected for the whole save.
        for (const std::string piece : {"The gulls came back at dawn. ", "The gulls cried and the keeper slept. ",
                                        "Then the keeper woke.\n"}) {
            out << piece << std::flush;
            QTest::qWait(40);
        }
    }
    // Being different from before is not enough, since an empty label differs too; the wait ends
    // only when new figures are there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return statistics() != before && !statistics().isEmpty(); }, ReportMs));
    // Stays past the watcher's longest delay, so that a second report, if one came, would be in
    // the count checked next.
    QTest::qWait(QuietMs);
    EXPECT_EQ(1, analysedAgain.count());
    EXPECT_EQ(1, pages->currentIndex());
    EXPECT_TRUE(windowControl<QRadioButton>(*window, "RadioButton1")->isChecked());
    // The new text has "the" four times, more than any other word. In alphabetical order "and"
    // would come first, so this line shows that the order by frequency was kept.
    EXPECT_TRUE(windowControl<QListWidget>(*window, "lbWords")->item(0)->text().startsWith(QStringLiteral("the - ")));
    EXPECT_EQ(QStringList(), MessageBox::recordedMessages());
    // The figures are those a click on the document gives now.
    const QString followed = statistics();
    // Analyses the file again by an ordinary click, to show that following the disk gave the same
    // figures and not those of a partly written file.
    clickListedFile(*window, QStringLiteral("b-story.txt"));
    EXPECT_EQ(followed, statistics());
}

TEST_F(FollowingTheDisk, ADocumentDeletedWhileShownIsSaidToBeGone)
{
    clickListedFile(*window, QStringLiteral("b-story.txt"));
    fs::remove(docs() + "b-story.txt");
    const QString gone = path("docs/b-story.txt") + QStringLiteral(" no longer exists");
    // The label may hold zero-width spaces (U+200B) inside the path, so they are stripped before
    // comparing. statistics() returns its own string, so remove() does not touch the label.
    ASSERT_TRUE(QTest::qWaitFor([&] { return statistics().remove(QChar(0x200b)) == gone; }, ReportMs))
        << statistics().toStdString();
    EXPECT_TRUE(windowControl<QLabel>(*window, "lblReadability")->text().isEmpty());
    EXPECT_EQ(0, windowControl<QListWidget>(*window, "lbWords")->count());
    EXPECT_FALSE(windowControl<QWidget>(*window, "hbPrintVorlane")->isEnabled());
    // The window's own record of the document has to be emptied too, not just the labels, since
    // its other commands work from it.
    EXPECT_FALSE(window->document().hasText);
    EXPECT_EQ(QStringList(), MessageBox::recordedMessages()); // said on the page, not in a box
    // A wait of its own, because the list may drop the file later than the page reports it gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == QStringList({"c-notes.txt"}); }, ReportMs));
}

TEST_F(FollowingTheDisk, ClickingADeletedFileSaysItIsGone)
{
    // Gone before the list could follow: a watcher that sees nothing.
    windowControl<DocumentWatcher>(*window, "documentWatcher")->setFolder(QString());
    // With the watcher pointed at no folder, the deletion goes unnoticed and the stale row is
    // still there to be clicked.
    fs::remove(docs() + "b-story.txt");
    clickListedFile(*window, QStringLiteral("b-story.txt"));
    // A click gets its answer in a message box, whereas a deletion noticed by the watcher is told
    // on the page alone.
    EXPECT_EQ(QStringList({path("docs/b-story.txt") + QStringLiteral(" no longer exists")}),
              MessageBox::recordedMessages());
    // The watcher is blind here, so the row can only have gone because the click itself brought
    // the list up to date.
    EXPECT_EQ(QStringList({"c-notes.txt"}), listed());
    EXPECT_FALSE(statistics().startsWith(QStringLiteral("Chars:")));
}

// The occurrences window over the main window, and the sentence and repetition views beside it,
// show the document as it now stands once it is analysed again.
TEST_F(FollowingTheDisk, OpenWindowsFollowTheDocument)
{
    clickListedFile(*window, QStringLiteral("b-story.txt"));
    auto* words = windowControl<QListWidget>(*window, "lbWords");
    // The occurrences window is opened for the selected word, so without this selection the rest
    // of the test has nothing to follow.
    ASSERT_TRUE(selectWordLine(*words, "keeper"));

    QString titleBefore;
    QString titleAfter;
    runAnsweringModals([&] { window->onViewOccurrencesClicked(); },
                       [&](QWidget* modal) {
                           // Runs while the occurrences window is open and modal, so the file
                           // changes under it. The wait has to happen here too, because the window
                           // is gone once the action returns.
                           titleBefore = modal->windowTitle();
                           // SecondStory has "keeper" in its second and third sentences, and the
                           // added one makes three. FirstStory had two, so the title goes from 2
                           // to 3.
                           app.write("docs/b-story.txt", SecondStory + std::string("The keeper sang.\n"));
                           EXPECT_TRUE(
                               QTest::qWaitFor([&] { return modal->windowTitle() != titleBefore; }, ReportMs));
                           titleAfter = modal->windowTitle();
                       });
    EXPECT_EQ(QStringLiteral("2 occurrences of \"keeper\""), titleBefore);
    EXPECT_EQ(QStringLiteral("3 occurrences of \"keeper\""), titleAfter);

    // The sentence and repetition views stand beside the window: the document goes on changing
    // under them, and the main window goes on taking clicks.
    window->onShowSentencesClicked();
    window->onRepeatedWordsClicked();
    auto* sentences = window->findChild<SentenceView*>();
    auto* repetition = window->findChild<RepetitionView*>();
    ASSERT_TRUE(sentences && repetition);
    // No modal widget may be active, or the click in the file list further down would be blocked.
    EXPECT_EQ(nullptr, QApplication::activeModalWidget());
    EXPECT_TRUE(sentences->isVisible() && repetition->isVisible());
    app.write("docs/b-story.txt", "The lighthouse stood. The lighthouse shone.\n");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Both views are tested in one condition, because they need not receive the new text
            // at the same moment.
            return windowControl<QPlainTextEdit>(*sentences, "reText")->toPlainText().startsWith(QStringLiteral("The lighthouse"))
                && windowControl<QPlainTextEdit>(*repetition, "reText")->toPlainText().startsWith(QStringLiteral("The lighthouse"));
        },
        ReportMs));
    EXPECT_FALSE(windowControl<QLabel>(*repetition, "lblSummary")->text().isEmpty());

    // A click in the file list shows another document, and the views follow it.
    clickListedFile(*window, QStringLiteral("c-notes.txt"));
    // A view fills itself over several turns of the event loop, so its title and text are read
    // only when neither is still filling.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sentences->isFilling() && !repetition->isFilling(); }, ReportMs));
    EXPECT_EQ(QStringLiteral("c-notes.txt"), sentences->windowTitle());
    EXPECT_EQ(QStringLiteral("c-notes.txt"), repetition->windowTitle());
    EXPECT_TRUE(windowControl<QPlainTextEdit>(*sentences, "reText")->toPlainText().startsWith(QStringLiteral("Some notes here.")));

    // Opened again, a view comes to the front: still one of each.
    window->onShowSentencesClicked();
    // Counts the children of the window, so a second view opened by the repeated command would
    // show up even if it were hidden behind the first.
    EXPECT_EQ(1, window->findChildren<SentenceView*>().size());
}

// After a save, each view keeps its place: the chosen sentence or entry where it is still
// there, and where it was scrolled to.
TEST_F(FollowingTheDisk, TheViewsKeepTheirPlaceAfterASave)
{
    // Gives 200 sentences alike but for their number, so that the text is long enough to scroll
    // and each sentence can still be recognised by its wording.
    std::string longText;
    for (int i = 0; i < 200; ++i)
        longText += "Sentence number " + std::to_string(i) + " of the keeper's log tells the weather. \n";
    longText += "An extraordinarily complicated administrative arrangement necessitated considerable deliberation. \n";
    app.write("docs/b-story.txt", longText);
    clickListedFile(*window, QStringLiteral("b-story.txt"));
    window->onShowSentencesClicked();
    window->onRepeatedWordsClicked();
    auto* sentences = window->findChild<SentenceView*>();
    auto* repetition = window->findChild<RepetitionView*>();
    ASSERT_TRUE(sentences && repetition);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sentences->isFilling() && !repetition->isFilling(); }, ReportMs));
    // The hardest sentence heads the table; choose the fourth row and scroll the text.
    const QModelIndex fourth = windowControl<QTableView>(*sentences, "tblSentences")->model()->index(3, 0);
    // Kept as text, because a model index does not survive the model being filled again after the
    // save.
    const QString chosen = fourth.siblingAtColumn(3).data().toString();
    windowControl<QTableView>(*sentences, "tblSentences")->setCurrentIndex(fourth);
    windowControl<QPlainTextEdit>(*sentences, "reText")->verticalScrollBar()->setValue(40);
    // Read back instead of assuming 40, because a scroll bar limits the value to its range.
    const int textScroll = windowControl<QPlainTextEdit>(*sentences, "reText")->verticalScrollBar()->value();
    const auto* words = windowControl<QTableView>(*repetition, "tblWords")->model();
    // Stays -1 if the word is missing, which the assertion after the loop turns into a clear
    // failure instead of an invalid index.
    int weatherRow = -1;
    for (int row = 0; row < words->rowCount(); ++row)
        weatherRow = words->index(row, 0).data().toString() == QStringLiteral("weather") ? row : weatherRow;
    ASSERT_GE(weatherRow, 0);
    windowControl<QTableView>(*repetition, "tblWords")->setCurrentIndex(words->index(weatherRow, 0));

    // Saved with a sentence added at the top: every row moves down one.
    app.write("docs/b-story.txt", "A new first line, just added by the writer today. \n" + longText);
    // The new text must be waited for before isFilling() is asked: just after the write the views
    // have noticed nothing and would already answer that they are not filling.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return windowControl<QPlainTextEdit>(*sentences, "reText")->toPlainText().startsWith(QStringLiteral("A new first line")); }, ReportMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sentences->isFilling() && !repetition->isFilling(); }, ReportMs));
    // Compares the sentence and not its row, since the added line may shift the rows.
    EXPECT_EQ(chosen, windowControl<QTableView>(*sentences, "tblSentences")->currentIndex().siblingAtColumn(3).data().toString());
    EXPECT_EQ(textScroll, windowControl<QPlainTextEdit>(*sentences, "reText")->verticalScrollBar()->value());
    EXPECT_EQ(QStringLiteral("weather"), windowControl<QTableView>(*repetition, "tblWords")->currentIndex().siblingAtColumn(0).data().toString());
}

// The export dialogs of the views and of the folder overview open in the document's folder.
TEST_F(FollowingTheDisk, EveryExportStartsInTheDocumentsFolder)
{
    clickListedFile(*window, QStringLiteral("b-story.txt"));
    window->onShowSentencesClicked();
    window->onRepeatedWordsClicked();
    window->onFolderOverviewClicked();
    auto* sentences = window->findChild<SentenceView*>();
    auto* repetition = window->findChild<RepetitionView*>();
    ASSERT_TRUE(sentences && repetition);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sentences->isFilling() && !repetition->isFilling(); }, ReportMs));
    QStringList suggested;
    // Notes the suggested path and rejects the dialog, so no file is exported. value(0) gives an
    // empty string when nothing is suggested, and the final comparison then fails instead of the
    // test crashing.
    const auto answer = [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(nullptr, dialog);
        suggested.append(dialog->selectedFiles().value(0));
        dialog->reject();
    };
    runAnsweringModals([&] { sentences->onExportCsvClicked(); }, answer);
    runAnsweringModals([&] { QTest::mouseClick(repetition->findChild<QWidget*>(QStringLiteral("hbExportWords")), Qt::LeftButton); },
                       answer);
    runAnsweringModals([&] { window->findChild<FolderOverview*>()->onExportCsvClicked(); }, answer);
    // In the order of the three runs above: two names built on the document's, "b-story", and one
    // on that of its folder, "docs", all inside docs.
    EXPECT_EQ(QStringList({path("docs/b-story sentences.csv"), path("docs/b-story-words.csv"), path("docs/docs.csv")}),
              suggested);
}

TEST_F(FollowingTheDisk, AViewWhoseDocumentIsDeletedSaysSo)
{
    clickListedFile(*window, QStringLiteral("b-story.txt"));
    window->onShowSentencesClicked();
    window->onRepeatedWordsClicked();
    auto* sentences = window->findChild<SentenceView*>();
    auto* repetition = window->findChild<RepetitionView*>();
    ASSERT_TRUE(sentences && repetition);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sentences->isFilling() && !repetition->isFilling(); }, ReportMs));
    fs::remove(docs() + "b-story.txt");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return sentences->windowTitle() == QStringLiteral("b-story.txt (deleted)"); }, ReportMs));
    // Not waited for: by the time the first title is seen changed, the second view must have been
    // told as well.
    EXPECT_EQ(QStringLiteral("b-story.txt (deleted)"), repetition->windowTitle());
    for (const QLabel* summary : {windowControl<QLabel>(*sentences, "lblSummary"), windowControl<QLabel>(*repetition, "lblSummary")})
        EXPECT_EQ(QStringLiteral("b-story.txt has been deleted; this is the text as it was."), summary->text());
    // The file is gone from the disk, so this text can only be what the view already held.
    EXPECT_TRUE(windowControl<QPlainTextEdit>(*sentences, "reText")->toPlainText().startsWith(QStringLiteral("The keeper climbed")));
}

} // namespace
} // namespace vorlane::app
