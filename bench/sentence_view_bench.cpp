// The sentence view on a document at the word-list limit of 2,000,000 characters (just under
// it), as the main window opens it: what the GUI thread spends at a time (the aim: under 50 ms
// each), and the whole wait until the view is filled.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>

#include <cstdio>
#include <filesystem>
#include <string>

#include "analysis/document_analysis.h"
#include "app/sentence_view/sentence_view.h"
#include "app/widgets/document_views.h"
#include "gui_thread_time.h"
#include "prose.h"

namespace {

using vorlane::bench::GuiThreadTime;

vorlane::DocumentAnalysis analysedAsTheWindowDoes(std::size_t bytes)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vorlane-bench-sentences";
    std::filesystem::create_directories(folder);
    const std::string document = (folder / "prose.txt").string();
    {
        // The loader adds a line break and ten spaces.
        const std::string prose = vorlane::bench::makeProse(bytes);
        FILE* file = std::fopen(document.c_str(), "wb");
        std::fwrite(prose.data(), 1, prose.size(), file);
        std::fclose(file);
    }
    vorlane::DocumentAnalysisOptions options;
    vorlane::app::collectForSentenceView(options);
    vorlane::app::collectForDocumentViews(options);
    options.keptTextLimit = SIZE_MAX;
    options.standardThreads = 2;
    vorlane::DocumentAnalysis analysis = vorlane::analyzeDocument(document, options);
    std::filesystem::remove_all(folder);
    return analysis;
}

// Open the view and fill it (the event loop turning meanwhile, each turn a stretch), paint it,
// scroll the text to its end and the table to its last row, and switch to Vorlane's sentences
// and back. The time measured is the whole wait; the counters give the GUI thread's share.
void BM_SentenceViewOnTheGuiThread(benchmark::State& state)
{
    const vorlane::DocumentAnalysis analysis = analysedAsTheWindowDoes(static_cast<std::size_t>(state.range(0)));
    GuiThreadTime::reset();
    for (auto _ : state) {
        vorlane::app::SentenceView view;
        // The view's controls, by name.
        auto* text = view.findChild<QPlainTextEdit*>(QStringLiteral("reText"));
        auto* table = view.findChild<QTableView*>(QStringLiteral("tblSentences"));
        auto* own = view.findChild<QRadioButton*>(QStringLiteral("rbVorlaneSentences"));
        auto* standard = view.findChild<QRadioButton*>(QStringLiteral("rbStandardSentences"));
        GuiThreadTime::stretch([&] {
            view.show();
            view.followAnalysis(analysis);
        }, "open");
        // Each event is a stretch of its own; waiting for one is none.
        while (view.isFilling())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        GuiThreadTime::stretch([&] { view.repaint(); }, "repaint");
        GuiThreadTime::stretch([&] {
            QScrollBar* bar = text->verticalScrollBar();
            bar->setValue(bar->maximum());
            table->scrollToBottom();
            view.repaint();
        }, "scroll");
        GuiThreadTime::stretch([&] {
            own->click();
            view.repaint();
        }, "own");
        GuiThreadTime::stretch([&] {
            standard->click();
            view.repaint();
        }, "standard");
        state.PauseTiming();
        view.hide();
        state.ResumeTiming();
    }
    state.counters["gui_longest_ms"] = GuiThreadTime::longestMs();
    state.counters["gui_total_ms"] = GuiThreadTime::totalMs() / static_cast<double>(state.iterations());
    state.SetLabel("longest: " + GuiThreadTime::longestWhat());
    state.counters["text_bytes"] = static_cast<double>(analysis.text.size());
    state.counters["sentences"] = static_cast<double>(analysis.standardModel->sentences.size());
}
BENCHMARK(BM_SentenceViewOnTheGuiThread)->Arg(1'999'900)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
