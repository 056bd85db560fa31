/*
 * Serves a --picture run from the check of its arguments to the printed table. scanPicture sends
 * one plain file to pictureOfDocument, and several files or a folder to graphOfDocuments. Both
 * collect what the picture needs in a PictureDrawing, have drawn() pass it to the loaded module,
 * and print the table only after that succeeds, so a failed drawing leaves nothing on out. The
 * picture name and the output path are read unchecked, so the caller must have set both.
 */
#include "scan_picture.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "analysis/document_analysis.h"
#include "analysis/file_io.h"
#include "analysis/pictures/graph_samples.h"
#include "analysis/pictures/picture_tables.h"
#include "analysis/pictures/sentence_pictures.h"
#include "ordered_jobs.h"
#include "picture_module_loader.h"

namespace vorlane::cli {

namespace {

// Up to this many documents on one graph, each point carries its number in the table.
constexpr std::size_t MostNumberedDocuments = 40;

// The file name of a path, for a title.
std::string fileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The standard figures (which hold the samples), and the model's sentences for a picture of
// them; no text is kept.
DocumentAnalysisOptions pictureAnalysis(const ScanOptions& options, unsigned standardThreads, bool sentences)
{
    DocumentAnalysisOptions asked;
    asked.textOptions = options.textOptions;
    asked.standardFigures = true;
    asked.standardSentences = sentences;
    asked.standardThreads = standardThreads;
    return asked;
}

// A document's samples; throws what the readers throw.
std::optional<GraphSamples> samplesOf(const std::string& path, const ScanOptions& options, unsigned standardThreads)
{
    // The figures can be followed without a test because pictureAnalysis asks for them. The
    // samples are returned by value, so the rest of the analysis is freed here.
    return analyzeDocument(path, pictureAnalysis(options, standardThreads, false)).standard->graphSamples;
}

// Draws `drawing` with the module; the exit code.
int drawn(const PictureDrawing& drawing, std::ostream& err)
{
    std::string error;
    const PictureModule* module = loadPictureModule(error);
    if (module == nullptr) {
        err << error;
        return 1;
    }
    // An empty string from the module means success.
    error = module->draw(drawing);
    if (error.empty())
        return 0;
    err << "vorlane-scan: " << error << '\n';
    return 1;
}

int pictureOfDocument(
    const ScanOptions& options, const std::string& path, unsigned processors, std::ostream& out, std::ostream& err)
{
    if (!isExistingFile(path)) {
        err << "No such file: " << path << '\n';
        return 1;
    }
    PictureDrawing drawing;
    drawing.picture = *options.picture;
    drawing.output = *options.output;
    drawing.title = fileNameOf(path);
    const bool graph = drawing.picture == "fry" || drawing.picture == "raygor";
    try {
        if (graph) {
            drawing.samples = samplesOf(path, options, processors);
        } else {
            const DocumentAnalysis analysed = analyzeDocument(path, pictureAnalysis(options, processors, true));
            // Without a model the marks stay as they were built and the picture is still drawn.
            if (analysed.standardModel)
                drawing.marks = sentenceMarksOf(*analysed.standardModel);
        }
    } catch (const std::exception& error) {
        err << error.what() << '\n';
        return 1;
    }
    if (const int code = drawn(drawing, err); code != 0)
        return code;
    // A name not tested here gets the length histogram, so a new kind of picture needs its own
    // branch.
    if (graph)
        out << tabSeparatedText(graphTable(
            readabilityGraph(drawing.picture == "fry" ? GraphKind::Fry : GraphKind::Raygor), drawing.samples));
    else if (drawing.picture == "sentences")
        out << tabSeparatedText(gradeHistogramTable(gradeHistogram(drawing.marks))) << '\n'
            << tabSeparatedText(sentenceStripTable(drawing.marks));
    else
        out << tabSeparatedText(lengthHistogramTable(lengthHistogram(drawing.marks)));
    return 0;
}

int graphOfDocuments(const ScanOptions& options, const std::vector<FolderEntry>& inputs, unsigned jobs,
    unsigned processors, std::ostream& out, std::ostream& err)
{
    std::vector<GraphDocument> documents;
    // Maps an input to its entry in documents. An input with an error keeps SIZE_MAX, which its
    // task never uses because it returns first: a good, a failed and a good input give 0,
    // SIZE_MAX, 1. The entries all exist before the tasks start, so no push_back moves them while
    // tasks write.
    std::vector<std::size_t> documentOf(inputs.size(), SIZE_MAX);
    for (std::size_t index = 0; index < inputs.size(); ++index) {
        if (inputs[index].error.empty()) {
            documentOf[index] = documents.size();
            documents.push_back({inputs[index].path, std::nullopt, false});
        }
    }
    // One flag per document, each written by its own task (a vector<bool> would share bytes).
    std::vector<char> read(documents.size(), 0);
    // Shares the processors among the documents that can run at once. With 8 processors and 4
    // jobs, 10 inputs get 2 threads each and 2 inputs get 4; 2 processors over 4 jobs divide to 0,
    // raised to 1. The lower bound of 1 prevents a division by zero when there are no inputs, and
    // max(jobs, 1u) keeps the upper bound from falling below it, which std::clamp does not allow.
    const unsigned standardThreads = std::max<unsigned>(
        1, processors / static_cast<unsigned>(std::clamp<std::size_t>(inputs.size(), 1, std::max(jobs, 1u))));
    const auto makeTask = [&]() -> OrderedTask {
        return [&](std::size_t index, std::ostream&) {
            JobOutput output;
            const FolderEntry& input = inputs[index];
            if (!input.error.empty()) {
                output.err = input.error + '\n';
                output.read = false;
                return output;
            }
            if (!isExistingFile(input.path)) {
                output.err = "No such file: " + input.path + '\n';
                output.read = false;
                return output;
            }
            try {
                // Each task writes only its own document's entry.
                documents[documentOf[index]].samples = samplesOf(input.path, options, standardThreads);
                // Set only once samplesOf has returned, so a document whose analysis throws stays
                // 0 and is dropped below.
                read[documentOf[index]] = 1;
            } catch (const std::exception& error) {
                output.err = std::string(error.what()) + '\n';
                output.read = false;
            }
            return output;
        };
    };
    bool allRead = true;
    // The tasks write nothing to their stream: the table needs the samples of all documents and is
    // printed at the end.
    std::ostringstream unused;
    runOrderedJobs(inputs.size(), std::max(jobs, 1u), makeTask, unused, [&](JobOutput&& output) {
        err << output.err;
        allRead = allRead && output.read;
    });
    PictureDrawing drawing;
    drawing.picture = *options.picture;
    drawing.output = *options.output;
    drawing.several = true;
    // A document that could not be read is no point and no row.
    for (std::size_t i = 0; i < documents.size(); ++i) {
        if (read[i] != 0)
            drawing.documents.push_back(std::move(documents[i]));
    }
    // Counts the documents read, not those given; with none read the title says "0 documents" and
    // the graph is still drawn.
    drawing.title
        = drawing.documents.size() == 1 ? "1 document" : std::to_string(drawing.documents.size()) + " documents";
    if (options.files.size() == 1)
        drawing.title += " in " + options.files.front();
    drawing.numbered = drawing.documents.size() <= MostNumberedDocuments;
    if (const int code = drawn(drawing, err); code != 0)
        return code;
    out << tabSeparatedText(graphOfDocumentsTable(
        readabilityGraph(drawing.picture == "fry" ? GraphKind::Fry : GraphKind::Raygor), drawing.documents));
    return allRead ? 0 : 1;
}

} // namespace

int scanPicture(const ScanOptions& options, const std::vector<FolderEntry>& inputs, unsigned jobs, unsigned processors,
    std::ostream& out, std::ostream& err)
{
    // Judged by the arguments, not by inputs: a folder holding a single document still takes the
    // graph path, and is refused for the other pictures.
    const bool several = options.files.size() > 1 || (options.files.size() == 1 && isFolder(options.files.front()));
    const bool graph = *options.picture == "fry" || *options.picture == "raygor";
    if (several && !graph) {
        err << "vorlane-scan: --picture " << *options.picture
            << " draws one document: give one FILE that is not a folder\n"
            << UsageText;
        return 2;
    }
    if (several)
        return graphOfDocuments(options, inputs, jobs, processors, out, err);
    return pictureOfDocument(options, options.files.front(), processors, out, err);
}

} // namespace vorlane::cli
