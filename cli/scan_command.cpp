#include "scan_command.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <exception>
#include <future>
#include <filesystem>
#include <memory>
#include <sstream>
#include <system_error>
#include <thread>

#include "analysis/analysis.h"
#include "analysis/char_classes.h"
#include "analysis/document_figures.h"
#include "analysis/file_io.h"
#include "analysis/repetition/text_repetition.h"
#include "analysis/standard/standard_text.h"
#include "analysis/statistics_text.h"
#include "analysis/working_folder.h"
#include "json_text.h"
#include "repetition_text.h"
#include "ordered_jobs.h"
#include "scan_inputs.h"
#include "scan_options.h"
#include "sentence_spans_text.h"
#include "standard_json.h"
#include "vorlane_version.h"
#include "word_list_text.h"

namespace vorlane::cli {

namespace {

namespace fs = std::filesystem;

std::string replaceCrLf(const std::string& text)
{
    std::string lines;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
            continue;
        lines += text[pos];
    }
    return lines;
}

// The working file's bytes, which the sentence spans index; empty when there is none.
std::string workingText(const Analysis& analysis)
{
    const std::string workingFile = analysis.WorkingFilePath();
    return isExistingFile(workingFile) ? readWholeFile(workingFile) : std::string();
}

// The standard figures of a document, when asked for, and the working text they were made on.
struct StandardPart {
    std::optional<StandardFigures> figures;
    std::string text;
};

void printLabels(const std::string& file, const Analysis& analysis, const ScanOptions& options,
                 const StandardPart& standard, std::ostream& out)
{
    const TReadibility& record = analysis.Readibility;
    out << file << '\n'
        << replaceCrLf(statisticsLabelText(record, NumberFormat{})) << '\n'
        << replaceCrLf(readabilityLabelText(record)) << '\n';
    if (standard.figures)
        writeStandardLines(out, *standard.figures);
    out << '\n';
    // Each list ends with an empty line; the occurrence blocks carry their own.
    if (options.words)
        out << replaceCrLf(analysis.WordsAtoZ) << '\n';
    if (options.byFrequency)
        out << replaceCrLf(analysis.WordsByFrequency) << '\n';
    if (options.occurrences)
        out << replaceCrLf(analysis.OccurrenceText);
    if (options.sentences) {
        writeHardestSentences(out, analysis.SentenceSpans, workingText(analysis));
        out << '\n';
    }
    if (options.repetition)
        writeRepetitionLists(out, textRepetition(workingText(analysis), analysis.LineBreaksAreSentences));
}

void printJson(const std::string& file, const Analysis& analysis, const ScanOptions& options,
               const StandardPart& standard, std::ostream& out)
{
    const TReadibility& r = analysis.Readibility;
    std::string line = "{\"file\":" + jsonText(file);
    line += ",\"chars\":" + std::to_string(r.Chars);
    line += ",\"words\":" + std::to_string(r.Words);
    line += ",\"sentences\":" + std::to_string(r.Sentences);
    line += ",\"syllables\":" + std::to_string(r.Syllables);
    line += ",\"words_per_sentence\":" + jsonNumber(r.WordsPerSentence);
    line += ",\"chars_per_word\":" + jsonNumber(r.CharsPerWord);
    line += ",\"syllables_per_word\":" + jsonNumber(r.SyllablesPerWord);
    line += ",\"reading_age\":" + jsonNumber(r.ReadingAge);
    line += ",\"grade_level\":" + jsonNumber(r.GradeLevel);
    line += ",\"readability\":" + jsonText(r.ReadabilityLabel);
    line += std::string(",\"file_too_large\":") + (analysis.FileTooLarge ? "true" : "false");
    line += ",\"words_a_to_z\":" + jsonWordList(analysis.WordCounts, false);
    line += ",\"words_by_frequency\":" + jsonWordList(analysis.WordCounts, true);
    if (options.occurrences) {
        line += ",\"occurrences\":{\"word\":" + jsonBytes(analysis.SearchWord);
        line += ",\"limit\":" + std::to_string(analysis.OccurrenceLimit);
        line += ",\"count\":" + std::to_string(analysis.OccurrenceCount);
        line += ",\"text\":" + jsonBytes(analysis.OccurrenceText) + "}";
    }
    if (options.sentences) {
        out << line << ",\"sentence_spans\":";
        line.clear();
        writeSentenceSpansJson(out, analysis.SentenceSpans);
    }
    if (standard.figures) {
        out << line;
        line.clear();
        writeStandardJson(out, *standard.figures);
        if (options.sentences)
            writeStandardSentencesJson(out, standard.text, options.lineBreaksAreSentences);
    }
    if (options.repetition) {
        out << line << ",\"repetition\":";
        line.clear();
        writeRepetitionJson(out, textRepetition(workingText(analysis), analysis.LineBreaksAreSentences));
    }
    if (options.text)
        line += ",\"text\":" + jsonBytes(workingText(analysis));
    line += "}\n";
    out << line;
}

// The word lists as the main window builds them after a document: not for a file too large,
// and empty (with a note on `err`) when the document left no working file to read back.
void buildWordLists(const std::string& file, Analysis& analysis, std::ostream& err)
{
    if (analysis.FileTooLarge)
        return;
    if (!isExistingFile(analysis.WorkingFilePath())) {
        err << file << ": no text was extracted, so the word lists are empty\n";
        return;
    }
    analysis.BuildWordFrequency();
}

// The occurrence finder as the occurrences window runs it for a chosen list line: the word
// in small letters, as many lines as its count in the A to Z list.
void findOccurrences(const std::string& word, Analysis& analysis)
{
    analysis.SearchWord = word;
    for (char& c : analysis.SearchWord)
        c = asciiLower(c);
    const std::uint64_t count = analysis.WordCounts.countOf(analysis.SearchWord);
    analysis.OccurrenceLimit = static_cast<int>(std::min<std::uint64_t>(count, std::numeric_limits<int>::max()));
    analysis.FindOccurrences(analysis.SearchWord, analysis.OccurrenceLimit, analysis.OccurrenceCount,
                             analysis.OccurrenceText);
}

// Analyses one file as the first document of a run. Returns false when it could not be read.
// `standardThreads`: the threads that the standard figures of one document may use.
bool scanFile(const std::string& file, const ScanOptions& options, unsigned standardThreads, const WorkingFolder& folder,
              std::ostream& out, std::ostream& err)
{
    if (!isExistingFile(file)) {
        err << "No such file: " << file << '\n';
        return false;
    }
    Analysis analysis(folder.path());
    std::error_code ignored;
    fs::remove(analysis.WorkingFilePath(), ignored); // no previous document
    analysis.LineBreaksAreSentences = options.lineBreaksAreSentences;
    analysis.CollectSentenceSpans = options.sentences;
    try {
        analysis.AnalyzeDocument(file);
        // The standard figures are made while the word lists are built: both only read the text.
        StandardPart standard;
        std::future<StandardFigures> standardFigures;
        if (options.standard) {
            standard.text = workingText(analysis);
            standardFigures = std::async(std::launch::async, [&] {
                return vorlane::standardFigures(standard.text, options.lineBreaksAreSentences, standardThreads);
            });
        }
        if (options.json || options.words || options.byFrequency || options.occurrences)
            buildWordLists(file, analysis, err);
        if (options.occurrences)
            findOccurrences(*options.occurrences, analysis);
        if (standardFigures.valid())
            standard.figures = standardFigures.get();
        if (options.json)
            printJson(file, analysis, options, standard, out);
        else
            printLabels(file, analysis, options, standard, out);
    } catch (const std::exception& error) {
        err << error.what() << '\n';
        return false;
    }
    return true;
}

// The output of one input in the labels or JSON form.
JobOutput scanInput(const FolderEntry& input, const ScanOptions& options, unsigned standardThreads,
                    const WorkingFolder& folder)
{
    JobOutput output;
    if (!input.error.empty()) {
        output.err = input.error + '\n';
        output.read = false;
        return output;
    }
    std::ostringstream out;
    std::ostringstream err;
    output.read = scanFile(input.path, options, standardThreads, folder, out, err);
    output.out = std::move(out).str();
    output.err = std::move(err).str();
    return output;
}

unsigned defaultJobs()
{
    return std::max(std::thread::hardware_concurrency(), 1u);
}

} // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::string usageError;
    const auto options = parseScanOptions(args, usageError);
    if (!options) {
        err << "vorlane-scan: " << usageError << '\n' << UsageText;
        return 2;
    }
    if (options->help) {
        out << UsageText;
        return 0;
    }
    if (options->version) {
        out << "vorlane-scan " << VersionText << '\n';
        return 0;
    }
    try {
        const std::vector<FolderEntry> inputs = expandScanArguments(options->files, options->recursive);
        if (options->csv)
            out << scanCsvHeader(options->standard);
        // The cores that the files analysed at a time leave to each file's standard figures.
        const unsigned jobs = options->jobs > 0 ? options->jobs : defaultJobs();
        const unsigned standardThreads = std::max<unsigned>(
            1, defaultJobs() / static_cast<unsigned>(std::clamp<std::size_t>(inputs.size(), 1, jobs)));
        // Each thread analyses in a working folder of its own.
        const auto makeTask = [&]() -> JobTask {
            auto folder = std::make_shared<const WorkingFolder>();
            return [&options, &inputs, standardThreads, folder](std::size_t index) {
                return options->csv ? scanCsvLine(inputs[index], options->lineBreaksAreSentences, folder->path(),
                                                  options->standard)
                                    : scanInput(inputs[index], *options, standardThreads, *folder);
            };
        };
        bool allRead = true;
        runOrderedJobs(inputs.size(), jobs, makeTask,
                       [&](JobOutput&& output) {
                           err << output.err;
                           out << output.out;
                           allRead = allRead && output.read;
                       });
        out.flush();
        return allRead ? 0 : 1;
    } catch (const std::exception& error) {
        err << "vorlane-scan: " << error.what() << '\n';
        return 1;
    }
}

} // namespace vorlane::cli
