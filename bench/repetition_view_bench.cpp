// Opening the repetition view on a document at the word-list limit of 2,000,000 characters
// (just under it): the model, the lists, the text with its echoes, shown and painted.

#include <benchmark/benchmark.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>

#include <QCoreApplication>

#include <memory>
#include <string>

#include "analysis/standard/standard_text.h"
#include "app/repetition_view/repetition_view.h"
#include "prose.h"

namespace {

// The standard model of `text`, as the analysis makes it for the window.
std::shared_ptr<const vorlane::StandardText> modelOf(const std::string& text)
{
    return std::make_shared<vorlane::StandardText>(vorlane::standardText(text, vorlane::ParagraphRule::EveryLine, 2));
}

// Open, fill, show and paint the window; then scroll the text to its end, which lays out only
// what comes into view, and choose the most repeated phrase.
void BM_OpenRepetitionView(benchmark::State& state)
{
    // Lines joined with CR LF, as the working file has them.
    const std::string text = vorlane::bench::makeProse(static_cast<std::size_t>(state.range(0)));
    const auto model = modelOf(text);
    std::size_t phrases = 0;
    for (auto _ : state) {
        vorlane::app::RepetitionView view;
        view.resize(820, 600);
        view.showRepetition(QStringLiteral("prose.txt"), vorlane::app::repetitionViewContent(text, model));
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
