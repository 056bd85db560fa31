/*
 * Exercises the folder overview from its scan up to the main window. The window tests write
 * documents to a folder, call showFolder, wait until Cancel is disabled again and then read the
 * sorted table as the user sees it, or copy, export and open from it. One test drives the scan
 * alone with a substitute analysis to pin down what Cancel does, and another appends hand-made
 * figures to the model to check its columns and sort keys. Several tests set the process-wide
 * default locale, which decides how numbers are shown.
 */
#include "app/folder_overview/folder_overview.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "analysis/document_analysis.h"
#include "analysis/standard/standard_document.h"
#include "analysis/working_folder.h"
#include "app/file_list/document_masks.h"
#include "app/file_list/file_list_box.h"
#include "app/folder_overview/folder_overview_model.h"
#include "app/folder_overview/folder_overview_scan.h"
#include "ui/link_label.h"
#include "app/main_window/main_window.h"
#include "app/widgets/message_box.h"
#include "app/widgets/table_copy.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/main_window_fixture.h"
#include "tests/app/modal_dialogs.h"
#include "tests/support/model_check.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/window_control.h"

namespace vorlane::app {
namespace {

using vorlane::testing::ScratchFolder;
using vorlane::testing::windowControl;

// The overview's controls, found by name as a user of the window would see them.
QTableView* lvDocuments(const QWidget& window) { return windowControl<QTableView>(window, "lvDocuments"); }
QProgressBar* pbProgress(const QWidget& window) { return windowControl<QProgressBar>(window, "pbProgress"); }
QPushButton* btnCancel(const QWidget& window) { return windowControl<QPushButton>(window, "btnCancel"); }
QPushButton* btnCopy(const QWidget& window) { return windowControl<QPushButton>(window, "btnCopy"); }

// Narrower than documentsMask(): .md and .pdf, among others, are left out, so tests on those kinds
// pass a mask of their own.
constexpr char AllDocuments[] = "*.htm;*.html;*.rtf;*.txt";

// A text of `words` counted words in sentences of five.
std::string wordsText(int words)
{
    // For 7 words this gives "cat cat cat cat cat. cat cat": the fifth ends a sentence, the rest
    // stay open. The Words column does not show `words` itself: the tests below expect 11 for 9
    // and 1,002 for 1000 in text files, and 98 for the 100 in an HTML body.
    std::string text = " ";
    for (int i = 1; i <= words; ++i)
        text += i % 5 == 0 ? "cat. " : "cat ";
    return text;
}

// Adds to the main window fixture what the overview tests share: US number format, the documents
// folder as a QString, and helpers that read the table and wait for the scan.
class FolderOverviewTest : public vorlane::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        useUsEnglishNumbers();
    }

    QString docsFolder() const { return QString::fromStdString(docs()); }

    // The shown texts of one column, top to bottom.
    static QStringList column(const FolderOverview& overview, int column)
    {
        // Reads the model the table shows, so the rows come in the current sort order, not in the
        // order they arrived.
        QStringList texts;
        const QAbstractItemModel* model = lvDocuments(overview)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->index(row, column).data().toString());
        return texts;
    }

    static void waitFilled(const FolderOverview& overview)
    {
        // Cancel is enabled while a scan runs, so its being disabled marks the end. Call this
        // after showFolder, which starts the run. A timeout leaves only this helper, and the
        // caller's own checks go on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !btnCancel(overview)->isEnabled(); }, 20000));
    }
};

