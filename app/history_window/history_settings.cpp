/*
 * Translates the user's history limits into the store's settings.
 */
#include "history_settings.h"

namespace vorlane::app {

history::StoreSettings storeSettingsOf(const HistorySettings& settings, int busyTimeoutMilliseconds)
{
    history::StoreSettings store;
    store.keepSentenceTexts = settings.keepSentenceTexts;
    store.bounds.maxDraftsPerDocument = static_cast<std::size_t>(settings.maxDrafts);
    // Widened before multiplying: 5000 megabytes give 5,000,000,000 bytes, more than 32 bits hold.
    store.bounds.maxStoreBytes = static_cast<std::uint64_t>(settings.maxMegabytes) * 1'000'000U;
    store.busyTimeoutMilliseconds = busyTimeoutMilliseconds;
    return store;
}

} // namespace vorlane::app
