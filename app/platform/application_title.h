#pragma once
// The application's title: the name its task-bar entry and its message boxes carry.

#include "vorlane_version.h"

namespace vorlane::app {

inline constexpr char ApplicationTitle[] = "Ambrel Vorlane " VORLANE_VERSION_MAJOR_MINOR;

} // namespace vorlane::app
