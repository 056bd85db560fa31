// Opening the repetition view on a document at the word-list limit of 2,000,000 characters
// (just under it), as the main window opens it: the lists and the text with its echoes made on
// a worker, shown and painted; what the GUI thread spends at a time, and the whole wait.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>

#include <memory>
#include <string>

#include "analysis/document_analysis.h"
#include "analysis/standard/standard_text.h"
#include "app/repetition_view/repetition_view.h"
#include "gui_thread_time.h"
#include "prose.h"

namespace {

using vorlane::bench::GuiThreadTime;

// The standard model of `text`, as the analysis makes it for the window.
std::shared_ptr<const vorlane::StandardText> modelOf(const std::string& text)
{
    return std::make_shared<vorlane::StandardText>(vorlane::standardText(text, vorlane::ParagraphRule::EveryLine, 2));
}

// Open, fill, show and paint the window; then scroll the text to its end, which lays out only
// what comes into view, and choose the most repeated phrase.
void BM_OpenRepetitionView(benchmark::State& state)
{
    // Lines joined with CR LF, as the working file has them; the value as the window keeps it.
    vorlane::DocumentAnalysis analysis;
    analysis.path = "prose.txt";
    analysis.hasText = true;
    analysis.text = vorlane::bench::makeProse(static_cast<std::size_t>(state.range(0)));
    analysis.standardModel = modelOf(analysis.text);
    std::size_t phrases = 0;
    GuiThreadTime::reset();
    for (auto _ : state) {
        vorlane::app::RepetitionView view;
        view.resize(820, 600);
        auto* text = view.findChild<QPlainTextEdit*>(QStringLiteral("reText"));
        GuiThreadTime::stretch(
            [&] {
                view.show();
                view.followAnalysis(analysis);
            },
            "open");
        // Each event is a stretch of its own; waiting for one is none.
        while (view.isFilling())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        GuiThreadTime::stretch(
            [&] {
                view.repaint();
                QScrollBar* bar = text->verticalScrollBar();
                bar->setValue(bar->maximum());
                view.repaint();
            },
            "scroll");
        GuiThreadTime::stretch(
            [&] {
                view.chooseEntry(vorlane::RepetitionList::Phrases, 0);
                view.repaint();
            },
            "choose");
        phrases = static_cast<std::size_t>(view.findChild<QTableView*>(QStringLiteral("tblPhrases"))->model()->rowCount());
        state.PauseTiming();
        view.hide();
        state.ResumeTiming();
    }
    state.SetLabel("longest: " + GuiThreadTime::longestWhat());
    state.counters["gui_longest_ms"] = GuiThreadTime::longestMs();
    state.counters["gui_total_ms"] = GuiThreadTime::totalMs() / static_cast<double>(state.iterations());
    state.counters["chars"] = static_cast<double>(analysis.text.size());
    state.counters["phrases"] = static_cast<double>(phrases);
}
BENCHMARK(BM_OpenRepetitionView)->Arg(1'999'900)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

namespace {

// The window's content alone, made on a worker thread: the lists and the text with its echoes
// (the model comes with the analysis).
void BM_RepetitionViewContent(benchmark::State& state)
{
    const std::string text = vorlane::bench::makeProse(static_cast<std::size_t>(state.range(0)));
    const auto model = modelOf(text);
    std::size_t echoes = 0;
    for (auto _ : state) {
        const vorlane::app::RepetitionViewContent content = vorlane::app::repetitionViewContent(text, model);
        echoes = content.echoes.size();
    }
    state.counters["echo_words"] = static_cast<double>(echoes);
}
BENCHMARK(BM_RepetitionViewContent)->Arg(1'999'900)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
