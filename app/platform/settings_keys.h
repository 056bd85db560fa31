#pragma once
// The keys of "Vorlane.ini": one row per key, with the form its value is written in, whether a
// newly created file holds it, and how it is read into Settings and written from it. Reading
// the options (readOptions) and writing them (optionLines, settingsLines) go through this table
// alone, so a new setting is one row here and its field in Settings.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "settings_file.h"

namespace vorlane::app {

enum class SettingForm {
    Flag,       // "True" or "False"; only "True", in that letter case, reads as true
    Text,       // any text on one line; a value holding a line break is written empty
    Integer,    // a decimal integer, "-" for negative, within the key's range
    Choice,     // one of a few words ("auto", "lines", "blank-lines")
    GradeRange, // "A-B": two whole grades, A not above B
};

struct SettingKey {
    std::string_view name; // "IsLBSentence"
    SettingForm form;
    bool inNewFile; // a newly created file holds it, with the default Settings' value
    // Sets the key's field of `settings` from the file's value ("" for a missing key), or to
    // its fallback where the value is empty, missing or not of the key's form.
    void (*read)(std::string_view value, Settings& settings);
    // The value to write; none leaves the key out of the file (a setting that is unset).
    std::optional<std::string> (*write)(const Settings& settings);
};

// Every key, in the file's (sorted) order.
std::span<const SettingKey> settingKeys();

} // namespace vorlane::app