TEST_F(FolderOverviewTest, FiguresSortAsNumbersAndAnUnreadableDocumentShowsItsError)
{
    app.write("docs/nine.txt", wordsText(9));
    app.write("docs/ten.txt", wordsText(10));
    app.write("docs/hundred.htm", "<body>" + wordsText(100) + "</body>");
    app.write("docs/thousand.txt", wordsText(1000));
    app.write("docs/notes.log", wordsText(3)); // not in the filter
    // On Linux /proc/self/mem passes for a file, but reading it from its start fails, as address
    // zero is not mapped. Unlike a missing read permission, this also fails for root.
    std::filesystem::create_symlink("/proc/self/mem", docs() + "unreadable.txt");
    FolderOverview overview;
    // The rows as they come in and as they are sorted, and the sorted model the table shows.
    auto* sorted = qobject_cast<QSortFilterProxyModel*>(lvDocuments(overview)->model());
    ASSERT_NE(nullptr, sorted);
    // Both checks are attached before showFolder, so they watch the rows arrive as well as the
    // later sorting.
    const vorlane::testing::ModelCheck rows(sorted->sourceModel());
    const vorlane::testing::ModelCheck shown(sorted);
    overview.showFolder(docsFolder(), QLatin1String(AllDocuments), TextOptions{}, 2);
    waitFilled(overview);

    // The unreadable document counts as done, while notes.log is outside the mask and not counted:
    // four documents and one link make 5.
    EXPECT_EQ(QStringLiteral("5 of 5 documents"), pbProgress(overview)->format());
    EXPECT_FALSE(btnCancel(overview)->isEnabled());
    EXPECT_EQ(QStringList({"hundred.htm", "nine.txt", "ten.txt", "thousand.txt", "unreadable.txt"}),
              column(overview, FolderOverviewModel::FileColumn));

    QHeaderView* header = lvDocuments(overview)->horizontalHeader();
    const int words = FolderOverviewModel::WordsColumn;
    header->setSortIndicator(words, Qt::AscendingOrder);
    // The row without figures first, then the counts as numbers, not as texts ("1,002" < "98").
    EXPECT_EQ(QStringList({"unreadable.txt", "nine.txt", "ten.txt", "hundred.htm", "thousand.txt"}),
              column(overview, FolderOverviewModel::FileColumn));
    EXPECT_EQ(QStringList({"", "11", "12", "98", "1,002"}), column(overview, words));
    header->setSortIndicator(words, Qt::DescendingOrder);
    EXPECT_EQ(QStringLiteral("thousand.txt"), column(overview, FolderOverviewModel::FileColumn).first());

    const QModelIndex figure = lvDocuments(overview)->model()->index(0, words);
    EXPECT_EQ(Qt::AlignRight | Qt::AlignVCenter, figure.data(Qt::TextAlignmentRole).value<Qt::Alignment>());
    EXPECT_EQ(QStringList({"html", "text", "text", "text", ""}),
              [&] {
                  // The kinds are read after sorting by file again: hundred.htm comes first and
                  // gives html, and unreadable.txt comes last with no kind.
                  header->setSortIndicator(FolderOverviewModel::FileColumn, Qt::AscendingOrder);
                  return column(overview, FolderOverviewModel::KindColumn);
              }());
    // last() is unreadable.txt because of the file order set in the lambda above. The error takes
    // the place of the label in the Readability column.
    EXPECT_EQ(QString::fromStdString("Cannot open file " + docs() + "unreadable.txt"),
              column(overview, FolderOverviewModel::ReadabilityColumn).last());
}

// A PDF is read by its helper beside the program; one without text says why in its row, as the
// window does, and the overview goes on.
TEST_F(FolderOverviewTest, APdfShowsItsFiguresAndOneThatCannotBeReadSaysWhy)
{
    const std::string data = VORLANE_TEST_DATA_DIR "/pdf/";
    std::filesystem::copy_file(data + "columns.pdf", docs() + "paper.pdf");
    std::filesystem::copy_file(data + "scanned.pdf", docs() + "scan.pdf");
    app.write("docs/notes.txt", wordsText(10));
    FolderOverview overview;
    overview.showFolder(docsFolder(), documentsMask(), TextOptions{}, 2);
    waitFilled(overview);

    EXPECT_EQ(QStringList({"notes.txt", "paper.pdf", "scan.pdf"}), column(overview, FolderOverviewModel::FileColumn));
    EXPECT_EQ(QStringList({"text", "pdf", ""}), column(overview, FolderOverviewModel::KindColumn));
    // toInt() reads plain digits only and gives 0 for a text such as "1,002", so this also needs
    // the figure to stay below 1000.
    EXPECT_GT(column(overview, FolderOverviewModel::WordsColumn)[1].toInt(), 150);
    EXPECT_EQ(QString::fromStdString("Cannot read file " + docs()
                                     + "scan.pdf: This PDF holds no text (its pages are images; Vorlane does not "
                                       "read text from images)"),
              column(overview, FolderOverviewModel::ReadabilityColumn)[2]);
}

