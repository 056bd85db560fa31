#pragma once
// The store's settings for what the user set the history to keep (HistorySettings, kept in
// "Vorlane.ini" through the settings' key table).

#include "app/platform/settings_file.h"
#include "history/history_store.h"

namespace vorlane::app {

// `busyTimeoutMilliseconds`: how long the caller waits for another program's write.
history::StoreSettings storeSettingsOf(const HistorySettings& settings, int busyTimeoutMilliseconds);

} // namespace vorlane::app
