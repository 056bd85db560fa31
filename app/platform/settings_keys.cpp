#include "settings_keys.h"

#include <algorithm>

#include "analysis/document_language.h"

namespace vorlane::app {

namespace {

// Stored values beyond this are absurd; bounding them keeps a window's arithmetic in range.
constexpr int PlacementLimit = 1'000'000;
// A window side larger than any screen is not a size the user left a window at.
constexpr int MaximumSide = 16384;

std::string flagText(bool value)
{
    return value ? "True" : "False";
}

// A value that holds a line break or NUL would break the one-line-per-entry format (and could
// forge other entries); it is written empty, which reads back as the key's fallback.
std::string storableText(const std::string& value)
{
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos ? value : std::string();
}

std::optional<int> placementValue(std::string_view value)
{
    const std::optional<int> number = parseSettingsInteger(value);
    if (!number)
        return std::nullopt;
    return std::clamp(*number, -PlacementLimit, PlacementLimit);
}

std::optional<std::string> integerText(std::optional<int> value)
{
    return value ? std::optional<std::string>(std::to_string(*value)) : std::nullopt;
}

std::optional<int> sideValue(std::string_view value)
{
    const std::optional<int> side = parseSettingsInteger(value);
    return side && *side >= 1 && *side <= MaximumSide ? side : std::nullopt;
}

// A window's size is two keys; it is kept only when both are usable, so each key's reading
// sets its side and the pair is checked once both are read (readOptions reads the keys of a
// pair one after the other, width and height in either order).
template <std::optional<StoredSize> Settings::*Window, int StoredSize::*Side>
void readSide(std::string_view value, Settings& settings)
{
    std::optional<StoredSize>& size = settings.*Window;
    const std::optional<int> side = sideValue(value);
    if (!side) {
        size.reset();
        return;
    }
    // The first key of the pair read makes the size; a missing second key unsets it again.
    if (!size)
        size = StoredSize{-1, -1};
    (*size).*Side = *side;
}

template <std::optional<StoredSize> Settings::*Window, int StoredSize::*Side>
std::optional<std::string> writeSide(const Settings& settings)
{
    const std::optional<StoredSize>& size = settings.*Window;
    return size ? std::optional<std::string>(std::to_string((*size).*Side)) : std::nullopt;
}

// A bound of the history: a number from 1 to `Most`, else the default; written only when the
// user changed it.
template <int HistorySettings::*Bound, int Most>
void readBound(std::string_view value, Settings& settings)
{
    const std::optional<int> number = parseSettingsInteger(value);
    settings.history.*Bound = number && *number >= 1 && *number <= Most ? *number : HistorySettings{}.*Bound;
}

template <int HistorySettings::*Bound>
std::optional<std::string> writeBound(const Settings& settings)
{
    if (settings.history.*Bound == HistorySettings{}.*Bound)
        return std::nullopt;
    return std::to_string(settings.history.*Bound);
}

template <std::optional<int> StoredPlacement::*Value>
void readPlacement(std::string_view value, Settings& settings)
{
    settings.form.*Value = placementValue(value);
}

template <std::optional<int> StoredPlacement::*Value>
std::optional<std::string> writePlacement(const Settings& settings)
{
    return integerText(settings.form.*Value);
}

constexpr SettingKey Keys[] = {
    {"FolderOverviewHeight", SettingForm::Integer, false, readSide<&Settings::folderOverview, &StoredSize::height>,
        writeSide<&Settings::folderOverview, &StoredSize::height>},
    {"FolderOverviewWidth", SettingForm::Integer, false, readSide<&Settings::folderOverview, &StoredSize::width>,
        writeSide<&Settings::folderOverview, &StoredSize::width>},
    {"FormHeight", SettingForm::Integer, false, readPlacement<&StoredPlacement::height>,
        writePlacement<&StoredPlacement::height>},
    {"FormLeft", SettingForm::Integer, false, readPlacement<&StoredPlacement::left>,
        writePlacement<&StoredPlacement::left>},
    {"FormTop", SettingForm::Integer, false, readPlacement<&StoredPlacement::top>,
        writePlacement<&StoredPlacement::top>},
    {"FormWidth", SettingForm::Integer, false, readPlacement<&StoredPlacement::width>,
        writePlacement<&StoredPlacement::width>},
    {"HistoryMaxDrafts", SettingForm::Integer, false, readBound<&HistorySettings::maxDrafts, MostHistoryDrafts>,
        writeBound<&HistorySettings::maxDrafts>},
    {"HistoryMaxMegabytes", SettingForm::Integer, false,
        readBound<&HistorySettings::maxMegabytes, MostHistoryMegabytes>, writeBound<&HistorySettings::maxMegabytes>},
    {"IsLBSentence", SettingForm::Flag, true,
        [](std::string_view value, Settings& settings) { settings.LineBreaksAreSentences = value == "True"; },
        [](const Settings& settings) -> std::optional<std::string> {
            return flagText(settings.LineBreaksAreSentences);
        }},
    // On unless the file says "False": the texts are what makes two drafts comparable. Written
    // only when off.
    {"KeepSentenceTexts", SettingForm::Flag, false,
        [](std::string_view value, Settings& settings) { settings.history.keepSentenceTexts = value != "False"; },
        [](const Settings& settings) -> std::optional<std::string> {
            if (settings.history.keepSentenceTexts)
                return std::nullopt;
            return flagText(false);
        }},
    // Written when the user chose a language; without the key (or with one Vorlane does not
    // list) the language is detected in each text.
    {"Language", SettingForm::Choice, false,
        [](std::string_view value, Settings& settings) {
            settings.language = isLanguageSetting(value) ? std::string(value) : std::string(AutomaticLanguage);
        },
        [](const Settings& settings) -> std::optional<std::string> {
            if (settings.language == AutomaticLanguage)
                return std::nullopt;
            return settings.language;
        }},
    {"MarksViewHeight", SettingForm::Integer, false, readSide<&Settings::marksView, &StoredSize::height>,
        writeSide<&Settings::marksView, &StoredSize::height>},
    {"MarksViewHidden", SettingForm::Text, false,
        [](std::string_view value, Settings& settings) { settings.hiddenMarkKinds = value; },
        [](const Settings& settings) -> std::optional<std::string> {
            if (settings.hiddenMarkKinds.empty())
                return std::nullopt;
            return storableText(settings.hiddenMarkKinds);
        }},
    {"MarksViewWidth", SettingForm::Integer, false, readSide<&Settings::marksView, &StoredSize::width>,
        writeSide<&Settings::marksView, &StoredSize::width>},
    {"OpenDir", SettingForm::Text, true,
        [](std::string_view value, Settings& settings) {
            if (!value.empty())
                settings.openDir = value;
        },
        [](const Settings& settings) -> std::optional<std::string> { return storableText(settings.openDir); }},
    // Written when the user chose a rule; without the key the rule is left to the text's shape,
    // as with "auto".
    {"ParagraphRule", SettingForm::Choice, false,
        [](std::string_view value, Settings& settings) {
            settings.paragraphRule = paragraphRuleNamed(value).value_or(ParagraphRule::Automatic);
        },
        [](const Settings& settings) -> std::optional<std::string> {
            if (settings.paragraphRule == ParagraphRule::Automatic)
                return std::nullopt;
            return std::string(paragraphRuleName(settings.paragraphRule));
        }},
    {"PrintBold", SettingForm::Flag, true,
        [](std::string_view value, Settings& settings) { settings.printFont.bold = value == "True"; },
        [](const Settings& settings) -> std::optional<std::string> { return flagText(settings.printFont.bold); }},
    {"PrintFont", SettingForm::Text, true,
        [](std::string_view value, Settings& settings) {
            if (!value.empty())
                settings.printFont.face = value;
        },
        [](const Settings& settings) -> std::optional<std::string> { return storableText(settings.printFont.face); }},
    {"PrintItalic", SettingForm::Flag, true,
        [](std::string_view value, Settings& settings) { settings.printFont.italic = value == "True"; },
        [](const Settings& settings) -> std::optional<std::string> { return flagText(settings.printFont.italic); }},
    {"PrintSize", SettingForm::Integer, true,
        [](std::string_view value, Settings& settings) {
            if (const std::optional<int> points = parseSettingsInteger(value); points && *points >= 1)
                settings.printFont.pointSize = *points;
        },
        [](const Settings& settings) -> std::optional<std::string> {
            return std::to_string(settings.printFont.pointSize);
        }},
    {"RepetitionViewHeight", SettingForm::Integer, false, readSide<&Settings::repetitionView, &StoredSize::height>,
        writeSide<&Settings::repetitionView, &StoredSize::height>},
    {"RepetitionViewWidth", SettingForm::Integer, false, readSide<&Settings::repetitionView, &StoredSize::width>,
        writeSide<&Settings::repetitionView, &StoredSize::width>},
    {"SentenceViewHeight", SettingForm::Integer, false, readSide<&Settings::sentenceView, &StoredSize::height>,
        writeSide<&Settings::sentenceView, &StoredSize::height>},
    {"SentenceViewWidth", SettingForm::Integer, false, readSide<&Settings::sentenceView, &StoredSize::width>,
        writeSide<&Settings::sentenceView, &StoredSize::width>},
    {"TargetGrade", SettingForm::GradeRange, false,
        [](std::string_view value, Settings& settings) { settings.targetGrade = gradeRangeNamed(value); },
        [](const Settings& settings) -> std::optional<std::string> {
            if (!settings.targetGrade)
                return std::nullopt;
            return gradeRangeName(*settings.targetGrade);
        }},
};

// A size whose other side was missing or unusable.
void dropHalfSizes(Settings& settings)
{
    for (std::optional<StoredSize>* size :
        {&settings.sentenceView, &settings.repetitionView, &settings.folderOverview, &settings.marksView}) {
        if (*size && ((*size)->width < 1 || (*size)->height < 1))
            size->reset();
    }
}

} // namespace

std::span<const SettingKey> settingKeys()
{
    return Keys;
}

void readOptions(const SettingsLines& lines, const std::string& appDir, Settings& settings)
{
    settings = Settings{};
    settings.openDir = appDir;
    for (const SettingKey& key : Keys)
        key.read(settingsValue(lines, key.name), settings);
    dropHalfSizes(settings);
}

SettingsLines optionLines(const Settings& settings)
{
    SettingsLines lines;
    for (const SettingKey& key : Keys) {
        if (key.inNewFile)
            lines.push_back(std::string(key.name) + '=' + key.write(settings).value_or(std::string()));
    }
    return lines;
}

SettingsLines settingsLines(const Settings& settings)
{
    SettingsLines lines;
    for (const SettingKey& key : Keys) {
        if (const std::optional<std::string> value = key.write(settings))
            lines.push_back(std::string(key.name) + '=' + *value);
    }
    return lines;
}

} // namespace vorlane::app