TEST_F(FolderOverviewTest, CancelStopsTheRemainingWorkAtOnce)
{
    // Enough documents that the run is still going when the first row has appeared; the check
    // against Documents below depends on that.
    constexpr int Documents = 2000;
    for (int i = 0; i < Documents; ++i)
        app.write("docs/doc" + std::to_string(i) + ".txt", wordsText(400));
    FolderOverview overview;
    overview.showFolder(docsFolder(), QLatin1String(AllDocuments), TextOptions{}, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lvDocuments(overview)->model()->rowCount() > 0; }, 20000));
    ASSERT_TRUE(btnCancel(overview)->isEnabled()); // running
    QTest::mouseClick(btnCancel(overview), Qt::LeftButton);

    const int shown = lvDocuments(overview)->model()->rowCount();
    const std::size_t started = overview.scan().startedCount();
    // With 1 as the last argument of showFolder, one document is in hand at a time. If 7 were
    // started, 6 or 7 rows may be shown, as the last may not be finished.
    EXPECT_GE(static_cast<std::size_t>(shown) + 1, started); // the rows done stay
    QTest::qWait(300);
    EXPECT_FALSE(btnCancel(overview)->isEnabled()); // ended
    EXPECT_EQ(shown, lvDocuments(overview)->model()->rowCount()); // nothing arrives after Cancel
    EXPECT_LE(overview.scan().startedCount(), started + 1);  // at most the document in hand
    EXPECT_LT(started, static_cast<std::size_t>(Documents));
    EXPECT_EQ(QStringLiteral("Cancelled: %1 of %2 documents").arg(shown).arg(Documents), pbProgress(overview)->format());
    EXPECT_FALSE(btnCancel(overview)->isEnabled());
    EXPECT_EQ(QStringLiteral("The overview was cancelled."), btnCancel(overview)->toolTip());
}

