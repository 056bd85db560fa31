#pragma once
// The settings file "Vorlane.ini": one "name=value" line per entry, CR LF after every line,
// lines sorted case-insensitively, names looked up without regard to letter case (the first
// matching line wins). What the program keeps in it is one value, Settings, read at start and
// written at exit; its keys, their forms and what a new file holds are one table
// (settings_keys.cpp).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/standard/verdict.h"
#include "analysis/text_options.h"

namespace vorlane::app {

// The lines of a settings file, in file order.
using SettingsLines = std::vector<std::string>;

inline constexpr char SettingsFileName[] = "Vorlane.ini";
// A settings file is a few hundred bytes; reading stops here so that a huge or binary file
// placed there cannot stall the start.
inline constexpr std::size_t MaxSettingsFileBytes = 1 << 20;

// The remembered printer font.
struct PrintFontSettings {
    std::string face = "Arial"; // face name
    int pointSize = 10;         // points, at least 1
    bool bold = false;
    bool italic = false;

    bool operator==(const PrintFontSettings&) const = default;
};

// The main window's place and size, frame included, in screen pixels: each none where the file
// holds no usable value (kept within -1,000,000 to 1,000,000).
struct StoredPlacement {
    std::optional<int> height;
    std::optional<int> left;
    std::optional<int> top;
    std::optional<int> width;

    bool operator==(const StoredPlacement&) const = default;
};

// Another window's size without its frame, in pixels, 1 to 16384 each way.
struct StoredSize {
    int width = 0;
    int height = 0;

    bool operator==(const StoredSize&) const = default;
};

// What the history of drafts keeps (the History window's "Keeping" page): "KeepSentenceTexts"
// (True or False; anything else reads as True), "HistoryMaxDrafts" (the drafts kept of one
// document, 1 to 100000) and "HistoryMaxMegabytes" (the whole history, 1 to 1000000 megabytes of
// 1,000,000 bytes); a value the user did not change from its default is not written.
struct HistorySettings {
    bool keepSentenceTexts = true;
    int maxDrafts = 200;
    int maxMegabytes = 500;

    bool operator==(const HistorySettings&) const = default;
};

inline constexpr int MostHistoryDrafts = 100'000;
inline constexpr int MostHistoryMegabytes = 1'000'000;

// What the program keeps between runs: every key of the file, by its meaning.
struct Settings {
    bool LineBreaksAreSentences = true;
    std::string openDir; // full folder path ending in '/'
    PrintFontSettings printFont;
    ParagraphRule paragraphRule = ParagraphRule::Automatic; // the standard model's paragraphs
    std::string language = std::string(AutomaticLanguage);  // TextOptions::language
    std::optional<GradeRange> targetGrade;                  // the grade the user aims at
    StoredPlacement form;                                   // the main window
    std::optional<StoredSize> sentenceView;
    std::optional<StoredSize> repetitionView;
    std::optional<StoredSize> folderOverview;
    std::optional<StoredSize> marksView;
    std::string hiddenMarkKinds; // the marked-text window's hidden kinds: their keys, comma-separated
    HistorySettings history;

    bool operator==(const Settings&) const = default;
};

// Lines of `bytes`: a line ends at CR LF, CR or LF, a break at the very end starts no new line,
// the first NUL byte ends the text.
SettingsLines parseSettingsLines(std::string_view bytes);

// The lines sorted with the program's case-insensitive collation, each followed by CR LF.
std::string formatSettingsLines(SettingsLines lines);

// Index of the first line whose name (the text before its first '=') equals `key` without
// regard to letter case; none for a key no line has. Lines without '=' never match.
std::optional<std::size_t> findSettingsKey(const SettingsLines& lines, std::string_view key);

// The value of the first line named `key` (all the text after the name and '=', untrimmed);
// "" when no line has that name.
std::string settingsValue(const SettingsLines& lines, std::string_view key);

// Puts the line `key`=`value` in place of every line named `key`.
void setSettingsValue(SettingsLines& lines, std::string_view key, const std::string& value);

// A signed decimal 32-bit integer with optional leading blanks and sign; none for anything else.
std::optional<int> parseSettingsInteger(std::string_view text);

// The lines of the file at `path`; none when it is missing, not a regular file or unreadable.
// Reads at most MaxSettingsFileBytes. When `problem` is given and a regular file is there but
// cannot be read, it receives "Cannot read file <path>: <reason>".
SettingsLines readSettingsFile(const std::string& path, std::string* problem = nullptr);

// Replaces the file at `path` with `lines`, sorted, through a temporary file in the same folder
// that takes the file's place only once all of it is written and on the disk, so the file is
// never left half-written or empty; it is readable by the user alone (0600). Throws FileError,
// leaving the file as it was (or missing, as it was).
void writeSettingsFile(const std::string& path, const SettingsLines& lines);

// True when `path` names a regular file.
bool settingsFileExists(const std::string& path);

// appDir + "Vorlane.ini"; appDir ends in '/'.
std::string settingsFilePath(const std::string& appDir);

// The lines of a newly created file: the six option lines of `settings` (IsLBSentence,
// OpenDir, PrintBold, PrintFont, PrintItalic, PrintSize), in key order.
SettingsLines optionLines(const Settings& settings);

// Every line of `settings`, as the file is written at exit: the keys that have a value.
SettingsLines settingsLines(const Settings& settings);

// Fills every value of `settings` from `lines`, with the fallbacks for empty, missing or
// unusable values (appDir for OpenDir).
void readOptions(const SettingsLines& lines, const std::string& appDir, Settings& settings);

// What loadSettings found besides the options.
struct SettingsLoad {
    // Why the file could not be written (when it was missing) or read; "" when all went well.
    std::string problem;
    // False for a file that is there but could not be read: it holds options of the user's that
    // this run never saw, so it must not be replaced at exit.
    bool saveAtExit = true;
};

// Start-up: OpenDir := appDir; creates the file with the default options when it is missing;
// then fills `settings` from the file. When the file cannot be written, or is there but cannot
// be read, the defaults are used and the result says why.
SettingsLoad loadSettings(const std::string& appDir, Settings& settings);
// The same with the settings file in `settingsDir` and `defaultOpenDir` in place of appDir as the
// folder listed while the file names none (an installed copy lists the home folder).
SettingsLoad loadSettings(const std::string& settingsDir, const std::string& defaultOpenDir, Settings& settings);

} // namespace vorlane::app
