#pragma once
// How the report draws its pictures (print/report_pictures.h) of a document: the Fry graph and
// the histogram of the sentences' grades, by the pictures' own routines, their text the size
// of the report's where the picture has room for it.

#include "print/print_picture.h"

class QFont;

namespace vorlane {
struct DocumentAnalysis;
}

namespace vorlane::app {

// Whether the report of `document` holds the histogram of its sentences' grades: it has the
// standard model's sentences (a text of up to 2,000,000 characters, with sentences).
bool reportDrawsSentences(const DocumentAnalysis& document);

// The routines that draw the pictures of `document`'s report, by their names; the report is
// printed in `printerFont`.
print::ReportPictures reportPicturesOf(const DocumentAnalysis& document, const QFont& printerFont);

} // namespace vorlane::app
