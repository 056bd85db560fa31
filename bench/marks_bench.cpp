// The marks of a document the size the window takes (2,000,000 characters): on the model the
// analysis value carries (the lists made here too, and without them), and the page that
// "Export HTML..." writes.

#include <benchmark/benchmark.h>

#include "analysis/findings/marked_text_html.h"
#include "analysis/findings/marks.h"
#include "analysis/repetition/repetition_counter.h"
#include "prose.h"

namespace {

// Three benchmarks share one document that is made on first use, so its prose, model and
// repetition lists are built outside the timed loops. The first leaves the lists to markedText and
// the second hands them over, so the gap between their times is about what making the lists costs.
// The third times only the HTML, from marks made beforehand.
constexpr std::size_t WindowDocument = 2'000'000;

// Members initialise in the order declared: model reads text and lists reads model, so moving one
// above what it reads would use an unmade member.
struct Document {
    std::string text = vorlane::bench::makeProse(WindowDocument);
    vorlane::StandardText model = vorlane::standardText(text, vorlane::ParagraphRule::EveryLine);
    vorlane::RepetitionLists lists = vorlane::repetitionLists(model);
};

const Document& document()
{
    static const Document made;
    return made;
}

void BM_MarkedTextWithItsLists(benchmark::State& state)
{
    const Document& d = document();
    for (auto _ : state)
        benchmark::DoNotOptimize(vorlane::markedText(d.text, d.model, vorlane::MarkOptions{}).marks.size());
}
BENCHMARK(BM_MarkedTextWithItsLists)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MarkedTextGivenTheLists(benchmark::State& state)
{
    const Document& d = document();
    for (auto _ : state)
        benchmark::DoNotOptimize(vorlane::markedText(d.text, d.model, d.lists, vorlane::MarkOptions{}).marks.size());
}
BENCHMARK(BM_MarkedTextGivenTheLists)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MarkedTextHtml(benchmark::State& state)
{
    const Document& d = document();
    const vorlane::MarkedText marked = vorlane::markedText(d.text, d.model, d.lists, vorlane::MarkOptions{});
    std::size_t size = 0;
    for (auto _ : state) {
        size = vorlane::markedTextHtml(d.text, marked, "prose.txt", vorlane::MarkOptions{}).size();
        benchmark::DoNotOptimize(size);
    }
    state.counters["marks"] = static_cast<double>(marked.marks.size());
    // The size is the last iteration's, in decimal megabytes: 2,500,000 bytes show as 2.5.
    state.counters["html_MB"] = static_cast<double>(size) / 1e6;
}
BENCHMARK(BM_MarkedTextHtml)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