// Cancel sets the stop flag that the document in hand is read with; what finished before comes
// with the cancel, and nothing after it, even a document that ends its reading anyway. A
// stand-in for the analysis waits for its flag, so that the wiring shows without the readers'
// own checks.
TEST(FolderOverviewScanStop, CancelStopsTheDocumentInHandAndNothingComesAfter)
{
    // Written by the analysis function, which the scan runs on another thread, and read by the
    // test, hence atomic.
    std::atomic<bool> sawStop = false;
    FolderOverviewScan scan(nullptr, [&](const std::string& path, const TextOptions&, const StopFlag* stop) {
        DocumentFigures figures;
        figures.file = path;
        // "first" returns at once, while a later document stays in hand until the stop flag is
        // set. The limit of 10000 rounds of 1 ms keeps a flag that never comes from hanging the
        // test.
        if (path != "first") {
            EXPECT_NE(nullptr, stop);
            for (int waited = 0; stop != nullptr && !stop->requested() && waited < 10000; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            sawStop = stop != nullptr && stop->requested();
        }
        return figures;
    });
    std::vector<std::string> signalled;
    QObject::connect(&scan, &FolderOverviewScan::analysed,
                     [&](const DocumentFigures& figures) { signalled.push_back(figures.file); });
    scan.start({"first", "second", "third"}, TextOptions{}, 1);
    // With one document at a time, a count of 2 means that "first" is finished and "second" is
    // waiting for its flag.
    ASSERT_TRUE(QTest::qWaitFor([&] { return scan.startedCount() == 2; }, 10000));
    scan.cancel();
    EXPECT_EQ(std::vector<std::string>{"first"}, signalled); // it finished before: it came with the cancel
    // Gives the sleeping loop time to notice the flag and return its figures, which must then not
    // be signalled.
    QTest::qWait(100);
    EXPECT_TRUE(sawStop);
    EXPECT_EQ(std::vector<std::string>{"first"}, signalled);
    EXPECT_EQ(2u, scan.startedCount());
}

TEST_F(FolderOverviewTest, NamesSortNaturallyAndTheGenreLabelByReadingAge)
{
    // Reading ages rise with the sentence length, while the labels' letters do not.
    const struct {
        const char* name;
        int wordsPerSentence;
    } documents[] = {{"guide-10.txt", 6}, {"Guide-2.txt", 30}, {"guide-1.txt", 20}, {"guide-100.txt", 60}};
    for (const auto& d : documents) {
        std::string text = " ";
        for (int sentence = 0; sentence < 4; ++sentence) {
            // Each text has four sentences of the given length: 6 words give five "cat " and one
            // "cat. ".
            for (int word = 1; word <= d.wordsPerSentence; ++word)
                text += word == d.wordsPerSentence ? "cat. " : "cat ";
        }
        app.write(std::string("docs/") + d.name, text);
    }
    // In the C locale (LANG=C.UTF-8) as in a German one.
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        FolderOverview overview;
        overview.showFolder(docsFolder(), QLatin1String(AllDocuments), TextOptions{}, 2);
        waitFilled(overview);
        lvDocuments(overview)->horizontalHeader()->setSortIndicator(FolderOverviewModel::FileColumn, Qt::AscendingOrder);
        // Natural order compares 2 and 10 as numbers and sets letter case aside; plain byte order
        // would put Guide-2.txt first, its capital having the lower code.
        EXPECT_EQ(QStringList({"guide-1.txt", "Guide-2.txt", "guide-10.txt", "guide-100.txt"}),
                  column(overview, FolderOverviewModel::FileColumn))
            << locale.name().toStdString();
    }
    QLocale::setDefault(QLocale::c());
    FolderOverview overview;
    overview.showFolder(docsFolder(), QLatin1String(AllDocuments), TextOptions{}, 2);
    waitFilled(overview);
    QHeaderView* header = lvDocuments(overview)->horizontalHeader();

    // Sorting by label and sorting by reading age must give the same rows: sentence lengths 6, 20,
    // 30 and 60 belong to guide-10, guide-1, Guide-2 and guide-100. By letters "Adult fiction"
    // would come first.
    header->setSortIndicator(FolderOverviewModel::ReadabilityColumn, Qt::AscendingOrder);
    const QStringList byLabel = column(overview, FolderOverviewModel::FileColumn);
    header->setSortIndicator(FolderOverviewModel::ReadingAgeColumn, Qt::AscendingOrder);
    EXPECT_EQ(column(overview, FolderOverviewModel::FileColumn), byLabel);
    EXPECT_EQ(QStringList({"guide-10.txt", "guide-1.txt", "Guide-2.txt", "guide-100.txt"}), byLabel);
    // Not the labels' alphabetical order.
    EXPECT_EQ(QStringList({"Children's story", "Adult fiction", "High school essay", "College thesis"}),
              column(overview, FolderOverviewModel::ReadabilityColumn));
}

