// The standard text model: what the main window's "Standard" page adds to a document's
// analysis (the standard figures of 2,000,000 characters on both cores, set beside the
// statistics scan of the same text), and the whole model.

#include <benchmark/benchmark.h>

#include "analysis/document_reading.h"
#include "analysis/standard/standard_text.h"
#include "prose.h"

namespace {

constexpr std::int64_t WindowDocument = 2'000'000;

void BM_StandardFigures(benchmark::State& state)
{
    const std::string prose = vorlane::bench::makeProse(static_cast<std::size_t>(state.range(0)));
    const auto threads = static_cast<unsigned>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(vorlane::standardFigures(prose, vorlane::ParagraphRule::EveryLine, threads).counts.words);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(prose.size()));
}
BENCHMARK(BM_StandardFigures)->Args({WindowDocument, 1})->Args({WindowDocument, 2})->Unit(benchmark::kMillisecond)->UseRealTime();

// The scan the window runs anyway, for scale.
void BM_ScanStatisticsOfWindowDocument(benchmark::State& state)
{
    const std::string prose = vorlane::bench::makeProse(static_cast<std::size_t>(WindowDocument)) + "          ";
    vorlane::DocumentReading analysis;
    for (auto _ : state) {
        state.PauseTiming();
        analysis.scanText = prose;
        state.ResumeTiming();
        analysis.scanStatistics();
        benchmark::DoNotOptimize(analysis.record.words);
    }
}
BENCHMARK(BM_ScanStatisticsOfWindowDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole model (paragraphs, sentences, words), as the main window's analysis makes it for
// the sentence and repetition views (on two threads), and on one.
void BM_StandardText(benchmark::State& state)
{
    const std::string prose = vorlane::bench::makeProse(static_cast<std::size_t>(WindowDocument));
    const auto threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(vorlane::standardText(prose, vorlane::ParagraphRule::EveryLine, threads).words.size());
}
BENCHMARK(BM_StandardText)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
