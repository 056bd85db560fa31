/*
 * Turns the arguments into a flat list of inputs and writes the CSV line of one input. An input
 * may arrive with an error already set, and it still gets its line.
 */
#include "scan_inputs.h"

#include "analysis/display_text.h"
#include "analysis/document_analysis.h"
#include "analysis/standard/standard_document.h"

namespace vorlane::cli {

std::vector<FolderEntry> expandScanArguments(const std::vector<std::string>& arguments, bool recursive)
{
    std::vector<FolderEntry> inputs;
    for (const std::string& argument : arguments) {
        if (!isFolder(argument)) {
            inputs.push_back({argument, {}});
            continue;
        }
        // The documents take the folder's place in the list, so the order of the arguments holds.
        std::vector<FolderEntry> documents = listFolderDocuments(argument, recursive);
        inputs.insert(
            inputs.end(), std::make_move_iterator(documents.begin()), std::make_move_iterator(documents.end()));
    }
    return inputs;
}

std::string scanCsvHeader(bool standard)
{
    return standard ? standardFiguresCsvHeader() : figuresCsvHeader();
}

JobOutput scanCsvLine(
    const FolderEntry& input, const TextOptions& options, std::ostream& out, bool standard, unsigned standardThreads)
{
    DocumentFigures figures;
    if (input.error.empty()) {
        figures = analyzeDocumentFigures(input.path, options, standard, nullptr, standardThreads);
    } else {
        // An input that already failed is not analysed; its line is made from the path and the
        // error alone.
        figures.file = input.path;
        figures.error = input.error;
    }
    JobOutput output;
    out << (standard ? standardFiguresCsvLine(figures) : figuresCsvLine(figures));
    // A text that ends early is only noted; the input counts as unread only when there is an
    // error.
    if (figures.textEndsAt)
        output.err = escapedControlCharacters(input.path) + ": " + textEndsAtNote(*figures.textEndsAt) + '\n';
    if (!figures.error.empty()) {
        output.err += escapedControlCharacters(figures.error) + '\n';
        output.read = false;
    }
    return output;
}

} // namespace vorlane::cli
