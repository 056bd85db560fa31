// Opening the sentence view on a document at the word-list limit of 2,000,000 characters (just under it).

#include <benchmark/benchmark.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>

#include <cstdio>
#include <filesystem>
#include <string>

#include "analysis/document_analysis.h"
#include "app/sentence_view/sentence_view.h"
#include "prose.h"

namespace {

// Analyse, fill, show and paint the window; then scroll the text to its end and the table to
// its last row, which lays out only what comes into view.
void BM_OpenSentenceView(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vorlane-bench-sentences";
    std::filesystem::create_directories(folder);
    const std::string document = (folder / "prose.txt").string();
    {
        // The loader adds a line break and ten spaces.
        const std::string prose = vorlane::bench::makeProse(static_cast<std::size_t>(state.range(0)));
        FILE* file = std::fopen(document.c_str(), "wb");
        std::fwrite(prose.data(), 1, prose.size(), file);
        std::fclose(file);
    }
    vorlane::DocumentAnalysisOptions options;
    vorlane::app::collectForSentenceView(options);
    options.keptTextLimit = SIZE_MAX;
    const vorlane::DocumentAnalysis analysis = vorlane::analyzeDocument(document, options);
    std::string text = analysis.text;
    text.resize(text.size() - 2);
    for (auto _ : state) {
        vorlane::app::SentenceView view;
        view.showSentences(QStringLiteral("prose.txt"), text, analysis.sentenceSpans, analysis.hardWords);
        view.show();
        view.repaint();
        QScrollBar* bar = view.m_textBox->verticalScrollBar();
        bar->setValue(bar->maximum());
        view.m_table->scrollToBottom();
        view.repaint();
        state.PauseTiming();
        view.hide();
        state.ResumeTiming();
    }
    state.counters["chars"] = static_cast<double>(text.size());
    state.counters["sentences"] = static_cast<double>(analysis.sentenceSpans.size());
    state.counters["hard_words"] = static_cast<double>(analysis.hardWords.size());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenSentenceView)->Arg(1'999'900)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
