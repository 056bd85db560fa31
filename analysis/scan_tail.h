#pragma once
// The tail rule of the statistics scan: where it stops before the end of a text, the spaces
// the loaders append so that it still reaches the text's last characters, and the shortest
// text it scans at all.

#include <cstddef>
#include <string_view>

namespace vorlane {

// The scan's current characters stop this many characters before the end of the text.
inline constexpr std::size_t ScanStopBeforeEnd = 11;
// The counter takes the last character fed as a next character only: it is fed all but
// this many characters of the text.
inline constexpr std::size_t ScanTailLength = ScanStopBeforeEnd - 1;
// Spaces appended to an extracted text so that the scan examines every extracted character
// but the last.
inline constexpr std::string_view ScanSpaceTail = "          ";
static_assert(ScanSpaceTail.size() == ScanTailLength);
// Texts shorter than this many characters are written but not scanned.
inline constexpr std::size_t ScannedLength = 4;

} // namespace vorlane
