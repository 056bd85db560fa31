#include "standard_document.h"

#include <exception>

#include "analysis/file_io.h"
#include "standard_output.h"

namespace vorlane {

namespace {

// `line` without its CR LF, a comma, `fields` and CR LF.
std::string withFields(std::string line, const std::string& fields)
{
    line.resize(line.size() - 2);
    return line + ',' + fields + "\r\n";
}

} // namespace

std::optional<StandardFigures> standardFiguresOfWorkingFile(const Analysis& analysis, unsigned threads)
{
    if (!analysis.WorkingFileWritten)
        return std::nullopt;
    const std::string text = readWholeFile(analysis.WorkingFilePath());
    return standardFigures(text, analysis.LineBreaksAreSentences, threads);
}

void addStandardFigures(DocumentFigures& figures, const Analysis& analysis, unsigned threads)
{
    if (!figures.error.empty())
        return;
    try {
        // A document without text has figures too: zero counts and no scores.
        figures.standard = standardFiguresOfWorkingFile(analysis, threads).value_or(standardFiguresOf(StandardCounts{}));
    } catch (const std::exception& error) {
        figures.error = error.what();
    }
}

std::string standardFiguresCsvHeader()
{
    return withFields(figuresCsvHeader(), standardCsvColumns());
}

std::string standardFiguresCsvLine(const DocumentFigures& figures)
{
    return withFields(figuresCsvLine(figures), standardCsvFields(figures.standard ? &*figures.standard : nullptr));
}

} // namespace vorlane
