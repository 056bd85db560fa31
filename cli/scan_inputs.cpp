#include "scan_inputs.h"

#include "analysis/analysis.h"
#include "analysis/document_figures.h"

namespace vorlane::cli {

std::vector<FolderEntry> expandScanArguments(const std::vector<std::string>& arguments, bool recursive)
{
    std::vector<FolderEntry> inputs;
    for (const std::string& argument : arguments) {
        if (!isFolder(argument)) {
            inputs.push_back({argument, {}});
            continue;
        }
        std::vector<FolderEntry> documents = listFolderDocuments(argument, recursive);
        inputs.insert(inputs.end(), std::make_move_iterator(documents.begin()), std::make_move_iterator(documents.end()));
    }
    return inputs;
}

JobOutput scanCsvLine(const FolderEntry& input, bool lineBreaksAreSentences, const std::string& workingFolder,
                      std::ostream& out)
{
    DocumentFigures figures;
    if (input.error.empty()) {
        Analysis analysis(workingFolder);
        analysis.LineBreaksAreSentences = lineBreaksAreSentences;
        analysis.WritesWorkingFile = false; // the line holds figures alone
        figures = analyzeDocumentFigures(analysis, input.path);
    } else {
        figures.file = input.path;
        figures.error = input.error;
    }
    JobOutput output;
    out << figuresCsvLine(figures);
    if (!figures.error.empty()) {
        output.err = figures.error + '\n';
        output.read = false;
    }
    return output;
}

} // namespace vorlane::cli
