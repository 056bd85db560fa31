#include "history_settings.h"

#include <optional>

namespace vorlane::app {

namespace {

constexpr char KeepTextsKey[] = "KeepSentenceTexts";
constexpr char MaxDraftsKey[] = "HistoryMaxDrafts";
constexpr char MaxMegabytesKey[] = "HistoryMaxMegabytes";

int boundedNumber(const SettingsLines& lines, const char* key, int most, int fallback)
{
    const std::optional<int> number = parseSettingsInteger(settingsValue(lines, key));
    return number && *number >= 1 && *number <= most ? *number : fallback;
}

} // namespace

HistorySettings readHistorySettings(const SettingsLines& lines)
{
    const HistorySettings defaults;
    HistorySettings settings;
    // On unless the file says "False": the texts are what makes two drafts comparable.
    settings.keepSentenceTexts = settingsValue(lines, KeepTextsKey) != "False";
    settings.maxDrafts = boundedNumber(lines, MaxDraftsKey, MostHistoryDrafts, defaults.maxDrafts);
    settings.maxMegabytes = boundedNumber(lines, MaxMegabytesKey, MostHistoryMegabytes, defaults.maxMegabytes);
    return settings;
}

void replaceHistorySettings(SettingsLines& lines, const HistorySettings& settings)
{
    const HistorySettings defaults;
    const auto put = [&lines](const char* key, bool differs, const std::string& value) {
        setSettingsValue(lines, key, value);
        // A missing key reads as its default: the file holds only what the user changed.
        if (!differs)
            lines.pop_back();
    };
    put(KeepTextsKey, settings.keepSentenceTexts != defaults.keepSentenceTexts,
        settings.keepSentenceTexts ? "True" : "False");
    put(MaxDraftsKey, settings.maxDrafts != defaults.maxDrafts, std::to_string(settings.maxDrafts));
    put(MaxMegabytesKey, settings.maxMegabytes != defaults.maxMegabytes, std::to_string(settings.maxMegabytes));
}

history::StoreSettings storeSettingsOf(const HistorySettings& settings, int busyTimeoutMilliseconds)
{
    history::StoreSettings store;
    store.keepSentenceTexts = settings.keepSentenceTexts;
    store.bounds.maxDraftsPerDocument = static_cast<std::size_t>(settings.maxDrafts);
    store.bounds.maxStoreBytes = static_cast<std::uint64_t>(settings.maxMegabytes) * 1'000'000U;
    store.busyTimeoutMilliseconds = busyTimeoutMilliseconds;
    return store;
}

} // namespace vorlane::app
