#include "scan_inputs.h"

#include <optional>

#include "analysis/analysis.h"
#include "analysis/document_figures.h"
#include "analysis/file_io.h"
#include "analysis/standard/standard_output.h"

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

namespace {

// `line` without its CR LF, a comma, `fields` and CR LF.
std::string withFields(std::string line, const std::string& fields)
{
    line.resize(line.size() - 2);
    return line + ',' + fields + "\r\n";
}

} // namespace

std::string scanCsvHeader(bool standard)
{
    return standard ? withFields(figuresCsvHeader(), standardCsvColumns()) : figuresCsvHeader();
}

JobOutput scanCsvLine(const FolderEntry& input, bool lineBreaksAreSentences, const std::string& workingFolder,
                      bool standard)
{
    DocumentFigures figures;
    std::optional<StandardFigures> standardFigures;
    if (input.error.empty()) {
        Analysis analysis(workingFolder);
        analysis.LineBreaksAreSentences = lineBreaksAreSentences;
        figures = analyzeDocumentFigures(analysis, input.path);
        if (standard && figures.error.empty()) {
            const std::string workingFile = analysis.WorkingFilePath();
            const std::string text = isExistingFile(workingFile) ? readWholeFile(workingFile) : std::string();
            standardFigures = vorlane::standardFigures(text, lineBreaksAreSentences);
        }
    } else {
        figures.file = input.path;
        figures.error = input.error;
    }
    JobOutput output;
    output.out = figuresCsvLine(figures);
    if (standard)
        output.out = withFields(std::move(output.out), standardCsvFields(standardFigures ? &*standardFigures : nullptr));
    if (!figures.error.empty()) {
        output.err = figures.error + '\n';
        output.read = false;
    }
    return output;
}

} // namespace vorlane::cli
