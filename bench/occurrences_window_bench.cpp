// Opening the occurrences window on the largest texts the finder can hand it: a document at
// the word-list limit of 2,000,000 characters with the word on every line.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <string>

#include "app/occurrences/occurrences_window.h"
#include "gui_thread_time.h"

namespace {

// The finder's text for a document of `documentBytes` whose every line is `line`.
std::string occurrenceText(std::size_t documentBytes, const std::string& line)
{
    std::string text;
    std::size_t document = 0;
    for (int number = 1; document < documentBytes; ++number) {
        text += "Line " + std::to_string(number) + ":\r\n" + line + "\r\n\r\n";
        document += line.size() + 2;
    }
    return text;
}

std::string lineOf(std::int64_t bytes)
{
    std::string line = "he";
    while (static_cast<std::int64_t>(line.size()) + 2 < bytes)
        line += " went home";
    return line;
}

// Fill, show and paint the window; then scroll to its end, which lays out only what is in view.
void BM_OpenOccurrencesWindow(benchmark::State& state)
{
    const std::string text = occurrenceText(2'000'000, lineOf(state.range(0)));
    for (auto _ : state) {
        vorlane::app::OccurrencesWindow form;
        form.showOccurrenceText(state.range(1) == 0 ? "he" : "line", 1'000'000, text);
        form.show();
        form.repaint();
        QScrollBar* bar = form.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"))->verticalScrollBar();
        bar->setValue(bar->maximum());
        form.repaint();
        state.PauseTiming();
        form.hide();
        state.ResumeTiming();
    }
    state.counters["text_MB"] = static_cast<double>(text.size()) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
// Arguments: bytes per document line, CR LF included; 0 marks "he", 1 the word "line" (every heading too).
BENCHMARK(BM_OpenOccurrencesWindow)
    ->Args({4, 0})
    ->Args({4, 1})
    ->Args({40, 0})
    ->Args({400, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vorlane::bench::TimedApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
