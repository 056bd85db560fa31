// Benchmarks of the HTML conversion and the word-frequency lists, per byte of input.

#include <benchmark/benchmark.h>

#include <algorithm>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "analysis/document_analysis.h"
#include "analysis/word_frequency.h"
#include "analysis/html/html_stream_converter.h"
#include "analysis/html/html_to_text.h"
#include "prose.h"

namespace {

// The synthetic prose as an HTML body: paragraphs of a few lines in <p> elements, with the
// odd entity and inline tag that real pages have.
std::string makeHtmlBody(std::size_t bytes)
{
    const std::string prose = vorlane::bench::makeProse(bytes);
    std::string html;
    html.reserve(bytes + bytes / 8);
    std::size_t lineCount = 0;
    std::size_t start = 0;
    html += "\n<p>";
    while (start < prose.size()) {
        std::size_t end = prose.find("\r\n", start);
        if (end == std::string::npos)
            end = prose.size();
        std::string line = prose.substr(start, end - start);
        if (const std::size_t comma = line.find(", "); comma != std::string::npos)
            line.replace(comma, 2, "&nbsp;&#8212; <em>");
        html += line;
        html += (++lineCount % 4 == 0) ? "</em></p>\n<p>" : "</em>\n";
        start = end + 2;
    }
    html += "</p>\n";
    return html;
}

void BM_HtmlToText(benchmark::State& state)
{
    const std::string body = makeHtmlBody(static_cast<std::size_t>(state.range(0)));
    std::string text;
    for (auto _ : state) {
        state.PauseTiming();
        text = body;
        state.ResumeTiming();
        vorlane::htmlToText(text);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_HtmlToText)->Arg(1 << 20)->Arg(64 << 20)->Unit(benchmark::kMillisecond);

// The piece-by-piece converter on one piece that stays in the cache, as the loader feeds it.
void BM_HtmlStreamConverter(benchmark::State& state)
{
    const std::string body = makeHtmlBody(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        vorlane::HtmlStreamConverter converter;
        const auto result = converter.convert(body);
        benchmark::DoNotOptimize(result.converted.data());
        benchmark::DoNotOptimize(converter.finish(std::string_view(body).substr(result.taken)).data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_HtmlStreamConverter)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// Hostile input: nothing but '<', which must stay linear.
void BM_HtmlToTextLessThanSigns(benchmark::State& state)
{
    const std::string body(static_cast<std::size_t>(state.range(0)), '<');
    std::string text;
    for (auto _ : state) {
        state.PauseTiming();
        text = body;
        state.ResumeTiming();
        vorlane::htmlToText(text);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_HtmlToTextLessThanSigns)->Arg(1 << 20)->Arg(100 << 20)->Unit(benchmark::kMillisecond);

// A folder for a document, removed afterwards.
class DocumentFolder {
public:
    DocumentFolder()
        : m_path(std::filesystem::temp_directory_path() / ("vorlane-bench-words-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_path);
    }
    ~DocumentFolder() { std::filesystem::remove_all(m_path); }
    std::string path() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

// The whole HTML path of the analysis: find the body, convert and count it.
void BM_AnalyzeHtmlDocument(benchmark::State& state)
{
    const DocumentFolder folder;
    const std::string document = folder.path() + "/page.html";
    {
        const std::string page = "<html><head><title>Prose</title></head>\n<body>"
            + makeHtmlBody(static_cast<std::size_t>(state.range(0))) + "</body></html>\n";
        FILE* file = std::fopen(document.c_str(), "wb");
        std::fwrite(page.data(), 1, page.size(), file);
        std::fclose(file);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(vorlane::analyzeDocument(document).record.words);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_AnalyzeHtmlDocument)->Arg(64 << 20)->Unit(benchmark::kMillisecond);

// The word lists of a working text, as the analysis builds them from the text it keeps.
void runWordLists(benchmark::State& state, const std::string& text)
{
    vorlane::WordLists lists;
    for (auto _ : state) {
        lists = vorlane::buildWordLists(text);
        benchmark::DoNotOptimize(lists.atoZ.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["distinct_twice"] = static_cast<double>(std::count(lists.atoZ.begin(), lists.atoZ.end(), '\n'));
}

// Prose: few distinct words, each very often.
void BM_WordListsProse(benchmark::State& state)
{
    std::string text = vorlane::bench::makeProse(static_cast<std::size_t>(state.range(0)));
    text += "\r\n";
    runWordLists(state, text);
}
BENCHMARK(BM_WordListsProse)->Arg(1 << 20)->Arg(100 << 20)->Unit(benchmark::kMillisecond);

// The worst case for the counting structure: words drawn from ten million possible ones,
// so that millions are distinct and millions occur twice or more.
void BM_WordListsDistinct(benchmark::State& state)
{
    const auto bytes = static_cast<std::size_t>(state.range(0));
    std::string text;
    text.reserve(bytes + 64);
    std::uint64_t seed = 88172645463325252ULL;
    std::size_t inLine = 0;
    while (text.size() < bytes) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        std::uint64_t word = seed % 10'000'000;
        text += ' ';
        do {
            text += static_cast<char>('a' + word % 26);
            word /= 26;
        } while (word > 0);
        if (++inLine == 12) {
            text += ".\r\n";
            inLine = 0;
        }
    }
    text += ".\r\n";
    runWordLists(state, text);
}
BENCHMARK(BM_WordListsDistinct)->Arg(1 << 20)->Arg(100 << 20)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
