// What the window's recording adds to an analysis, on the window's own path: a document of
// 100 KB, one of 2,000,000 characters (just under the word-list limit: the window keeps its
// standard model) and one of 4.2 MB (past the model's limit: the draft finds the sentences once
// more),
// analysed as the main window analyses it, one version after another with 2% of the sentences
// changed each time. Per analysis:
// - the time measured: the draft made on the analysis worker (HistoryRecorder::draftOf), which
//   comes before the figures show;
// - draft_ms: the same, as a counter;
// - gui_ms: the longest the GUI thread spent handing a draft to the recording;
// - lane_ms: the store's write on the history lane, after the figures show (until the lane is
//   idle again, its result back on the GUI thread);
// - analysis_ms: the analysis itself, for scale; model_kept: 1 where the window keeps the model.
// The store is a fresh one in a temporary folder (XDG_DATA_HOME).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "analysis/document_analysis.h"
#include "analysis/standard/standard_text.h"
#include "app/history_window/history_lane.h"
#include "app/history_window/history_recorder.h"
#include "app/sentence_view/sentence_view.h"
#include "app/widgets/document_views.h"
#include "gui_thread_time.h"
#include "history/history_file.h"
#include "prose.h"

namespace {

using vorlane::bench::GuiThreadTime;

// Versions of one text, each with every 50th sentence (from a different first one) edited.
std::vector<std::string> versionsOf(std::size_t bytes, int count)
{
    const std::string prose = vorlane::bench::makeProse(bytes);
    const vorlane::StandardText base = vorlane::standardSentences(prose, vorlane::ParagraphRule::BlankLines);
    std::vector<std::string> versions;
    for (int v = 0; v < count; ++v) {
        std::string text;
        std::uint64_t at = 0;
        for (std::size_t k = 0; k < base.sentences.size(); ++k) {
            const vorlane::StandardSentence& sentence = base.sentences[k];
            text.append(prose, at, sentence.start - at);
            if (static_cast<int>(k % 50) == v % 50)
                text += "Indeed, ";
            text.append(prose, sentence.start, sentence.length);
            at = sentence.start + sentence.length;
        }
        text.append(prose, at);
        // Every version as long as the first: the edits replace words at the end.
        text.resize(bytes, ' ');
        versions.push_back(std::move(text));
    }
    return versions;
}

// The options the main window analyses a document with.
vorlane::DocumentAnalysisOptions windowOptions()
{
    vorlane::DocumentAnalysisOptions options;
    options.wordLists = true;
    options.standardFigures = true;
    options.standardThreads = 2;
    vorlane::app::collectForSentenceView(options);
    vorlane::app::collectForDocumentViews(options);
    options.keptTextLimit = SIZE_MAX;
    return options;
}

double msSince(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void BM_WindowRecording(benchmark::State& state)
{
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const std::vector<std::string> versions = versionsOf(bytes, 8);
    QTemporaryDir folder;
    qputenv("XDG_DATA_HOME", folder.path().toLocal8Bit());
    const std::string document = folder.path().toStdString() + "/chapter.txt";
    const vorlane::DocumentAnalysisOptions options = windowOptions();
    QWidget window;
    vorlane::app::HistoryRecorder recorder(&window, {}, vorlane::history::defaultHistoryFile());
    double analysis = 0;
    double draft = 0;
    double lane = 0;
    bool modelKept = false;
    GuiThreadTime::reset();
    std::size_t next = 0;
    for (auto _ : state) {
        {
            const std::string& text = versions[next++ % versions.size()];
            FILE* file = std::fopen(document.c_str(), "wb");
            std::fwrite(text.data(), 1, text.size(), file);
            std::fclose(file);
        }
        QElapsedTimer timer;
        timer.start();
        const vorlane::DocumentAnalysis analysed = vorlane::analyzeDocument(document, options);
        analysis += msSince(timer);
        modelKept = analysed.standardModel != nullptr;
        timer.restart();
        std::optional<vorlane::history::DraftRecord> made = vorlane::app::HistoryRecorder::draftOf(analysed);
        const double drafted = msSince(timer);
        draft += drafted;
        state.SetIterationTime(drafted / 1e3);
        timer.restart();
        GuiThreadTime::stretch([&] { recorder.analysed(std::move(made), false); }, "analysed");
        while (recorder.lane().isBusy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        lane += msSince(timer);
        if (!recorder.unavailableReason().isEmpty())
            state.SkipWithError(recorder.unavailableReason().toStdString().c_str());
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["analysis_ms"] = analysis / runs;
    state.counters["draft_ms"] = draft / runs;
    state.counters["lane_ms"] = lane / runs;
    state.counters["gui_ms"] = GuiThreadTime::longestMs();
    state.counters["model_kept"] = modelKept ? 1 : 0;
    state.SetLabel("longest on the GUI thread: " + GuiThreadTime::longestWhat());
}

} // namespace

BENCHMARK(BM_WindowRecording)
    ->Arg(100 * 1024)
    ->Arg(1'999'900)
    ->Arg(4'200'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(24);
