#include "app/repetition_view/repetition_view.h"

#include "analysis/document_analysis.h"
#include "app/file_list/file_list_box.h"
#include "ui/link_label.h"
#include "app/main_window/main_window.h"
#include "app/widgets/message_box.h"
#include "app/repetition_view/repetition_view_marker.h"
#include "app/widgets/document_views.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/main_window_controls.h"
#include "tests/app/modal_dialogs.h"
#include "tests/support/scratch_folder.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace vorlane::app {
namespace {

using vorlane::testing::ScratchFolder;

// "old bell" twice in the first paragraph and once across a line break inside the second,
// where "\xC3\xA9t\xC3\xA9" (two bytes a letter) and a Windows-1252 byte stand before it, so that
// bytes and shown characters differ.
const std::string Document = "The old bell rang. The old bell fell silent.\r\n\r\n"
                             "\xC3\x89t\xC3\xA9 caf\xE9: an old\r\nbell again.";

// The format the view's text box draws at `position`.
QTextCharFormat formatAt(const QPlainTextEdit& box, qsizetype position)
{
    const QTextBlock block = box.document()->findBlock(static_cast<int>(position));
    QTextCharFormat found;
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (position - block.position() >= range.start && position - block.position() < range.start + range.length)
            found = range.format;
    }
    return found;
}

// What the view shows of `text`, its model made with the paragraph rule `rule`.
RepetitionViewContent contentOf(const std::string& text, ParagraphRule rule)
{
    return repetitionViewContent(text, std::make_shared<StandardText>(standardText(text, rule)));
}

int rowOf(const QTableView& table, const QString& entry)
{
    for (int row = 0; row < table.model()->rowCount(); ++row) {
        if (table.model()->index(row, 0).data().toString() == entry)
            return row;
    }
    return -1;
}

