#include "report_marks.h"

#include "analysis/findings/mark_summary.h"

namespace vorlane::print {

std::string markCountsBlock(const MarkCounts& counts, const MarkOptions& options)
{
    constexpr std::string_view CrLf = "\r\n";
    std::string block = "<b/><u/>|Marks";
    block.append(CrLf);
    for (const std::string& line : markCountLines(counts, options))
        block.append(line).append(CrLf);
    for (int i = 0; i < 3; ++i)
        block.append(CrLf);
    return block;
}

} // namespace vorlane::print
