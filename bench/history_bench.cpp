// The history of drafts: what recording adds to an analysis (a 100 KB document and one of
// 2,000,000 characters, the model already made, as the analysis worker has it), how fast
// vorlane-scan --history answers on a store of 10,000 drafts, and how large that store is
// (50 documents of 5,000 words, 200 drafts each, 2% of the sentences changed from one draft
// to the next; the sizes are printed as counters: store_MB).

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "analysis/history/draft_record.h"
#include "analysis/standard/standard_text.h"
#include "history/history_file.h"
#include "history/history_store.h"
#include "prose.h"
#include "scan_command.h"

namespace {

using namespace vorlane;
using namespace vorlane::history;

std::string temporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vorlane-history-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        std::abort();
    return pattern;
}

// A folder removed with the program.
struct Scratch {
    std::string path = temporaryFolder();
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// Versions of one text, each with every 50th sentence (from a different first one) edited:
// 2% of the sentences changed from one version to the next, with their standard models.
struct Versions {
    std::vector<std::string> texts;
    std::vector<StandardText> models;
};

Versions versionsOf(std::size_t bytes, int count)
{
    const std::string prose = bench::makeProse(bytes);
    const StandardText base = standardText(prose, ParagraphRule::BlankLines);
    Versions versions;
    for (int v = 0; v < count; ++v) {
        std::string text;
        std::uint64_t at = 0;
        for (std::size_t k = 0; k < base.sentences.size(); ++k) {
            const StandardSentence& sentence = base.sentences[k];
            text.append(prose, at, sentence.start - at);
            if (static_cast<int>(k % 50) == v % 50)
                text += "Indeed " + std::to_string(v) + ", ";
            text.append(prose, sentence.start, sentence.length);
            at = sentence.start + sentence.length;
        }
        text.append(prose, at);
        versions.models.push_back(standardText(text, ParagraphRule::BlankLines));
        versions.texts.push_back(std::move(text));
    }
    return versions;
}

// Recording once the analysis has its model: the draft made (fingerprints, texts) and written.
void recordVersions(benchmark::State& state, const Versions& versions)
{
    Scratch scratch;
    auto opened = HistoryStore::open(historyFileFor(scratch.path, ""));
    if (!opened.ok()) {
        state.SkipWithError(opened.error().message.c_str());
        return;
    }
    HistoryStore& store = *opened.value();
    std::size_t next = 0;
    std::int64_t time = 0;
    for (auto _ : state) {
        const std::size_t v = next++ % versions.texts.size();
        DraftInput input;
        input.path = "/docs/benchmark.txt";
        input.size = versions.texts[v].size();
        input.time = ++time;
        input.options = {{"line_breaks_are_sentences", "false"}};
        input.workingText = versions.texts[v];
        input.figures = standardDraftFigures(versions.models[v].figures);
        input.sentences = versions.models[v].sentences;
        const auto recorded = store.record(makeDraftRecord(input));
        if (!recorded.ok() || !recorded->recorded)
            state.SkipWithError("not recorded");
    }
    state.counters["sentences"] = static_cast<double>(versions.models[0].sentences.size());
}

void BM_RecordDraft100KB(benchmark::State& state)
{
    static const Versions versions = versionsOf(100 * 1024, 10);
    recordVersions(state, versions);
}
BENCHMARK(BM_RecordDraft100KB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RecordDraft2MChars(benchmark::State& state)
{
    static const Versions versions = versionsOf(2'000'000, 4);
    recordVersions(state, versions);
}
BENCHMARK(BM_RecordDraft2MChars)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

// The worst case: the first draft of a document, every sentence text new to the store.
void BM_RecordFirstDraft2MChars(benchmark::State& state)
{
    static const Versions versions = versionsOf(2'000'000, 1);
    for (auto _ : state) {
        state.PauseTiming();
        {
            Scratch scratch;
            auto opened = HistoryStore::open(historyFileFor(scratch.path, ""));
            DraftInput input;
            input.path = "/docs/benchmark.txt";
            input.workingText = versions.texts[0];
            input.figures = standardDraftFigures(versions.models[0].figures);
            input.sentences = versions.models[0].sentences;
            state.ResumeTiming();
            const auto recorded = opened.value()->record(makeDraftRecord(input));
            state.PauseTiming();
            if (!recorded.ok())
                state.SkipWithError(recorded.error().message.c_str());
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecordFirstDraft2MChars)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// 50 documents of 5,000 words with 200 drafts each: sentences of prose, 2% of them replaced
// by new ones from each draft to the next. Made once, with drafts built directly (no model:
// making 10,000 models would take minutes, and the store keeps the same things either way).
class LargeStore {
public:
    static constexpr int Documents = 50;
    static constexpr int DraftsEach = 200;

    LargeStore()
    {
        ::setenv("XDG_DATA_HOME", m_scratch.path.c_str(), 1);
        auto opened = HistoryStore::open(defaultHistoryFile());
        if (!opened.ok())
            std::abort();
        std::mt19937 random(7);
        std::uint32_t sentenceSeed = 1;
        const auto newSentence = [&] {
            // makeProse is repeatable: its text from a seed of our own gives a fresh sentence.
            const std::string prose = bench::makeProse(600 + (sentenceSeed++ % 97) * 3);
            const std::size_t end = prose.find(". ", 200);
            std::string sentence = prose.substr(100, end == std::string::npos ? 120 : end - 100 + 1);
            return "S" + std::to_string(sentenceSeed) + " " + sentence;
        };
        for (int d = 0; d < Documents; ++d) {
            std::vector<std::string> sentences;
            std::size_t words = 0;
            while (words < 5000) {
                sentences.push_back(newSentence());
                words
                    += static_cast<std::size_t>(std::count(sentences.back().begin(), sentences.back().end(), ' ')) + 1;
            }
            m_files.push_back("/docs/chapter-" + std::to_string(d) + ".txt");
            for (int k = 0; k < DraftsEach; ++k) {
                for (std::size_t c = 0; c < sentences.size() / 50; ++c)
                    sentences[random() % sentences.size()] = newSentence();
                opened.value()->record(draftOf(m_files.back(), sentences, d * DraftsEach + k));
            }
        }
        m_drafts = opened.value()->totals()->drafts;
        // Closed, the store folds its log into the file: the file is then all it takes.
        opened.value().reset();
        m_bytes = std::filesystem::file_size(defaultHistoryFile());
    }

    const std::vector<std::string>& files() const { return m_files; }
    std::int64_t drafts() const { return m_drafts; }
    std::uint64_t bytes() const { return m_bytes; }

private:
    static DraftRecord draftOf(const std::string& path, const std::vector<std::string>& sentences, std::int64_t time)
    {
        DraftRecord draft;
        draft.path = path;
        draft.time = time;
        draft.options = "line_breaks_are_sentences=false\n";
        std::string text;
        for (const std::string& sentence : sentences) {
            DraftSentence kept;
            kept.hash = sentenceHashOf(sentence);
            kept.offset = text.size();
            kept.length = sentence.size();
            kept.words = static_cast<std::int32_t>(std::count(sentence.begin(), sentence.end(), ' ') + 1);
            kept.grade = static_cast<double>(kept.words % 17);
            kept.text = sentence;
            draft.sentences.push_back(std::move(kept));
            text += sentence + ' ';
        }
        draft.contentHash = contentHashOf(text);
        draft.size = text.size();
        draft.figures = standardDraftFigures(standardFiguresOf(
            StandardCounts{static_cast<std::int64_t>(sentences.size()), 5000, 6500, 300, 22000, 22100, 900, 4800},
            ParagraphRule::BlankLines));
        return draft;
    }

    Scratch m_scratch;
    std::vector<std::string> m_files;
    std::int64_t m_drafts = 0;
    std::uint64_t m_bytes = 0;
};

const LargeStore& largeStore()
{
    static const LargeStore store;
    return store;
}

void BM_HistoryOfOneDocumentIn10000Drafts(benchmark::State& state)
{
    const LargeStore& store = largeStore();
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (cli::run({"--history", "--json", store.files()[17]}, out, err) != 0)
            state.SkipWithError(err.str().c_str());
        benchmark::DoNotOptimize(out.str().size());
    }
    state.counters["drafts_in_store"] = static_cast<double>(store.drafts());
    state.counters["store_MB"] = static_cast<double>(store.bytes()) / 1e6;
}
BENCHMARK(BM_HistoryOfOneDocumentIn10000Drafts)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HistoryOfAll10000Drafts(benchmark::State& state)
{
    const LargeStore& store = largeStore();
    std::vector<std::string> args = {"--history", "--json"};
    args.insert(args.end(), store.files().begin(), store.files().end());
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (cli::run(args, out, err) != 0)
            state.SkipWithError(err.str().c_str());
        benchmark::DoNotOptimize(out.str().size());
    }
    state.counters["store_MB"] = static_cast<double>(store.bytes()) / 1e6;
}
BENCHMARK(BM_HistoryOfAll10000Drafts)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
