// Opening the repetition view on a document at the word-list limit of 2,000,000 characters
// (just under it): the model, the lists, the text with its echoes, shown and painted.

#include <benchmark/benchmark.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>

#include <string>

#include "app/repetition_view/repetition_view.h"
#include "prose.h"

namespace {

// Open, fill, show and paint the window; then scroll the text to its end, which lays out only
// what comes into view, and choose the most repeated phrase.
void BM_OpenRepetitionView(benchmark::State& state)
{
    // Lines joined with CR LF, as the working file has them.
    const std::string text = vorlane::bench::makeProse(static_cast<std::size_t>(state.range(0)));
    std::size_t phrases = 0;
    for (auto _ : state) {
        vorlane::app::RepetitionView view;
        view.resize(820, 600);
        view.showRepetition(QStringLiteral("prose.txt"), text, true);
        view.show();
        view.repaint();
        QScrollBar* bar = view.m_textBox->verticalScrollBar();
        bar->setValue(bar->maximum());
        view.repaint();
        view.chooseEntry(vorlane::RepetitionList::Phrases, 0);
        view.repaint();
        phrases = static_cast<std::size_t>(view.m_phrasesTable->model()->rowCount());
        state.PauseTiming();
        view.hide();
        state.ResumeTiming();
    }
    state.counters["chars"] = static_cast<double>(text.size());
    state.counters["phrases"] = static_cast<double>(phrases);
}
BENCHMARK(BM_OpenRepetitionView)->Arg(1'999'900)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

namespace {

// The window's content alone: the model, the lists and the text with its echoes.
void BM_RepetitionViewContent(benchmark::State& state)
{
    const std::string text = vorlane::bench::makeProse(static_cast<std::size_t>(state.range(0)));
    std::size_t echoes = 0;
    for (auto _ : state) {
        const vorlane::app::RepetitionViewContent content = vorlane::app::repetitionViewContent(text, true);
        echoes = content.echoes.size();
    }
    state.counters["echo_words"] = static_cast<double>(echoes);
}
BENCHMARK(BM_RepetitionViewContent)->Arg(1'999'900)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
