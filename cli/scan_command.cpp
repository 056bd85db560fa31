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
#include <vector>

#include <sched.h>

#include "analysis/analysis.h"
#include "analysis/char_classes.h"
#include "analysis/document_figures.h"
#include "analysis/file_io.h"
#include "analysis/repetition/text_repetition.h"
#include "analysis/standard/standard_text.h"
#include "analysis/statistics_text.h"
#include "analysis/working_folder.h"
#include "json_text.h"
#include "json_writer.h"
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

// The working file is read back in pieces of this size.
constexpr std::size_t WorkingTextPiece = std::size_t{1} << 20;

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

// The working text, read once for the parts that need it (the standard figures, the repetition
// lists, the hardest sentences as lines), and the standard figures when asked for.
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
        writeHardestSentences(out, analysis.SentenceSpans, standard.text);
        out << '\n';
    }
    if (options.repetition)
        writeRepetitionLists(out, textRepetition(standard.text, analysis.LineBreaksAreSentences));
}

// The keys of the JSON object, in their order. A key whose value grows with the document
// writes it as it goes, so that the object is never held whole.

void writeFigureKeys(JsonWriter& json, const std::string& file, const Analysis& analysis)
{
    const TReadibility& r = analysis.Readibility;
    json.key("file");
    json.text(file);
    json.key("chars");
    json.integer(r.Chars);
    json.key("words");
    json.integer(r.Words);
    json.key("sentences");
    json.integer(r.Sentences);
    json.key("syllables");
    json.integer(r.Syllables);
    json.key("words_per_sentence");
    json.number(r.WordsPerSentence);
    json.key("chars_per_word");
    json.number(r.CharsPerWord);
    json.key("syllables_per_word");
    json.number(r.SyllablesPerWord);
    json.key("reading_age");
    json.number(r.ReadingAge);
    json.key("grade_level");
    json.number(r.GradeLevel);
    json.key("readability");
    json.text(r.ReadabilityLabel);
    json.key("file_too_large");
    json.boolean(analysis.FileTooLarge);
}

void writeWordListKeys(JsonWriter& json, const Analysis& analysis)
{
    json.key("words_a_to_z");
    json.raw(jsonWordList(analysis.WordCounts, false));
    json.key("words_by_frequency");
    json.raw(jsonWordList(analysis.WordCounts, true));
}

void writeOccurrencesKey(JsonWriter& json, const Analysis& analysis)
{
    json.key("occurrences");
    json.beginObject();
    json.key("word");
    json.bytes(analysis.SearchWord);
    json.key("limit");
    json.integer(analysis.OccurrenceLimit);
    json.key("count");
    json.integer(analysis.OccurrenceCount);
    json.key("text");
    json.bytes(analysis.OccurrenceText);
    json.endObject();
}

void writeSentenceSpansKey(JsonWriter& json, const Analysis& analysis)
{
    json.key("sentence_spans");
    writeSentenceSpansJson(json, analysis.SentenceSpans);
}

// The working file's bytes, read in pieces; an empty text when there is none.
void writeTextKey(JsonWriter& json, const Analysis& analysis)
{
    json.key("text");
    json.beginBytes();
    const std::string workingFile = analysis.WorkingFilePath();
    if (isExistingFile(workingFile)) {
        FileReader reader(workingFile);
        std::vector<char> piece(WorkingTextPiece);
        while (const std::size_t size = reader.read(piece.data(), piece.size()))
            json.bytesPiece({piece.data(), size});
    }
    json.endBytes();
}

// "standard", and with the sentences "standard_sentences", written as they are found.
void writeStandardKeys(JsonWriter& json, const StandardPart& standard, const ScanOptions& options)
{
    // These writers put their own comma and key before their value.
    writeStandardJson(json.stream(), *standard.figures);
    if (options.sentences)
        writeStandardSentencesJson(json.stream(), standard.text, options.lineBreaksAreSentences);
}

void writeRepetitionKey(JsonWriter& json, const std::string& workingText, bool lineBreaksAreSentences)
{
    json.key("repetition");
    writeRepetitionJson(json.stream(), textRepetition(workingText, lineBreaksAreSentences));
}

void printJson(const std::string& file, const Analysis& analysis, const ScanOptions& options,
               const StandardPart& standard, std::ostream& out)
{
    JsonWriter json(out);
    try {
        json.beginObject();
        writeFigureKeys(json, file, analysis);
        writeWordListKeys(json, analysis);
        if (options.occurrences)
            writeOccurrencesKey(json, analysis);
        if (options.sentences)
            writeSentenceSpansKey(json, analysis);
        if (standard.figures)
            writeStandardKeys(json, standard, options);
        if (options.repetition)
            writeRepetitionKey(json, standard.text, analysis.LineBreaksAreSentences);
        if (options.text)
            writeTextKey(json, analysis);
        json.endObject();
    } catch (...) {
        // Part of the object may be written already (the working file could not be read back):
        // the line still ends, so that the next file's object stands on a line of its own.
        json.raw("\n");
        throw;
    }
    json.raw("\n");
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
        if (options.standard || options.repetition || (options.sentences && !options.json))
            standard.text = workingText(analysis);
        std::future<StandardFigures> standardFigures;
        if (options.standard) {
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

// One input in the labels or JSON form, written to `out`.
JobOutput scanInput(const FolderEntry& input, const ScanOptions& options, unsigned standardThreads,
                    const WorkingFolder& folder, std::ostream& out)
{
    JobOutput output;
    if (!input.error.empty()) {
        output.err = input.error + '\n';
        output.read = false;
        return output;
    }
    std::ostringstream err;
    output.read = scanFile(input.path, options, standardThreads, folder, out, err);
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
            return [&options, &inputs, standardThreads, folder](std::size_t index, std::ostream& itemOut) {
                return options->csv ? scanCsvLine(inputs[index], options->lineBreaksAreSentences, folder->path(),
                                                  itemOut, options->standard)
                                    : scanInput(inputs[index], *options, standardThreads, *folder, itemOut);
            };
        };
        bool allRead = true;
        runOrderedJobs(inputs.size(), jobs, makeTask, out,
                       [&](JobOutput&& output) {
                           err << output.err;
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
