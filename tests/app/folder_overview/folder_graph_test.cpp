// The folder overview on one graph: a point per document, the overview's chosen rows
// highlighted, tooltips, a double-click opening the document, following the overview's rows.

#include "app/folder_overview/folder_graph_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "app/folder_overview/folder_overview.h"
#include "app/folder_overview/folder_overview_model.h"
#include "app/widgets/message_box.h"
#include "pictures/graph_painter.h"
#include "tests/support/model_check.h"
#include "tests/support/qt_print.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/window_control.h"

namespace vorlane::app {
namespace {

using vorlane::testing::ScratchFolder;
using vorlane::testing::windowControl;

// Fills an overview from three small documents and opens its graph window through the button.
// `graph` is found among the overview's children, so the overview owns it; `docs` is declared
// first and therefore outlives both.
class FolderGraphTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Test mode is static and shared, so TearDown turns it off again; messages left by earlier
        // tests are cleared.
        MessageBox::setTestMode(true);
        MessageBox::clearRecordedMessages();
        docs.write("a-cat.txt", "The cat sat on the mat. The dog ran to the park. We had fun in the sun.");
        docs.write("b-long.txt", "Comprehensive documentation necessitates international cooperation.");
        docs.write("c-other.txt", "Zorblat quenxiv thrummock plivvet. Gaxxor wumblet snerk.");
        fill();
        overview.show();
        QTest::mouseClick(windowControl<QPushButton>(overview, "btnGraph"), Qt::LeftButton);
        graph = overview.findChild<FolderGraphWindow*>();
        // A fatal failure in SetUp keeps the test body from running, so the body never uses a null
        // `graph`.
        ASSERT_NE(nullptr, graph);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(graph));
    }
    void TearDown() override { MessageBox::setTestMode(false); }

    // Lists the folder in the overview and waits until every document has its row.
    void fill()
    {
        // The spy is new in each call, so a second fill() waits for its own run.
        QSignalSpy filled(&overview, &FolderOverview::filled);
        overview.showFolder(QString::fromStdString(docs.path()), QStringLiteral("*.txt"), TextOptions{}, 2);
        // The signal may come while showFolder still runs, and wait() sees only later ones; hence
        // the size is looked at first.
        ASSERT_TRUE(filled.size() > 0 || filled.wait(20000));
    }
    QTableView* overviewTable() const { return windowControl<QTableView>(overview, "lvDocuments"); }
    DocumentsGraphView* graphOf(const char* name) const { return windowControl<DocumentsGraphView>(*graph, name); }

    // Where the view draws the point of `document`.
    static QPoint pointOf(const DocumentsGraphView& view, int document)
    {
        // The document must have samples; c-other.txt, for one, has none to dereference.
        const auto& samples = view.documents()[static_cast<std::size_t>(document)].samples;
        // Lays the graph out with the view's own kind, rectangle and unit, so the result is the
        // pixel a mouse event has to hit.
        return pictures::graphLayout(view.kind(), QRectF(view.rect()), view.unit())
            .at(graphPoint(view.kind(), *samples))
            .toPoint();
    }

    ScratchFolder docs;
    FolderOverview overview;
    FolderGraphWindow* graph = nullptr;
};

