#pragma once
// The product's web site address, printed on the last line of the statistics report.
// A build setting: change it here for a rebranded build.

namespace vorlane::print {

inline constexpr char SiteAddress[] = "vorlane.example.org";

} // namespace vorlane::print
