// The Pictures window (and the Readability page's small pictures) on a document at the word-list
// limit of 2,000,000 characters (just under it), and the folder overview's graph of 1,000 documents, as the user opens them: what the GUI
// thread spends at a time (the aims: a picture within 50 ms, the graph of 1,000 documents within
// 100 ms).

#include <QCoreApplication>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "analysis/document_analysis.h"
#include "app/folder_overview/folder_graph_window.h"
#include "app/folder_overview/folder_overview.h"
#include "app/folder_overview/folder_overview_model.h"
#include "app/main_window/readability_pictures.h"
#include "app/pictures_window/picture_views.h"
#include "app/pictures_window/pictures_window.h"
#include "app/sentence_view/sentence_view.h"
#include "app/widgets/document_views.h"
#include "gui_thread_time.h"
#include "prose.h"

namespace {

using vorlane::bench::GuiThreadTime;

// Binary mode keeps the bytes on disk the same as those in `text`, with no translation of line
// ends on any platform, so the size asked of the prose maker is the size of the file. A file
// already at `path` is replaced.
void writeFile(const std::filesystem::path& path, const std::string& text)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

// Takes the route through a real file, because analyzeDocument() is given a path. The temporary
// folder goes before the result is returned, so the benchmarks work from the value alone. Both
// picture benchmarks call this once ahead of their loops, which keeps the analysis out of every
// figure.
vorlane::DocumentAnalysis analysedAsTheWindowDoes(std::size_t bytes)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vorlane-bench-pictures";
    std::filesystem::create_directories(folder);
    const std::string document = (folder / "prose.txt").string();
    writeFile(document, vorlane::bench::makeProse(bytes));
    vorlane::DocumentAnalysisOptions options;
    options.wordLists = true;
    options.standardFigures = true;
    vorlane::app::collectForSentenceView(options);
    vorlane::app::collectForDocumentViews(options);
    // Set after the two collect calls, so this value and the thread count below hold whatever
    // those calls put in the options. With the largest possible limit, no document is too long for
    // its text to be kept.
    options.keptTextLimit = SIZE_MAX;
    options.standardThreads = 2;
    vorlane::DocumentAnalysis analysis = vorlane::analyzeDocument(document, options);
    std::filesystem::remove_all(folder);
    return analysis;
}

