#include "standard_document.h"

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

std::string standardFiguresCsvHeader()
{
    return withFields(figuresCsvHeader(), standardCsvColumns());
}

std::string standardFiguresCsvLine(const DocumentFigures& figures)
{
    return withFields(figuresCsvLine(figures), standardCsvFields(figures.standard ? &*figures.standard : nullptr));
}

} // namespace vorlane
