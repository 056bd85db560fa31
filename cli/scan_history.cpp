/*
 * Prints, deletes and records the kept drafts of documents for the command line. The option check
 * lets at most one history command through, so runHistoryCommand can simply branch on which flag
 * is set. It and ScanRecorder both get their store from openStore, which reports a failed opening
 * and returns null. A recorder turns an analysis into a draft and hands it to the store under a
 * mutex; what there is to say comes back as text instead of being written, so the caller decides
 * where it goes. The analysis must have been made with the settings of askFor.
 */
#include "scan_history.h"

#include <cmath>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "analysis/display_text.h"
#include "analysis/document_analysis.h"
#include "analysis/history/analysis_draft.h"
#include "analysis/standard/standard_output.h"
#include "history/history_file.h"
#include "history/history_store.h"
#include "json_text.h"
#include "scan_inputs.h"

namespace vorlane::cli {

namespace {

using history::DocumentHistory;
using history::DraftEntry;
using history::HistoryStore;

// The options an analysis reads, which a history command has no use for.
struct AnalysisOption {
    const char* name;
    // Tells from the parsed values, not from the command line, so an option set to its default
    // counts as not given.
    bool (*given)(const ScanOptions&);
};

// The first entry that matches is the one named in the error. A jobs value of 0 means no --jobs,
// since the parser accepts only 1 and up, and asking for the automatic paragraph rule passes as if
// nothing was asked. --json is absent because --history takes it; historyOptionsAgree tests it
// separately.
constexpr AnalysisOption AnalysisOptions[] = {
    {"--no-linebreak-sentences", [](const ScanOptions& o) { return !o.textOptions.lineBreaksAreSentences; }},
    {"--paragraphs", [](const ScanOptions& o) { return o.textOptions.paragraphRule != ParagraphRule::Automatic; }},
    {"--csv", [](const ScanOptions& o) { return o.csv; }},
    {"--jobs", [](const ScanOptions& o) { return o.jobs != 0; }},
    {"--text", [](const ScanOptions& o) { return o.text; }},
    {"--words", [](const ScanOptions& o) { return o.words; }},
    {"--by-frequency", [](const ScanOptions& o) { return o.byFrequency; }},
    {"--occurrences", [](const ScanOptions& o) { return o.occurrences.has_value(); }},
    {"--sentences", [](const ScanOptions& o) { return o.sentences; }},
    {"--standard", [](const ScanOptions& o) { return o.standard; }},
    {"--repetition", [](const ScanOptions& o) { return o.repetition; }},
    {"--record", [](const ScanOptions& o) { return o.record; }},
};

// Null means no history command. The order of the tests matters only when several are set, which
// historyOptionsAgree refuses.
const char* historyCommandOf(const ScanOptions& options)
{
    return options.history ? "--history" : options.forget ? "--forget" : options.forgetAll ? "--forget-all" : nullptr;
}

// "2024-05-01T10:00:00Z"
std::string isoTime(std::int64_t milliseconds)
{
    // Rounds down to the whole second, also before 1970: 1714557600999 gives 2024-05-01T10:00:00Z,
    // and -1 gives 1969-12-31T23:59:59Z, where cutting off the fraction would give 1970.
    const auto seconds = static_cast<std::time_t>(std::floor(static_cast<double>(milliseconds) / 1000));
    std::tm utc{};
    // Fails when the year does not fit the tm structure; the time is then printed as empty.
    if (::gmtime_r(&seconds, &utc) == nullptr)
        return "";
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::optional<double> figureOf(const DraftEntry& entry, const char* measure)
{
    return history::figureValue(entry.figures, measure);
}

// Figures are held as doubles, so a count is rounded back to a whole number: 1200.0 prints as
// 1200. A draft without the figure gives null, which keeps the key in the object.
std::string jsonCount(const std::optional<double>& value)
{
    return value ? std::to_string(std::llround(*value)) : "null";
}

std::string jsonFigure(const std::optional<double>& value)
{
    return value ? jsonNumber(*value) : "null";
}

// The label output's counterpart of jsonCount, with a word in place of null.
std::string labelCount(const std::optional<double>& value)
{
    return value ? std::to_string(std::llround(*value)) : "none";
}

std::string labelFigure(const std::optional<double>& value)
{
    return value ? twoDecimals(*value) : "none";
}

// In JSON each draft is an object of its own that repeats the file name, so a document without
// drafts prints nothing, and an earlier name is shown only in the label form.
void printHistory(const std::string& file, const DocumentHistory& history, bool json, std::ostream& out)
{
    if (json) {
        for (const DraftEntry& entry : history.drafts) {
            out << "{\"file\":" << jsonText(file) << ",\"time\":\"" << isoTime(entry.time)
                << "\",\"words\":" << jsonCount(figureOf(entry, "words"))
                << ",\"sentences\":" << jsonCount(figureOf(entry, "sentences"))
                << ",\"consensus_grade\":" << jsonFigure(figureOf(entry, "consensus_grade"))
                << ",\"flesch_reading_ease\":" << jsonFigure(figureOf(entry, "flesch_reading_ease")) << "}\n";
        }
        return;
    }
    // Escaped so that a line break or other control character in a file name cannot break up the
    // output.
    out << escapedControlCharacters(file) << '\n';
    if (history.renamedFrom)
        out << "history of " << escapedControlCharacters(*history.renamedFrom) << '\n';
    if (history.drafts.empty())
        out << "no recorded drafts\n";
    for (const DraftEntry& entry : history.drafts) {
        out << isoTime(entry.time) << "  words " << labelCount(figureOf(entry, "words")) << "  sentences "
            << labelCount(figureOf(entry, "sentences")) << "  grade " << labelFigure(figureOf(entry, "consensus_grade"))
            << "  reading ease " << labelFigure(figureOf(entry, "flesch_reading_ease")) << '\n';
    }
    out << '\n';
}

std::unique_ptr<HistoryStore> openStore(std::ostream& err)
{
    auto opened = HistoryStore::open(history::defaultHistoryFile());
    if (!opened.ok()) {
        err << "vorlane-scan: " << opened.error().message << '\n';
        return nullptr;
    }
    // Opening can succeed and still leave something to tell the user, so the notice is asked for
    // before the store is handed over.
    if (const auto notice = opened.value()->takeNotice())
        err << "vorlane-scan: " << *notice << '\n';
    return std::move(opened.value());
}

} // namespace

bool isHistoryCommand(const ScanOptions& options)
{
    return historyCommandOf(options) != nullptr;
}

bool historyOptionsAgree(const ScanOptions& options, std::string& error)
{
    const char* command = historyCommandOf(options);
    if (command == nullptr)
        return true;
    // The flags add up as 0 or 1 each: --history with --forget gives 2 and is refused.
    if (options.history + options.forget + options.forgetAll > 1) {
        error = "--history, --forget and --forget-all exclude each other";
        return false;
    }
    for (const AnalysisOption& option : AnalysisOptions) {
        if (option.given(options)) {
            error = std::string(command) + " cannot be combined with " + option.name;
            return false;
        }
    }
    // Only --history prints data that could take the form of JSON.
    if (options.json && !options.history) {
        error = std::string(command) + " cannot be combined with --json";
        return false;
    }
    if (options.forgetAll && !options.files.empty()) {
        error = "--forget-all takes no FILE";
        return false;
    }
    return true;
}

int runHistoryCommand(const ScanOptions& options, std::ostream& out, std::ostream& err)
{
    const std::unique_ptr<HistoryStore> store = openStore(err);
    if (!store)
        return 1;
    // Handled before the arguments are expanded, as this command has no files to go through.
    if (options.forgetAll) {
        const auto cleared = store->clear();
        if (!cleared.ok()) {
            err << "vorlane-scan: " << cleared.error().message << '\n';
            return 1;
        }
        return 0;
    }
    // A failure on one document is reported and remembered in the exit code, but the rest are
    // still handled.
    bool allDone = true;
    for (const FolderEntry& input : expandScanArguments(options.files, options.recursive)) {
        // The store is asked by the resolved path, while the output shows the path as it was given
        // or listed.
        const std::string path = history::resolvedDocumentPath(input.path);
        if (options.forget) {
            const auto forgotten = store->forget(path);
            if (!forgotten.ok()) {
                err << "vorlane-scan: " << forgotten.error().message << '\n';
                allDone = false;
            }
            continue;
        }
        const auto recorded = store->history(path);
        if (!recorded.ok()) {
            err << "vorlane-scan: " << recorded.error().message << '\n';
            allDone = false;
            continue;
        }
        printHistory(input.path, *recorded, options.json, out);
    }
    return allDone ? 0 : 1;
}

ScanRecorder::ScanRecorder(std::unique_ptr<HistoryStore> store) : m_store(std::move(store)) {}

// Defined here because the header only declares HistoryStore, and unique_ptr needs the complete
// type to delete it.
ScanRecorder::~ScanRecorder() = default;

std::unique_ptr<ScanRecorder> ScanRecorder::open(std::ostream& err)
{
    std::unique_ptr<HistoryStore> store = openStore(err);
    if (!store)
        return nullptr;
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<ScanRecorder>(new ScanRecorder(std::move(store)));
}

void ScanRecorder::askFor(bool& standardFigures, std::size_t& keptTextLimit)
{
    standardFigures = true;
    keptTextLimit = SIZE_MAX;
}

bool ScanRecorder::record(const DocumentAnalysis& analysed, std::string& said)
{
    std::error_code unknown;
    // The error_code overload does not throw; when the size cannot be read the draft gets 0 and is
    // still recorded.
    std::uintmax_t size = std::filesystem::file_size(analysed.path, unknown);
    const history::DraftRecord draft
        = history::draftOfAnalysis(analysed, unknown ? 0 : size, history::millisecondsNow());

    // Taken only once the draft is built, so threads wait for each other just for the store. It
    // also covers takeNotice, which keeps a notice with the call that caused it.
    const std::lock_guard lock(m_mutex);
    const auto recorded = m_store->record(draft);
    if (const auto notice = m_store->takeNotice())
        said += "vorlane-scan: " + *notice + '\n';
    if (!recorded.ok())
        said += "vorlane-scan: " + recorded.error().message + '\n';
    return recorded.ok();
}

bool ScanRecorder::recordFile(const std::string& path, const TextOptions& options, std::string& said)
{
    DocumentAnalysisOptions asked;
    asked.textOptions = options;
    askFor(asked.standardFigures, asked.keptTextLimit);
    // Turns a failed analysis into a message and false, so that the exception does not reach the
    // calling thread's job.
    try {
        return record(analyzeDocument(path, asked), said);
    } catch (const std::exception& error) {
        said += escapedControlCharacters(error.what()) + '\n';
        return false;
    }
}

} // namespace vorlane::cli
