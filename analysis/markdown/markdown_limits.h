#pragma once
// What the Markdown reader refuses before parsing. The parser holds every open block quote and
// list of a line, and every emphasis, bracket and code mark of a paragraph, in memory at once,
// at some 40 to 60 bytes each: a file made of nothing but such markers would take dozens of
// times its size. No prose comes near these limits.

#include <cstddef>
#include <string_view>

#include "analysis/stop_flag.h"

namespace vorlane::markdown {

// Block quote and list markers that open one line.
inline constexpr std::size_t MaxNestedBlocks = 256;
// Emphasis, bracket, code, HTML, entity, table and escape marks between two blank lines.
inline constexpr std::size_t MaxMarksPerParagraph = 500'000;

// Throws DocumentFormatError saying which limit `source` passes; with a stop flag,
// AnalysisStopped once it is set.
void checkMarkdownLimits(std::string_view source, const StopFlag* stop = nullptr);

} // namespace vorlane::markdown