TEST_F(FolderOverviewTest, CopiedFiguresHaveNoGroupSeparatorsAndCtrlCCopiesEverySelectedRow)
{
    app.write("docs/long.txt", wordsText(12000));
    app.write("docs/short.txt", wordsText(7));
    app.write("docs/notes.md", wordsText(20));
    // German writes a point between thousands and a comma before decimals, so a copied figure in
    // this format would be easy to tell from a plain one.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FolderOverview overview;
    overview.showFolder(docsFolder(), QLatin1String("*.txt;*.md"), TextOptions{}, 2);
    waitFilled(overview);
    // Shown in the user's format.
    EXPECT_TRUE(column(overview, FolderOverviewModel::WordsColumn).contains(QStringLiteral("12.002")));

    lvDocuments(overview)->setFocus();
    lvDocuments(overview)->selectAll();
    QApplication::clipboard()->clear();
    QTest::keyClick(lvDocuments(overview), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(selectedRowsText(*lvDocuments(overview)), copied);
    const QStringList lines = copied.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(4, lines.size()) << copied.toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("long.txt\ttext\t12002\t2400\t"))) << lines[1].toStdString();
    // 12002 words / 2400 sentences = 5.0008, written as 5.00 with a point although the default
    // locale is German.
    EXPECT_TRUE(lines[1].contains(QStringLiteral("\t5.00\t"))) << lines[1].toStdString(); // words per sentence
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("notes.md\tmarkdown\t"))) << lines[2].toStdString();

    // Every column is as wide as its widest text.
    const QFontMetrics metrics(lvDocuments(overview)->font());
    // The loop ends before Readability; only the columns ahead of it have their widths compared.
    for (int c = 0; c < FolderOverviewModel::ReadabilityColumn; ++c) {
        for (const QString& text : column(overview, c))
            EXPECT_GE(lvDocuments(overview)->columnWidth(c), metrics.horizontalAdvance(text)) << text.toStdString();
    }
}

