// The marked-text window on a document at the word-list limit of 2,000,000 characters (just
// under it), as the main window opens it: the marks made on a worker, the text shown with the
// marks of the paragraphs in view; the time until that first screen is drawn (the aim: within
// 0.5 s), what the GUI thread spends at a time (the aim: under 50 ms each), and the steps a user
// takes after: scrolling to the end, hiding and showing a kind, stepping through the marks.
// bench/prose.h's prose repeats 49 words, so nearly every word is a repeated-word mark: a heavy
// case.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "analysis/document_analysis.h"
#include "analysis/standard/standard_text.h"
#include "app/marks_view/marks_view.h"
#include "gui_thread_time.h"
#include "prose.h"

namespace {

using vorlane::bench::GuiThreadTime;

void BM_OpenMarksView(benchmark::State& state)
{
    // Lines joined with CR LF, as the working file has them; the value as the window keeps it.
    vorlane::DocumentAnalysis analysis;
    analysis.path = "prose.txt";
    analysis.hasText = true;
    analysis.text = vorlane::bench::makeProse(static_cast<std::size_t>(state.range(0)));
    analysis.standardModel = std::make_shared<vorlane::StandardText>(
        vorlane::standardText(analysis.text, vorlane::ParagraphRule::EveryLine, 2));
    vorlane::MarkOptions options;
    options.target = vorlane::GradeTarget{5, 6};
    double firstScreenMs = 0;
    GuiThreadTime::reset();
    for (auto _ : state) {
        vorlane::app::MarksView view;
        view.resize(900, 620);
        auto* text = view.findChild<QPlainTextEdit*>(QStringLiteral("reText"));
        QElapsedTimer firstScreen;
        firstScreen.start();
        GuiThreadTime::stretch(
            [&] {
                view.show();
                view.followAnalysis(analysis, options);
            },
            "open");
        // Each event is a stretch of its own; waiting for one is none.
        while (view.isFilling())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        GuiThreadTime::stretch([&] { view.repaint(); }, "first screen");
        firstScreenMs += static_cast<double>(firstScreen.nsecsElapsed()) / 1e6;
        GuiThreadTime::stretch(
            [&] {
                QScrollBar* bar = text->verticalScrollBar();
                bar->setValue(bar->maximum());
                view.repaint();
            },
            "scroll to the end");
        GuiThreadTime::stretch(
            [&] {
                view.setKindShown(vorlane::MarkKind::Repeated, false);
                view.repaint();
            },
            "hide repeated");
        GuiThreadTime::stretch(
            [&] {
                view.setKindShown(vorlane::MarkKind::Repeated, true);
                view.repaint();
            },
            "show repeated");
        GuiThreadTime::stretch(
            [&] {
                view.chooseKind(vorlane::MarkKind::LongWord);
                for (int i = 0; i < 20; ++i)
                    view.stepMark(i % 4 != 3);
                view.repaint();
            },
            "20 steps");
        state.PauseTiming();
        view.hide();
        state.ResumeTiming();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["first_screen_ms"] = firstScreenMs / iterations;
    state.counters["gui_longest_ms"] = GuiThreadTime::longestMs();
    state.counters["gui_total_ms"] = GuiThreadTime::totalMs() / iterations;
    state.SetLabel("longest: " + GuiThreadTime::longestWhat());
    state.counters["text_bytes"] = static_cast<double>(analysis.text.size());
    state.counters["marks"]
        = static_cast<double>(vorlane::markedText(analysis.text, *analysis.standardModel, options).marks.size());
}
BENCHMARK(BM_OpenMarksView)->Arg(1'999'900)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
