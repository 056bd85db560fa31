#pragma once
// The standard figures of an analysed document, and the CSV form of a document's figures with
// them (vorlane-scan --csv --standard, the folder overview's export).

#include <optional>
#include <string>

#include "analysis/analysis.h"
#include "analysis/document_figures.h"
#include "standard_text.h"

namespace vorlane {

// The standard figures of the working file of the document `analysis` analysed last, made on
// `threads` threads; none when that document wrote no working file. Throws FileError when the
// working file cannot be read.
std::optional<StandardFigures> standardFiguresOfWorkingFile(const Analysis& analysis, unsigned threads = 1);

// Fills `figures.standard` from the working file when the document was analysed without error;
// a working file that cannot be read sets `figures.error` instead.
void addStandardFigures(DocumentFigures& figures, const Analysis& analysis, unsigned threads = 1);

// figuresCsvHeader() and figuresCsvLine() with the standard columns after `error`; a document
// without standard figures gets empty cells there.
std::string standardFiguresCsvHeader();
std::string standardFiguresCsvLine(const DocumentFigures& figures);

} // namespace vorlane