TEST_F(FolderOverviewTest, ExportedCsvReadsBackAsVorlaneScanWritesItAndCopyGivesTheSelection)
{
    app.write("docs/plain.txt", wordsText(12));
    app.write("docs/a, \"quoted\" name.txt", wordsText(30));
    app.write("docs/page.html", "<body>" + wordsText(20) + "</body>");
    FolderOverview overview;
    // The options must equal those given to analyzeDocumentFigures below, since the exported text
    // is compared as a whole.
    overview.showFolder(docsFolder(), QLatin1String(AllDocuments), TextOptions{false, ParagraphRule::BlankLines}, 2);
    waitFilled(overview);

    // What vorlane-scan --csv --standard --no-linebreak-sentences writes for the folder's documents.
    std::string expected = standardFiguresCsvHeader();
    // The names stand in the order of the overview's rows, because the lines are joined in this
    // order and compared as one text.
    for (const char* name : {"a, \"quoted\" name.txt", "page.html", "plain.txt"})
        expected += standardFiguresCsvLine(analyzeDocumentFigures(docs() + name, TextOptions{false, ParagraphRule::BlankLines}, true));
    const std::string target = app.path() + "export.csv";
    // The export opens a modal dialog and does not return until it is closed, so the answer is
    // given from the second function while the first is still running. The result is the number of
    // dialogs answered.
    const int dialogs = testing::runAnsweringModals([&] { overview.onExportCsvClicked(); }, [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(QStringLiteral("SaveDialog1"), dialog->objectName());
        dialog->selectFile(QString::fromStdString(target));
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(1, dialogs);
    EXPECT_EQ(expected, app.read("export.csv"));
    // A field with a comma or a quote is put in quotes and its own quotes are doubled, while the
    // plain `text` after it stays bare.
    EXPECT_NE(std::string::npos, expected.find("\"" + docs() + "a, \"\"quoted\"\" name.txt\",text,"));

    // A file that cannot be replaced is reported, naming it.
    EXPECT_FALSE(overview.writeCsv(QString::fromStdString(app.path() + "no/such/folder.csv")));
    ASSERT_EQ(1, MessageBox::recordedMessages().size());
    EXPECT_TRUE(MessageBox::recordedMessages().first().startsWith(
        QString::fromStdString("Cannot write file " + app.path() + "no/such/folder.csv")));

    lvDocuments(overview)->selectRow(0);
    // Adds row 2 to the selection without dropping row 0, so page.html between them is left out.
    lvDocuments(overview)->selectionModel()->select(lvDocuments(overview)->model()->index(2, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::mouseClick(btnCopy(overview), Qt::LeftButton);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(3, lines.size());
    // Headings that hold a line break in the model, such as Reading Ease, are copied with a space
    // instead; a break would split the heading line.
    EXPECT_EQ(QStringLiteral("File\tKind\tWords\tSentences\tSyllables\tWords per sentence\tSyllables per word\t"
                             "Reading age\tGrade level\tReadability\tLanguage\tReading Ease\tFlesch-Kincaid grade\t"
                             "Consensus grade\tVerdict"),
              lines[0]);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("a, \"quoted\" name.txt\ttext\t32\t"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("plain.txt\ttext\t14\t"))) << lines[2].toStdString();
}

TEST_F(FolderOverviewTest, BothListsShowTheSameDocumentsAndNeverTheProgramsOwnFiles)
{
    // The program keeps its working file and settings in the folder it shows.
    app.write("docs/story.txt", wordsText(10));
    app.write("docs/Notes.TXT", wordsText(10));
    app.write("docs/.hidden.txt", wordsText(10));
    app.write("docs/page.htm", "<body>" + wordsText(10) + "</body>");
    // A folder and a link to gone.txt, which does not exist, must be left out although their names
    // end in .txt. The link to story.txt counts as a document.
    std::filesystem::create_directory(docs() + "folder.txt");
    std::filesystem::create_symlink(docs() + "story.txt", docs() + "linked.txt");
    std::filesystem::create_symlink(docs() + "gone.txt", docs() + "dangling.txt");
    app.write("docs/Vorlane.ini", "OpenDir=" + docs() + "\r\n");
    const auto window = vorlane::testing::openMainWindow(docs());
    vorlane::testing::clickListedFile(*window, QStringLiteral("story.txt"));
    // Analysing story.txt leaves rawdoc.txt here. Its presence is checked, as a missing file could
    // not show that the list leaves it out.
    ASSERT_TRUE(std::filesystem::exists(docs() + "rawdoc.txt"));
    auto* files = windowControl<FileListBox>(*window, "lbFiles");
    files->setMask(QStringLiteral("*.txt;*.htm;*.ini")); // lists again, with a mask that matches the settings too

    QStringList listed;
    for (int i = 0; i < files->count(); ++i)
        listed.append(files->item(i)->text());
    EXPECT_EQ(QStringList({"linked.txt", "Notes.TXT", "page.htm", "story.txt"}), listed);

    FolderOverview overview;
    overview.setOwnFiles(files->ownFiles());
    overview.showFolder(docsFolder(), QStringLiteral("*.txt;*.htm;*.ini"), TextOptions{}, 2);
    waitFilled(overview);
    QStringList shown = column(overview, FolderOverviewModel::FileColumn);
    shown.sort(Qt::CaseInsensitive);
    EXPECT_EQ(listed, shown);
    window->close();
}

TEST_F(FolderOverviewTest, OpenedFromTheMainWindowItHandsADoubleClickedDocumentOverAndKeepsItsSize)
{
    app.write("docs/first.txt", wordsText(10));
    app.write("docs/story.txt", wordsText(40));
    // The main window starts in app.path(), yet the overview opens on docs(), the remembered
    // folder, as the title check confirms.
    rememberFolder(docs());
    {
        const auto window = vorlane::testing::openMainWindow(app.path());
        auto* link = windowControl<ui::LinkLabel>(*window, "hbFolderOverview");
        ASSERT_NE(nullptr, link);
        EXPECT_EQ(QStringLiteral("Folder overview"), link->text());
        QTest::mouseClick(link, Qt::LeftButton);
        auto* overview = windowControl<FolderOverview>(*window, "TFolderOverview");
        ASSERT_NE(nullptr, overview);
        EXPECT_EQ(QStringLiteral("Folder overview - ") + docsFolder(), overview->windowTitle());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(overview));
        waitFilled(*overview);

        const QModelIndex story = lvDocuments(*overview)->model()->index(1, 0);
        ASSERT_EQ(QStringLiteral("story.txt"), story.data().toString());
        const QPoint storyPoint = lvDocuments(*overview)->visualRect(story).center();
        // A double click as the system delivers it: a click, then the second press.
        const auto doubleClick = [&] {
            // The events go to the viewport, since visualRect() gives coordinates in it.
            QTest::mouseClick(lvDocuments(*overview)->viewport(), Qt::LeftButton, {}, storyPoint);
            QTest::mouseDClick(lvDocuments(*overview)->viewport(), Qt::LeftButton, {}, storyPoint);
            vorlane::testing::waitForAnalysis(*window);
        };
        doubleClick();
        EXPECT_EQ(docs() + "story.txt", window->document().path);
        const QString words = lvDocuments(*overview)->model()->index(1, FolderOverviewModel::WordsColumn).data().toString();
        // The 40 words written count as 42, and the overview and the main window have to agree on
        // that.
        EXPECT_EQ(QStringLiteral("42"), words);
        EXPECT_EQ(42, window->document().record.words);
        EXPECT_TRUE(windowControl<QLabel>(*window, "lblStats")->text().contains(QStringLiteral("Words: 42")));
        EXPECT_EQ(QString::fromStdString(docs() + "story.txt"), windowControl<FileListBox>(*window, "lbFiles")->fileName());

        // Again on the same row: analysed again, as a click on the selected entry is.
        window->document().record.words = 0;
        // The count was set to 0, so finding 42 again proves a new analysis, not a value kept from
        // before.
        doubleClick();
        EXPECT_EQ(42, window->document().record.words);

        // Gives the overview a size to recognise in the settings. It is hidden first and the main
        // window closed after it; the settings file is read once the block has ended.
        overview->resize(640, 330);
        QTest::keyClick(lvDocuments(*overview), Qt::Key_Escape);
        EXPECT_FALSE(overview->isVisible());
        window->close();
    }
    EXPECT_NE(std::string::npos, app.read("Vorlane.ini").find("FolderOverviewHeight=330\r\nFolderOverviewWidth=640\r\n"));
    {
        // The size comes back, and survives a run that does not open the window.
        MainWindow window(QString::fromStdString(app.path()));
        // This run never opens the overview, and closing must leave the stored size as it is.
        window.close();
    }
    MainWindow window(QString::fromStdString(app.path()));
    QTest::mouseClick(windowControl<ui::LinkLabel>(window, "hbFolderOverview"), Qt::LeftButton);
    auto* overview = windowControl<FolderOverview>(window, "TFolderOverview");
    ASSERT_NE(nullptr, overview);
    EXPECT_EQ(QSize(640, 330), overview->size());
    EXPECT_TRUE(MessageBox::recordedMessages().isEmpty());
}

} // namespace
} // namespace vorlane::app

