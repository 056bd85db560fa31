// Benchmarks of the analysis steps, per byte of input.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "analysis/analysis.h"
#include "prose.h"

namespace {

using vorlane::Analysis;

void BM_ScanStatistics(benchmark::State& state)
{
    const std::string prose = vorlane::bench::makeProse(static_cast<std::size_t>(state.range(0))) + "          ";
    Analysis analysis("/tmp");
    for (auto _ : state) {
        state.PauseTiming();
        analysis.DocText = prose;
        state.ResumeTiming();
        analysis.ScanStatistics();
        benchmark::DoNotOptimize(analysis.Readibility.Words);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(prose.size()));
}
BENCHMARK(BM_ScanStatistics)->Arg(1 << 20)->Arg(64 << 20)->Unit(benchmark::kMillisecond);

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
    Analysis analysis(folder.string());
    for (auto _ : state) {
        analysis.AnalyzeDocument(document);
        benchmark::DoNotOptimize(analysis.Readibility.Words);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AnalyzePlainTextDocument)->Arg(64 << 20)->Unit(benchmark::kMillisecond);

} // namespace