TEST(RepetitionView, AChosenPhraseIsMarkedAtEachOccurrenceAndEnterStepsThroughThem)
{
    RepetitionView view;
    view.showRepetition(QStringLiteral("doc.txt"), contentOf(Document, ParagraphRule::BlankLines));
    EXPECT_EQ(QStringLiteral("doc.txt"), view.windowTitle());
    const QString shown = view.m_textBox->toPlainText();
    const qsizetype first = shown.indexOf(QLatin1String("old bell rang"));
    const qsizetype second = shown.indexOf(QLatin1String("old bell fell"));
    const qsizetype third = shown.indexOf(QStringLiteral("old\nbell"));
    ASSERT_TRUE(first >= 0 && second >= 0 && third >= 0);

    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();
    const int row = rowOf(*view.m_phrasesTable, QStringLiteral("old bell"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(QStringLiteral("3"), view.m_phrasesTable->model()->index(row, 1).data().toString());
    view.m_phrasesTable->setFocus();
    view.m_phrasesTable->setCurrentIndex(view.m_phrasesTable->model()->index(row, 0));
    ASSERT_EQ(3u, view.marks().size());
    EXPECT_EQ((std::vector<qsizetype>{first, second, third}),
              (std::vector<qsizetype>{view.marks()[0].start, view.marks()[1].start, view.marks()[2].start}));
    EXPECT_EQ(8, view.marks()[2].length); // across the line break
    for (const qsizetype at : {first, first + 7, third + 2, third + 4})
        EXPECT_EQ(repetitionMarkColor(), formatAt(*view.m_textBox, at).background().color()) << at;
    EXPECT_EQ(Qt::NoBrush, formatAt(*view.m_textBox, first + 8).background().style()); // the space after
    EXPECT_EQ(Qt::NoBrush, formatAt(*view.m_textBox, 0).background().style());

    // The first occurrence is shown at once; Enter and F3 go on, round to the first again.
    EXPECT_EQ(first, view.m_textBox->textCursor().selectionStart());
    QTest::keyClick(view.m_phrasesTable, Qt::Key_Return);
    EXPECT_EQ(second, view.m_textBox->textCursor().selectionStart());
    QTest::keyClick(view.m_phrasesTable, Qt::Key_F3);
    EXPECT_EQ(third, view.m_textBox->textCursor().selectionStart());
    EXPECT_EQ(third + 8, view.m_textBox->textCursor().selectionEnd());
    QTest::keyClick(view.m_phrasesTable, Qt::Key_F3);
    EXPECT_EQ(first, view.m_textBox->textCursor().selectionStart());
    QTest::keyClick(view.m_phrasesTable, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(third, view.m_textBox->textCursor().selectionStart());

    // Choosing a word moves the marks: the phrase's are gone.
    const QModelIndex bell = view.m_wordsTable->model()->index(rowOf(*view.m_wordsTable, QStringLiteral("bell")), 0);
    QTest::mouseClick(view.m_wordsTable->viewport(), Qt::LeftButton, {}, view.m_wordsTable->visualRect(bell).center());
    ASSERT_EQ(3u, view.marks().size());
    EXPECT_EQ(first + 4, view.marks()[0].start);
    EXPECT_EQ(Qt::NoBrush, formatAt(*view.m_textBox, first).background().style());
    EXPECT_EQ(repetitionMarkColor(), formatAt(*view.m_textBox, first + 4).background().color());
}

TEST(RepetitionView, EchoesAreUnderlinedInTheirOwnColour)
{
    RepetitionView view;
    view.showRepetition(QStringLiteral("doc.txt"), contentOf(Document, ParagraphRule::EveryLine));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QString shown = view.m_textBox->toPlainText();
    // "bell" comes again four words later; "rang" never.
    const qsizetype bell = shown.indexOf(QLatin1String("bell"));
    const QTextCharFormat echo = formatAt(*view.m_textBox, bell);
    EXPECT_EQ(QTextCharFormat::SingleUnderline, echo.underlineStyle());
    EXPECT_EQ(echoUnderlineColor(), echo.underlineColor());
    EXPECT_NE(QTextCharFormat::SingleUnderline, formatAt(*view.m_textBox, shown.indexOf(QLatin1String("rang"))).underlineStyle());
    EXPECT_NE(QTextCharFormat::SingleUnderline, formatAt(*view.m_textBox, bell + 4).underlineStyle());
    EXPECT_TRUE(view.m_summary->text().startsWith(QStringLiteral("2 repeated words, ")));
}

TEST(RepetitionView, TheSummarysCountsAgreeWithTheirNouns)
{
    RepetitionView view;
    // One of each: "lamp", "the lamp", "The" opening both, and "lamp" again three words on.
    view.showRepetition(QStringLiteral("doc.txt"), contentOf("The lamp was lit. The lamp burned.\n", ParagraphRule::EveryLine));
    EXPECT_EQ(QStringLiteral("1 repeated word, 1 repeated phrase, 1 repeated sentence opener, 1 echo."),
              view.m_summary->text());
}

TEST(RepetitionView, ListsCopyAndExportWithTheirCounts)
{
    RepetitionView view;
    view.showRepetition(QStringLiteral("doc.txt"), contentOf(Document, ParagraphRule::EveryLine));
    view.copyList(RepetitionList::Openers);
    EXPECT_EQ(QStringLiteral("Opener\tCount\nthe\t2\n"), QApplication::clipboard()->text());
    ScratchFolder folder;
    const QString path = QString::fromStdString(folder.path() + "words.csv");
    ASSERT_TRUE(view.writeCsv(RepetitionList::Words, path));
    EXPECT_EQ("word,count\r\nbell,3\r\nold,3\r\n", folder.read("words.csv"));
    struct stat status {};
    ASSERT_EQ(0, ::stat(path.toLocal8Bit().constData(), &status));
    EXPECT_EQ(0600u, status.st_mode & 0777u);
    MessageBox::setTestMode(true);
    EXPECT_FALSE(view.writeCsv(RepetitionList::Words, QString::fromStdString(folder.path() + "no/such/folder/x.csv")));
}

TEST(RepetitionView, EscClosesAndTabReachesListsLinksAndText)
{
    RepetitionView view;
    view.showRepetition(QStringLiteral("doc.txt"), contentOf(Document, ParagraphRule::EveryLine));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();
    view.m_wordsTable->setFocus();
    QStringList walk;
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk.append(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(QStringList({"hbCopyWords", "hbExportWords", "tblPhrases", "hbCopyPhrases", "hbExportPhrases", "tblOpeners",
                           "hbCopyOpeners", "hbExportOpeners", "reText", "hbClose", "tblWords", "hbCopyWords"}),
              walk);
    QTest::keyClick(view.m_textBox, Qt::Key_Escape);
    EXPECT_FALSE(view.isVisible());
}

TEST(RepetitionView, TheWordFrequencyLinkOpensItAndItsSizeIsRemembered)
{
    MessageBox::setTestMode(true);
    ScratchFolder app;
    std::filesystem::create_directory(app.path() + "docs");
    app.write("docs/a.txt", Document);
    app.write("Vorlane.ini", "OpenDir=" + app.path() + "docs/\r\nRepetitionViewWidth=700\r\nRepetitionViewHeight=500\r\n");
    {
        const auto window = vorlane::testing::openMainWindow(app.path());
        auto* link = window->findChild<ui::LinkLabel*>(QStringLiteral("hbRepeatedWords"));
        ASSERT_NE(nullptr, link);
        EXPECT_EQ(QStringLiteral("tsFrequency"), link->parentWidget()->objectName());
        EXPECT_FALSE(link->isEnabled());
        window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(2);
        QTest::qWait(20);
        // It overlaps none of the page's controls.
        for (QWidget* other : link->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != link) {
                EXPECT_FALSE(link->geometry().intersects(other->geometry())) << other->objectName().toStdString();
            }
        }
        auto* files = window->findChild<FileListBox*>(QStringLiteral("lbFiles"));
        const auto items = files->findItems(QStringLiteral("a.txt"), Qt::MatchExactly);
        ASSERT_EQ(1, items.size());
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(items.first()).center());
        vorlane::testing::waitForAnalysis(*window);
        EXPECT_TRUE(link->isEnabled());
        window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(2);

        // Beside the main window, not over it: no modal dialog.
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_EQ(nullptr, QApplication::activeModalWidget());
        auto* view = window->findChild<RepetitionView*>();
        ASSERT_NE(nullptr, view);
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(QStringLiteral("a.txt"), view->windowTitle());
        EXPECT_EQ(QSize(700, 500), view->size());
        view->resize(760, 560);
        QTest::keyClick(view, Qt::Key_Escape);
        EXPECT_FALSE(view->isVisible());
        window->close();
    }
    const std::string settings = app.read("Vorlane.ini");
    EXPECT_NE(std::string::npos, settings.find("RepetitionViewHeight=560\r\n"));
    EXPECT_NE(std::string::npos, settings.find("RepetitionViewWidth=760\r\n"));
}

// The lists are counted on the model that came with the analysis, made with the document's own
// options, on a worker thread.
TEST(RepetitionView, CountsOnTheModelThatCameWithTheAnalysis)
{
    for (const bool lineBreaksAreSentences : {true, false}) {
        SCOPED_TRACE(lineBreaksAreSentences ? "line breaks are sentences" : "line breaks are spaces");
        ScratchFolder folder;
        DocumentAnalysisOptions options;
        options.textOptions = TextOptions{lineBreaksAreSentences, lineBreaksAreSentences ? ParagraphRule::EveryLine : ParagraphRule::BlankLines};
        collectForDocumentViews(options);
        options.keptTextLimit = SIZE_MAX;
        // Every line a sentence: "the" opens two.
        const DocumentAnalysis analysis = analyzeDocument(folder.write("sea.txt", "The sea\r\nthe wall fell\r\n"), options);
        RepetitionView view;
        view.followAnalysis(analysis);
        EXPECT_EQ(QStringLiteral("sea.txt"), view.windowTitle());
        EXPECT_TRUE(view.isFilling()); // nothing of it is counted on this thread
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view.isFilling(); }, 10000));
        EXPECT_EQ(lineBreaksAreSentences ? 1 : 0, view.m_openersTable->model()->rowCount());
        EXPECT_TRUE(view.m_textBox->toPlainText().startsWith(QStringLiteral("The sea\nthe wall fell")));
    }
}

TEST(RepetitionView, AStoredSizeLargerThanTheScreenIsFittedToIt)
{
    MessageBox::setTestMode(true);
    ScratchFolder folder;
    DocumentAnalysisOptions options;
    options.keptTextLimit = SIZE_MAX;
    collectForDocumentViews(options); // as the window has it analysed
    const DocumentAnalysis analysis = analyzeDocument(folder.write("a.txt", Document), options);
    std::optional<StoredSize> size = StoredSize{9000, 7000};
    QPointer<RepetitionView> view;
    ASSERT_NE(nullptr, openRepetitionView(view, nullptr, analysis, size));
    const QSize opened = view->size();
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_LE(opened.width(), screen.width());
    EXPECT_LE(opened.height(), screen.height());
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ((StoredSize{opened.width(), opened.height()}), size); // what it closed at is kept
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.isNull(); })); // and it is gone

    // Without a document it says so and opens nothing.
    const DocumentAnalysis none;
    MessageBox::clearRecordedMessages();
    EXPECT_EQ(nullptr, openRepetitionView(view, nullptr, none, size));
    EXPECT_EQ(QStringList({"Please select a document to scan."}), MessageBox::recordedMessages());
}

} // namespace
} // namespace vorlane::app