namespace vorlane::app {
namespace {

TEST(FolderOverviewModelStandard, ReadingEaseAndGradeColumnsSortAsNumbers)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Builds figures by hand with only file, kind and the standard measures set, so the paths need
    // not exist.
    const auto figuresOf = [](const char* file, const char* text) {
        DocumentFigures figures;
        figures.file = file;
        figures.kind = "text";
        figures.standard = standardText(text, ParagraphRule::EveryLine).figures;
        return figures;
    };
    std::vector<DocumentFigures> rows;
    rows.push_back(figuresOf("/d/cat.txt", "The cat sat on the mat. The dog ran to the park. We had fun in the sun."));
    rows.push_back(figuresOf("/d/hard.txt", "Extraordinarily complicated administrative regulations invariably "
                                            "necessitate considerable interpretation."));
    rows.push_back(figuresOf("/d/none.txt", "..."));
    // Read in German and in French: each document's own verdict, and no English formula.
    for (const char* code : {"de", "fr"}) {
        // The text is the German one in both rounds; only the language code set afterwards
        // differs, and the verdicts checked below differ with it.
        rows.push_back(figuresOf(code, "Die Kinder spielen im Garten. Die Eltern sitzen unter dem alten Baum."));
        rows.back().standard->language.code = code;
    }
    FolderOverviewModel model;
    const vorlane::testing::ModelCheck check(&model);
    // `rows` is given away here; its order fixes the row numbers below: 0 cat, 1 hard, 2 none, 3
    // German, 4 French.
    model.append(std::move(rows));
    // The measure table's overview columns, in its order.
    const int language = FolderOverviewModel::FirstMeasureColumn;
    // Each index is counted on from the one before, so the check of columnCount() also proves that
    // the verdict is the last column.
    const int readingEase = language + 1;
    const int grade = readingEase + 1;
    const int consensus = grade + 1;
    const int verdict = consensus + 1;
    EXPECT_EQ(verdict + 1, model.columnCount());
    EXPECT_EQ(QStringLiteral("Language"), model.headerData(language, Qt::Horizontal));
    EXPECT_EQ(QStringLiteral("Verdict"), model.headerData(verdict, Qt::Horizontal));
    EXPECT_EQ(QStringLiteral("en"), model.index(0, language).data().toString());
    EXPECT_EQ(QStringLiteral("de"), model.index(3, language).data().toString());
    EXPECT_EQ(QStringLiteral("Grade below 1"), model.index(0, verdict).data().toString());
    EXPECT_TRUE(model.index(3, verdict).data().toString().contains(QStringLiteral("Schulstufe ")));
    EXPECT_FALSE(model.index(3, consensus).data().toString().isEmpty()); // WSTF1
    EXPECT_TRUE(model.index(4, verdict).data().toString().startsWith(QStringLiteral("Kandel-Moles ")));
    EXPECT_EQ(QString(), model.index(4, consensus).data().toString());
    EXPECT_EQ(QString(), model.index(3, readingEase).data().toString());
    EXPECT_EQ(QVariant(Qt::AlignLeft | Qt::AlignVCenter), model.index(3, language).data(Qt::TextAlignmentRole));
    EXPECT_EQ(QStringLiteral("Reading\nEase"), model.headerData(readingEase, Qt::Horizontal));
    EXPECT_EQ(QStringLiteral("Flesch-Kincaid\ngrade"), model.headerData(grade, Qt::Horizontal));
    EXPECT_EQ(QStringLiteral("Consensus\ngrade"), model.headerData(consensus, Qt::Horizontal));
    EXPECT_EQ(QStringLiteral("-1.45"), model.index(0, consensus).data().toString());
    EXPECT_EQ(QString(), model.index(2, consensus).data().toString());
    // 6 words per sentence and 1 syllable per word: 206.835 - 1.015 * 6 - 84.6 * 1 = 116.145,
    // shown as 116.15.
    EXPECT_EQ(QStringLiteral("116.15"), model.index(0, readingEase).data().toString());
    // With the same averages, 0.39 * 6 + 11.8 * 1 - 15.59 = -1.45.
    EXPECT_EQ(QStringLiteral("-1.45"), model.index(0, grade).data().toString());
    // 8 words in one sentence with 38 syllables, 4.75 per word: 0.39 * 8 + 11.8 * 4.75 - 15.59 =
    // 43.58.
    EXPECT_EQ(QStringLiteral("43.58"), model.index(1, grade).data().toString());
    EXPECT_EQ(QString(), model.index(2, readingEase).data().toString());
    // The sort key has to be a number for a row with no value too. An invalid QVariant would turn
    // into 0, which lies above -1.45 and would fail the last check.
    const auto key = [&](int row) {
        return model.index(row, grade).data(FolderOverviewModel::SortRole).toDouble();
    };
    EXPECT_LT(key(0), key(1));
    EXPECT_LT(key(2), key(0)); // no value sorts below every number
    QLocale::setDefault(QLocale::c());
}

} // namespace
} // namespace vorlane::app
