#pragma once
// What the history keeps, as the user sets it in the History window, and where "Vorlane.ini"
// keeps it: "KeepSentenceTexts" (True or False; anything else reads as True, the default),
// "HistoryMaxDrafts" (the drafts kept of one document, 1 to 100000, default 200) and
// "HistoryMaxMegabytes" (the size of the whole history, 1 to 1000000 megabytes of 1,000,000
// bytes, default 500). A missing or unusable number reads as its default, so only a value the
// user changed is written. The three keys are read and written here alone.

#include <string>

#include "app/platform/settings_file.h"
#include "history/history_store.h"

namespace vorlane::app {

struct HistorySettings {
    bool keepSentenceTexts = true;
    int maxDrafts = 200;
    int maxMegabytes = 500;

    bool operator==(const HistorySettings&) const = default;
};

inline constexpr int MostHistoryDrafts = 100'000;
inline constexpr int MostHistoryMegabytes = 1'000'000;

HistorySettings readHistorySettings(const SettingsLines& lines);
// Puts the lines of the keys whose values differ from the defaults in place of those `lines`
// has of the three keys.
void replaceHistorySettings(SettingsLines& lines, const HistorySettings& settings);

// The store's settings for them; `busyTimeoutMilliseconds` as the caller waits for another program.
history::StoreSettings storeSettingsOf(const HistorySettings& settings, int busyTimeoutMilliseconds);

} // namespace vorlane::app
