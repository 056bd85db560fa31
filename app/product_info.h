#pragma once
// Product texts that are build settings: the web page, the credit line, the copyright notice.

namespace vorlane::app {

inline constexpr char ProductPageURL[] = "https://vorlane.example.org/";
inline constexpr char CreditLine[] = "Vorlane by Ambrel \xe2\x80\x94 vorlane.example.org";
inline constexpr char CopyrightNotice[] = "Copyright \xc2\xa9 2026 Ambrel. All rights reserved.";

} // namespace vorlane::app