TEST_F(FolderGraphTest, APointPerDocumentWithItsTableAndTheChosenRowsHighlighted)
{
    EXPECT_FALSE(graph->isModal());
    DocumentsGraphView* fry = graphOf("pbFolderFryGraph");
    ASSERT_EQ(3u, fry->documents().size());
    EXPECT_EQ("a-cat.txt", fry->documents()[0].name);
    EXPECT_FALSE(fry->documents()[2].samples); // not read as English: no point
    EXPECT_EQ(2, fry->itemCount());
    QAbstractItemModel* table = windowControl<QTableView>(*graph, "tvFolderFryGraph")->model();
    // Watches the table model through the changes below, including the renumbering by the sort.
    const vorlane::testing::ModelCheck check(table);
    ASSERT_EQ(3, table->rowCount());
    // The document without a point keeps its row, with the reason in column 4.
    EXPECT_EQ(QStringLiteral("not read as English"), table->index(2, 4).data().toString());
    for (const GraphDocument& document : fry->documents())
        EXPECT_FALSE(document.selected);

    // Rows chosen in the overview are chosen on the graph; sorting the overview renumbers it.
    overviewTable()->selectRow(1);
    EXPECT_TRUE(fry->documents()[1].selected);
    EXPECT_TRUE(graphOf("pbFolderRaygorGraph")->documents()[1].selected);
    EXPECT_FALSE(fry->documents()[0].selected);
    // Turns a, b, c into c, b, a. The graph may follow a little later, hence the wait; b-long.txt
    // keeps index 1, and the selection must still be on it.
    overviewTable()->horizontalHeader()->setSortIndicator(FolderOverviewModel::FileColumn, Qt::DescendingOrder);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fry->documents().front().name == "c-other.txt"; }, 2000));
    EXPECT_TRUE(fry->documents()[1].selected); // b-long.txt, still chosen
}

TEST_F(FolderGraphTest, APointSaysItsDocumentAClickChoosesItsRowADoubleClickOpensIt)
{
    DocumentsGraphView* fry = graphOf("pbFolderFryGraph");
    const QPoint cat = pointOf(*fry, 0);
    // The text has 18 words of one syllable in 3 sentences: 18 / 18 * 100 = 100.00 syllables and 3
    // / 18 * 100 = 16.67 sentences.
    EXPECT_EQ(QStringLiteral("a-cat.txt: grade 1, at 100.00 syllables and 16.67 sentences per 100 words"),
        fry->itemText(0));
    QTest::mouseClick(fry, Qt::LeftButton, {}, cat);
    EXPECT_EQ(0, fry->currentItem());
    EXPECT_EQ(0, overviewTable()->currentIndex().row());
    EXPECT_EQ(fry->itemText(0), windowControl<QLabel>(*graph, "lblFolderFryGraphItem")->text());

    QSignalSpy opened(&overview, &FolderOverview::documentActivated);
    QTest::mouseDClick(fry, Qt::LeftButton, {}, cat);
    ASSERT_EQ(1, opened.size());
    EXPECT_EQ(QString::fromStdString(docs.path()) + QStringLiteral("a-cat.txt"), opened.first().first().toString());
    // The keyboard: to the next point, and Enter opens it.
    fry->setFocus();
    // Moves from a-cat.txt, chosen by the clicks above, to b-long.txt.
    QTest::keyClick(fry, Qt::Key_Right);
    EXPECT_EQ(1, overviewTable()->currentIndex().row());
    QTest::keyClick(fry, Qt::Key_Return);
    ASSERT_EQ(2, opened.size());
    EXPECT_EQ(QString::fromStdString(docs.path()) + QStringLiteral("b-long.txt"), opened.last().first().toString());

    // Ctrl+C copies the graph's table.
    QTest::keyClick(fry, Qt::Key_C, Qt::ControlModifier);
    // The expected text is built from the view's present documents, so it also follows their
    // order.
    EXPECT_EQ(QString::fromStdString(tabSeparatedText(graphOfDocumentsTable(fryGraph(), fry->documents()))),
        QApplication::clipboard()->text());
}

TEST_F(FolderGraphTest, FollowsTheRowsAsTheOverviewFills)
{
    docs.write("d-more.txt", "A dog ran to the park. It sat in the sun.");
    // Fills the same overview again while the graph window stays open; nothing reopens it, so the
    // fourth document has to reach it through the overview.
    fill();
    ASSERT_TRUE(QTest::qWaitFor([&] { return graphOf("pbFolderFryGraph")->documents().size() == 4; }, 2000));
    // Four documents but three points, since c-other.txt has no samples.
    EXPECT_EQ(3, graphOf("pbFolderRaygorGraph")->itemCount());
}

} // namespace
} // namespace vorlane::app