// Open the window on the document, show and paint each tab, and go from item to item on each
// picture; each step a stretch of the GUI thread.
void BM_PicturesWindowOnTheGuiThread(benchmark::State& state)
{
    const vorlane::DocumentAnalysis analysis = analysedAsTheWindowDoes(static_cast<std::size_t>(state.range(0)));
    // The time keeper is shared by all the benchmarks here, so it is cleared just before each
    // loop. It is not cleared between iterations: the longest stretch is the worst of all the
    // passes.
    GuiThreadTime::reset();
    for (auto _ : state) {
        // A new window for each pass, so that "open" measures a first filling and not a second
        // showing of the same document.
        vorlane::app::PicturesWindow window;
        window.resize(1000, 700);
        GuiThreadTime::stretch(
            [&] {
                window.followAnalysis(analysis);
                window.show();
            },
            "open");
        // Found by object name: the name must match the one the window gives its tab widget, since
        // findChild() gives null for an unknown name and the next line uses the result.
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tcPictures"));
        for (int tab = 0; tab < tabs->count(); ++tab) {
            GuiThreadTime::stretch(
                [&] {
                    tabs->setCurrentIndex(tab);
                    // repaint() paints before it returns. With update() the painting would wait
                    // for the event loop and fall outside the stretch.
                    window.repaint();
                },
                "tab " + std::to_string(tab));
        }
        auto* strip = window.findChild<vorlane::app::PictureView*>(QStringLiteral("pbSentenceStrip"));
        strip->setFocus();
        for (int step = 0; step < 3; ++step)
            GuiThreadTime::stretch(
                [&] {
                    // keyClick() delivers the press and release directly, so the strip's handling
                    // of the key is part of the stretch.
                    QTest::keyClick(strip, Qt::Key_Right);
                    strip->repaint();
                },
                "strip key");
        GuiThreadTime::stretch([&] { window.copyTable(); }, "copy the strip's table");
        // Hiding the window is no step of the user's that is measured here, so it is left out of
        // the wall time.
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
    state.counters["gui_longest_ms"] = GuiThreadTime::longestMs();
    // The total is per pass: 400 ms over 5 iterations gives 80. The longest stretch above is left
    // undivided, as it is a single one.
    state.counters["gui_total_ms"] = GuiThreadTime::totalMs() / static_cast<double>(state.iterations());
    state.SetLabel("longest: " + GuiThreadTime::longestWhat());
    state.counters["sentences"] = static_cast<double>(analysis.standardModel->sentences.size());
}
// The argument stays 100 below the limit of 2,000,000, to leave room for what loading adds to the
// text. The count of iterations is fixed, and UseRealTime() reports the wall clock instead of
// processor time.
BENCHMARK(BM_PicturesWindowOnTheGuiThread)->Arg(1'999'900)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The Readability page's small pictures of the same document: shown with the page (its marks
// made and both pictures painted), then the strip's keys; each step a stretch.
void BM_ReadabilityPicturesOnTheGuiThread(benchmark::State& state)
{
    const vorlane::DocumentAnalysis analysis = analysedAsTheWindowDoes(static_cast<std::size_t>(state.range(0)));
    GuiThreadTime::reset();
    for (auto _ : state) {
        vorlane::app::ReadabilityPictures pictures;
        pictures.resize(560, 260);
        GuiThreadTime::stretch(
            [&] {
                pictures.showDocument(analysis);
                pictures.repaint();
            },
            "show and paint");
        auto* strip = pictures.findChild<vorlane::app::PictureView*>(QStringLiteral("pbPageSentenceStrip"));
        strip->setFocus();
        for (int step = 0; step < 3; ++step)
            GuiThreadTime::stretch(
                [&] {
                    QTest::keyClick(strip, Qt::Key_Right);
                    strip->repaint();
                },
                "strip key");
    }
    state.counters["gui_longest_ms"] = GuiThreadTime::longestMs();
    state.SetLabel("longest: " + GuiThreadTime::longestWhat());
    state.counters["sentences"] = static_cast<double>(analysis.standardModel->sentences.size());
}
BENCHMARK(BM_ReadabilityPicturesOnTheGuiThread)
    ->Arg(1'999'900)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

// 1,000 short documents of different difficulty, read by the overview; then its graph opened,
// both graphs painted, 40 rows chosen and the overview sorted, each a stretch.
void BM_FolderGraphOnTheGuiThread(benchmark::State& state)
{
    const auto documents = static_cast<int>(state.range(0));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vorlane-bench-folder-graph";
    // Files left by an interrupted run would match *.txt and be read as further documents, so the
    // folder starts empty.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string prose = vorlane::bench::makeProse(static_cast<std::size_t>(documents) * 900);
    for (int i = 0; i < documents; ++i) {
        // Each document is its own slice: number 2 takes the 900 bytes from 1,800 on. The prose is
        // made 900 bytes long per document so that the last slice is still inside it.
        std::string text = prose.substr(static_cast<std::size_t>(i) * 900, 900);
        // Some documents of long words, some of short sentences, so that the points spread.
        if (i % 3 == 0)
            text += " Administrative considerations necessitate comprehensive documentation.";
        // Tested apart from the rule of three, so the numbers divisible by 12 get both endings: 84
        // of 1,000 documents.
        if (i % 4 == 0)
            text += " Yes. No. We ran. It sat.";
        writeFile(folder / ("doc-" + std::to_string(i) + ".txt"), text);
    }
    vorlane::app::FolderOverview overview;
    bool filled = false;
    // Connected before showFolder() starts the reading, so the signal cannot be missed; the loop
    // below then turns the event loop until it has come.
    QObject::connect(&overview, &vorlane::app::FolderOverview::filled, [&filled] { filled = true; });
    overview.showFolder(QString::fromStdString(folder.string()), QStringLiteral("*.txt"), vorlane::TextOptions{}, 2);
    while (!filled)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    overview.show();
    auto* table = overview.findChild<QTableView*>(QStringLiteral("lvDocuments"));
    GuiThreadTime::reset();
    for (auto _ : state) {
        // Made with new so that it can be deleted between PauseTiming() and ResumeTiming(), which
        // keeps its destruction out of the wall time.
        auto* graph = new vorlane::app::FolderGraphWindow(&overview);
        graph->resize(1000, 700);
        GuiThreadTime::stretch(
            [&] {
                graph->show();
                graph->repaint();
            },
            "open and paint the Fry graph");
        GuiThreadTime::stretch(
            [&] {
                graph->findChild<QTabWidget*>(QStringLiteral("tcFolderGraph"))->setCurrentIndex(1);
                graph->repaint();
            },
            "paint the Raygor graph");
        GuiThreadTime::stretch(
            [&] {
                QItemSelection rows;
                // Rows 0, 20, 40 and so on to 780, so the table needs at least 781 rows; a smaller
                // document count must come with a smaller step.
                for (int row = 0; row < 40; ++row)
                    rows.select(table->model()->index(row * 20, 0), table->model()->index(row * 20, 0));
                // One call with the whole selection changes it once, not 40 times. Only cells of
                // column 0 were gathered; the Rows flag widens them to full rows, and
                // ClearAndSelect drops the choice of the pass before.
                table->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                graph->repaint();
            },
            "choose 40 rows");
        GuiThreadTime::stretch(
            [&] {
                table->horizontalHeader()->setSortIndicator(
                    vorlane::app::FolderOverviewModel::WordsColumn, Qt::AscendingOrder);
                graph->refresh();
                graph->repaint();
            },
            "sort the overview");
        state.PauseTiming();
        delete graph;
        // Back to the order by file, so that the next pass has sorting by words to do again.
        table->horizontalHeader()->setSortIndicator(vorlane::app::FolderOverviewModel::FileColumn, Qt::AscendingOrder);
        state.ResumeTiming();
    }
    state.counters["gui_longest_ms"] = GuiThreadTime::longestMs();
    state.SetLabel("longest: " + GuiThreadTime::longestWhat());
    state.counters["documents"] = documents;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FolderGraphOnTheGuiThread)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
