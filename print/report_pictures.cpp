/*
 * Builds the marked-up lines that stand for pictures in the report; nothing is drawn here.
 */
#include "report_pictures.h"

namespace vorlane::print {

std::string pictureLine(std::string_view name, int heightPercent)
{
    return std::string("<picture/>|").append(name).append(1, '\t').append(std::to_string(heightPercent));
}

ReportBlock picturesBlock(bool sentences)
{
    ReportBlock block{"Pictures", {pictureLine(FryGraphPicture, FryGraphPictureHeight)}};
    if (sentences) {
        // The empty line takes a slot of its own in print, keeping the two pictures apart.
        block.lines.emplace_back();
        block.lines.push_back(pictureLine(SentenceGradesPicture, SentenceGradesPictureHeight));
    }
    return block;
}

} // namespace vorlane::print
