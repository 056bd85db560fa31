#pragma once
// The pictures of a document's report, as lines of its mark-up (report_printer.h): a picture
// line names a picture and gives its height, and the printer draws it in the lines' place with
// the routine the report is printed with for that name. Plain C++: the names and sizes here,
// the drawing in the window's print path.

#include <string>
#include <string_view>

#include "print/report_composition.h"

namespace vorlane::print {

// The pictures' names in the report's picture lines.
inline constexpr std::string_view FryGraphPicture = "fry-graph";
inline constexpr std::string_view SentenceGradesPicture = "sentence-grades";

// Their heights in per cent of their width (the text's width): the Fry graph a little less tall
// than wide, so that it leaves room on its page; the histogram a low band.
inline constexpr int FryGraphPictureHeight = 80;
inline constexpr int SentenceGradesPictureHeight = 45;

// "<picture/>|NAME\tHEIGHT".
std::string pictureLine(std::string_view name, int heightPercent);

// "Pictures": the Fry graph (which says so where the text has no point on it), then, for a
// document whose `sentences` the report can draw, the histogram of their grades.
ReportBlock picturesBlock(bool sentences);

} // namespace vorlane::print
