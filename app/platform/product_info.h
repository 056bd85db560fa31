#pragma once
// Product texts that are build settings: the web page, the credit line, the copyright notice,
// the description in the about box.

namespace vorlane::app {

inline constexpr char ProductPageURL[] = "https://vorlane.example.org/";
// Short enough for the credit line's place on the main window (169 pixels in Arial 8 point).
inline constexpr char CreditLine[] = "by Ambrel \xc2\xb7 vorlane.example.org";
inline constexpr char AboutBoxDescription[] = "Scan html/text/rtf files for Vorlane, readability, and word frequency.";
inline constexpr char CopyrightNotice[] = "Copyright \xc2\xa9 2026 Ambrel. All rights reserved.";

} // namespace vorlane::app
