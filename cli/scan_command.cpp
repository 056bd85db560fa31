#include "scan_command.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <span>
#include <sstream>
#include <thread>
#include <vector>

#include <sched.h>

#include "analysis/display_text.h"
#include "analysis/document_analysis.h"
#include "analysis/file_io.h"
#include "analysis/occurrence_finder.h"
#include "analysis/repetition/text_repetition.h"
#include "analysis/standard/standard_text.h"
#include "analysis/statistics_text.h"
#include "graph_json.h"
#include "json_text.h"
#include "json_writer.h"
#include "marks_text.h"
#include "ordered_jobs.h"
#include "repetition_text.h"
#include "scan_history.h"
#include "scan_inputs.h"
#include "scan_options.h"
#include "scan_picture.h"
#include "sentence_spans_text.h"
#include "standard_json.h"
#include "vorlane_version.h"
#include "word_list_text.h"

namespace vorlane::cli {

namespace {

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

void printLabels(const DocumentAnalysis& analysed, const ScanOptions& options, const Occurrences& occurrences,
    unsigned threads, std::ostream& out)
{
    const Readability& record = analysed.record;
    out << escapedControlCharacters(analysed.path) << '\n'
        << replaceCrLf(statisticsLabelText(record, NumberFormat{})) << '\n'
        << replaceCrLf(readabilityLabelText(record)) << '\n';
    if (analysed.standard)
        writeStandardLines(out, *analysed.standard);
    out << '\n';
    // Each list ends with an empty line; the occurrence blocks carry their own.
    if (options.words)
        out << replaceCrLf(analysed.wordsAtoZ) << '\n';
    if (options.byFrequency)
        out << replaceCrLf(analysed.wordsByFrequency) << '\n';
    if (options.occurrences)
        out << replaceCrLf(occurrences.text);
    if (options.sentences) {
        writeHardestSentences(out, analysed.sentenceSpans, analysed.text);
        out << '\n';
    }
    if (options.repetition)
        writeRepetitionLists(out, *analysed.repetition);
    if (options.marks)
        writeMarkLines(out, analysed.text, analysed.options.paragraphRule, *analysed.repetition, threads,
            readingTextLanguage(analysed));
}

// The keys of the JSON object, in their order. A key whose value grows with the document
// writes it as it goes, so that the object is never held whole.

void writeFigureKeys(JsonWriter& json, const DocumentAnalysis& analysed)
{
    const Readability& r = analysed.record;
    json.key("file");
    json.text(analysed.path);
    json.key("chars");
    json.integer(r.chars);
    json.key("words");
    json.integer(r.words);
    json.key("sentences");
    json.integer(r.sentences);
    json.key("syllables");
    json.integer(r.syllables);
    json.key("words_per_sentence");
    json.number(r.wordsPerSentence);
    json.key("chars_per_word");
    json.number(r.charsPerWord);
    json.key("syllables_per_word");
    json.number(r.syllablesPerWord);
    json.key("reading_age");
    json.number(r.readingAge);
    json.key("grade_level");
    json.number(r.gradeLevel);
    json.key("readability");
    json.text(r.label);
    json.key("file_too_large");
    json.boolean(analysed.fileTooLarge);
    if (analysed.textEndsAt) {
        json.key("text_ends_at");
        json.integer(static_cast<std::int64_t>(*analysed.textEndsAt));
    }
}

void writeWordListKeys(JsonWriter& json, const DocumentAnalysis& analysed)
{
    json.key("words_a_to_z");
    json.raw(jsonWordList(analysed.wordCounts, false));
    json.key("words_by_frequency");
    json.raw(jsonWordList(analysed.wordCounts, true));
}

void writeOccurrencesKey(JsonWriter& json, const OccurrenceSearch& search, const Occurrences& occurrences)
{
    json.key("occurrences");
    json.beginObject();
    json.key("word");
    json.bytes(search.word);
    json.key("limit");
    json.integer(search.limit);
    json.key("count");
    json.integer(occurrences.count);
    json.key("text");
    json.bytes(occurrences.text);
    json.endObject();
}

void writeSentenceSpansKey(JsonWriter& json, const DocumentAnalysis& analysed)
{
    json.key("sentence_spans");
    writeSentenceSpansJson(json, analysed.sentenceSpans);
}

// "standard", with the sentences "standard_sentences", written as they are found, then "fry" and
// "raygor".
void writeStandardKeys(JsonWriter& json, const DocumentAnalysis& analysed, const ScanOptions& options)
{
    // These writers put their own comma and key before their value.
    writeStandardJson(json.stream(), *analysed.standard);
    if (options.sentences) {
        const StandardText* model = analysed.standardModel.get(); // none without text
        writeStandardSentencesJson(
            json.stream(), model != nullptr ? std::span(model->sentences) : std::span<const StandardSentence>());
    }
    writeGraphJson(json.stream(), analysed.standard->graphSamples);
}

// "marks" and "marks_summary", written as they are found.
void writeMarksKeys(JsonWriter& json, const DocumentAnalysis& analysed, unsigned threads)
{
    // The writer puts its own comma and keys before the values.
    writeMarksJson(json.stream(), analysed.text, analysed.options.paragraphRule, *analysed.repetition, threads,
        readingTextLanguage(analysed));
}

void printJson(const DocumentAnalysis& analysed, const ScanOptions& options, const OccurrenceSearch& search,
    const Occurrences& occurrences, unsigned threads, std::ostream& out)
{
    JsonWriter json(out);
    try {
        json.beginObject();
        writeFigureKeys(json, analysed);
        writeWordListKeys(json, analysed);
        if (options.occurrences)
            writeOccurrencesKey(json, search, occurrences);
        if (options.sentences)
            writeSentenceSpansKey(json, analysed);
        if (analysed.standard)
            writeStandardKeys(json, analysed, options);
        if (options.repetition)
            writeRepetitionKeys(json, *analysed.repetition);
        else if (options.marks)
            writeRepetitionPartialKey(json, *analysed.repetition); // the marks' repetition stops short too
        if (options.marks)
            writeMarksKeys(json, analysed, threads);
        if (options.text) {
            json.key("text");
            json.bytes(analysed.text);
        }
        json.endObject();
    } catch (...) {
        // Part of the object may be written already: the line still ends, so that the next
        // file's object stands on a line of its own.
        json.raw("\n");
        throw;
    }
    json.raw("\n");
}

// What scanFile asks of the analysis for `options`.
DocumentAnalysisOptions analysisOptions(const ScanOptions& options, unsigned standardThreads)
{
    DocumentAnalysisOptions asked;
    asked.textOptions = options.textOptions;
    // The word lists as the main window builds them after a document (not for a file too large).
    asked.wordLists = options.json || options.words || options.byFrequency || options.occurrences;
    asked.sentenceSpans = options.sentences;
    // The standard figures are streamed; so are the standard sentences (without their words)
    // and the repetition lists, both from one pass over the model (document_analysis.h).
    asked.standardFigures = options.standard;
    asked.standardThreads = standardThreads;
    asked.standardSentences = options.standard && options.sentences && options.json;
    // The marks read the repetition lists, and the text (a second pass over it).
    asked.repetition = options.repetition || options.marks;
    // The text itself is printed, or its lines are (the hardest sentences), or the occurrences
    // are found in it, or the marks are (a second pass over the text).
    if ((options.json && options.text) || (options.sentences && !options.json) || options.occurrences || options.marks)
        asked.keptTextLimit = SIZE_MAX;
    if (options.record)
        ScanRecorder::askFor(asked.standardFigures, asked.keptTextLimit);
    return asked;
}

// Analyses one file (and records its draft with a `recorder`). Returns false when it could not
// be read or recorded. `standardThreads`: the threads that the standard figures of one document may use.
bool scanFile(const std::string& file, const ScanOptions& options, unsigned standardThreads, ScanRecorder* recorder,
    std::ostream& out, std::ostream& err)
{
    if (!isExistingFile(file)) {
        err << "No such file: " << escapedControlCharacters(file) << '\n';
        return false;
    }
    try {
        DocumentAnalysis analysed = analyzeDocument(file, analysisOptions(options, standardThreads));
        if (analysed.textEndsAt)
            err << escapedControlCharacters(file) << ": " << textEndsAtNote(*analysed.textEndsAt) << '\n';
        if (analysed.repetition && analysed.repetition->stoppedAt)
            err << repetitionPartialNote(file, *analysed.repetition->stoppedAt, analysed.repetition->memoryBudget);
        bool recorded = true;
        if (recorder) {
            std::string said;
            recorded = recorder->record(analysed, said);
            err << said;
        }
        // Figures made for the history alone are not printed.
        if (options.record && !options.standard)
            analysed.standard.reset();
        if (options.json || options.words || options.byFrequency || options.occurrences) {
            if (!analysed.fileTooLarge && !analysed.hasText)
                err << escapedControlCharacters(file) << ": no text was extracted, so the word lists are empty\n";
        }
        OccurrenceSearch search;
        Occurrences occurrences;
        if (options.occurrences) {
            // As the occurrences window runs it for a chosen list line.
            search = occurrenceSearchFor(*options.occurrences, analysed.wordCounts);
            occurrences = findOccurrences(analysed.text, search.word, search.limit);
        }
        if (options.json)
            printJson(analysed, options, search, occurrences, standardThreads, out);
        else
            printLabels(analysed, options, occurrences, standardThreads, out);
        return recorded;
    } catch (const std::exception& error) {
        err << escapedControlCharacters(error.what()) << '\n';
        return false;
    }
}

// One input in the labels or JSON form, written to `out`.
JobOutput scanInput(const FolderEntry& input, const ScanOptions& options, unsigned standardThreads,
    ScanRecorder* recorder, std::ostream& out)
{
    JobOutput output;
    if (!input.error.empty()) {
        output.err = escapedControlCharacters(input.error) + '\n';
        output.read = false;
        return output;
    }
    std::ostringstream err;
    output.read = scanFile(input.path, options, standardThreads, recorder, out, err);
    output.err = std::move(err).str();
    return output;
}

// One job per processor this process may run on (taskset and cpusets narrow them).
unsigned defaultJobs()
{
    cpu_set_t processors;
    if (::sched_getaffinity(0, sizeof processors, &processors) == 0)
        return static_cast<unsigned>(std::max(CPU_COUNT(&processors), 1));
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
    if (isHistoryCommand(*options))
        return runHistoryCommand(*options, out, err);
    std::unique_ptr<ScanRecorder> recorder;
    if (options->record)
        recorder = ScanRecorder::open(err); // none: the files are analysed all the same, and the exit code says so
    try {
        const std::vector<FolderEntry> inputs = expandScanArguments(options->files, options->recursive);
        if (options->picture)
            return scanPicture(
                *options, inputs, options->jobs > 0 ? options->jobs : defaultJobs(), defaultJobs(), out, err);
        if (options->csv)
            out << scanCsvHeader(options->standard);
        // The cores that the files analysed at a time leave to each file's standard figures.
        const unsigned jobs = options->jobs > 0 ? options->jobs : defaultJobs();
        const unsigned standardThreads = std::max<unsigned>(
            1, defaultJobs() / static_cast<unsigned>(std::clamp<std::size_t>(inputs.size(), 1, jobs)));
        const auto makeTask = [&]() -> OrderedTask {
            return [&options, &inputs, standardThreads, &recorder](std::size_t index, std::ostream& itemOut) {
                if (!options->csv)
                    return scanInput(inputs[index], *options, standardThreads, recorder.get(), itemOut);
                JobOutput output
                    = scanCsvLine(inputs[index], options->textOptions, itemOut, options->standard, standardThreads);
                if (recorder && output.read)
                    output.read = recorder->recordFile(inputs[index].path, options->textOptions, output.err);
                return output;
            };
        };
        bool allRead = true;
        runOrderedJobs(inputs.size(), jobs, makeTask, out, [&](JobOutput&& output) {
            err << output.err;
            allRead = allRead && output.read;
        });
        out.flush();
        return allRead && (recorder || !options->record) ? 0 : 1;
    } catch (const std::exception& error) {
        err << "vorlane-scan: " << error.what() << '\n';
        return 1;
    }
}

} // namespace vorlane::cli
