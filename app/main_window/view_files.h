#pragma once
// What the document views (the sentence view, the repetition view) take of the document: the
// working text they show, and the size they were left at, kept in the settings file.

#include <QSize>

#include <cstddef>
#include <string>
#include <string_view>

#include "app/platform/settings_file.h"

namespace vorlane::app {

// The text a view shows: the working text without the CR LF that ends its last line, its
// first `limit` bytes at most.
std::string viewText(std::string_view workingText, std::size_t limit);

// The size stored under the two keys, or an invalid size when either side is missing or out
// of range (1 to 16384 pixels).
QSize loadStoredSize(const std::string& settingsPath, const char* widthKey, const char* heightKey);

// Sets the two keys to `size` in `lines`.
void replaceStoredSize(SettingsLines& lines, const char* widthKey, const char* heightKey, const QSize& size);

} // namespace vorlane::app
