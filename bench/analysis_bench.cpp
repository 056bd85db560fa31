// Benchmarks of the analysis steps, per byte of input.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "analysis/document_analysis.h"
#include "analysis/document_reading.h"
#include "analysis/line_splitting.h"
#include "analysis/sentence_spans.h"
#include "analysis/statistics_counter.h"
#include "prose.h"

namespace {


void BM_ScanStatistics(benchmark::State& state)
{
    const std::string prose = vorlane::bench::makeProse(static_cast<std::size_t>(state.range(0))) + "          ";
    vorlane::DocumentReading analysis;
    for (auto _ : state) {
        state.PauseTiming();
        analysis.scanText = prose;
        state.ResumeTiming();
        analysis.scanStatistics();
        benchmark::DoNotOptimize(analysis.record.words);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(prose.size()));
}
BENCHMARK(BM_ScanStatistics)->Arg(1 << 20)->Arg(64 << 20)->Unit(benchmark::kMillisecond);

// The counting loop alone, on a piece that stays in the cache, as the streamed paths feed it.
void BM_StatisticsCounter(benchmark::State& state)
{
    const std::string prose = vorlane::bench::makeProse(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        vorlane::StatisticsCounter counter(true);
        counter.feed(prose);
        vorlane::Readability record;
        counter.finish(record);
        benchmark::DoNotOptimize(record.words);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(prose.size()));
}
BENCHMARK(BM_StatisticsCounter)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// The same loop also cutting sentence spans (range(1) 0) or spans and the words of three
// syllables or more, as the sentence view asks for them (range(1) 1).
void BM_StatisticsCounterWithSpans(benchmark::State& state)
{
    const std::string prose = vorlane::bench::makeProse(static_cast<std::size_t>(state.range(0)));
    std::size_t spans = 0;
    for (auto _ : state) {
        vorlane::SentenceCollector collector(UINT64_MAX, state.range(1) == 1 ? 3 : 0);
        vorlane::StatisticsCounter counter(true);
        counter.collectSentences(&collector);
        counter.feed(prose);
        counter.finishSentences(prose.size() + 10);
        spans = collector.takeSpans().size();
        benchmark::DoNotOptimize(spans);
    }
    state.counters["spans"] = static_cast<double>(spans);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(prose.size()));
}
BENCHMARK(BM_StatisticsCounterWithSpans)->Args({1 << 20, 0})->Args({1 << 20, 1})->Unit(benchmark::kMillisecond);

// Joining the lines of a piece with CR LF, on prose broken into lines of about 70 characters
// as licences and READMEs are; range(1) 1 ends them with LF alone (each break grows by a CR),
// 0 with CR LF already.
void BM_LineJoiner(benchmark::State& state)
{
    std::string prose = vorlane::bench::makeProse(static_cast<std::size_t>(state.range(0)));
    std::erase(prose, '\r');
    std::erase(prose, '\n');
    const std::string_view lineBreak = state.range(1) == 1 ? "\n" : "\r\n";
    std::string lines;
    for (std::size_t start = 0; start < prose.size();) {
        std::size_t end = prose.find(' ', start + 70);
        end = end == std::string::npos ? prose.size() : end;
        lines.append(prose, start, end - start).append(lineBreak);
        start = end + 1;
    }
    std::string joined;
    joined.reserve(2 * lines.size());
    for (auto _ : state) {
        joined.clear();
        vorlane::LineJoiner joiner;
        joiner.add(lines, joined);
        benchmark::DoNotOptimize(joined.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_LineJoiner)->Args({1 << 20, 0})->Args({1 << 20, 1})->Unit(benchmark::kMillisecond);

void BM_AnalyzePlainTextDocument(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vorlane-bench";
    std::filesystem::create_directories(folder);
    const std::string document = (folder / "prose.txt").string();
    {
        const std::string prose = vorlane::bench::makeProse(static_cast<std::size_t>(state.range(0)));
        FILE* file = std::fopen(document.c_str(), "wb");
        std::fwrite(prose.data(), 1, prose.size(), file);
        std::fclose(file);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(vorlane::analyzeDocument(document).record.words);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AnalyzePlainTextDocument)->Arg(64 << 20)->Unit(benchmark::kMillisecond);

} // namespace
