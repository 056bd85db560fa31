#pragma once
// The CSV form of a document's figures with the standard figures (vorlane-scan --csv --standard,
// the folder overview's export).

#include <optional>
#include <string>

#include "analysis/document_figures.h"
#include "standard_text.h"

namespace vorlane {

// figuresCsvHeader() and figuresCsvLine() with the standard columns after `error`; a document
// without standard figures gets empty cells there.
std::string standardFiguresCsvHeader();
std::string standardFiguresCsvLine(const DocumentFigures& figures);

} // namespace vorlane
