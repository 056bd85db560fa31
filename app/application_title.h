#pragma once
// The application's title: the name its task-bar entry and its message boxes carry.

namespace vorlane::app {

inline constexpr char ApplicationTitle[] = "Ambrel Vorlane 3.0";

} // namespace vorlane::app
