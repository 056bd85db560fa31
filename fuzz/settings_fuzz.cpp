// libFuzzer harness for the settings file: any bytes in, as the file "Vorlane.ini".
//
// Checked: lines hold no CR, LF or NUL; written lines read back as the same lines, sorted;
// a key lookup finds the first line of that name and no other; integers read as a plain
// from_chars reading would; the settings read (every key of the table, the window placement
// and sizes among them) have their fallbacks and survive being written and read again;
// loadSettings on the file gives the same settings without writing it; a placement kept on the
// screens lies on them.

#include <QList>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/collation.h"
#include "app/platform/settings_file.h"
#include "app/platform/settings_keys.h"
#include "app/widgets/form_placement.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace vorlane::app;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// One folder for the whole run, removed at its end.
const vorlane::testing::ScratchFolder& workFolder()
{
    static const vorlane::testing::ScratchFolder folder;
    return folder;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

void checkLookup(const SettingsLines& lines, std::string_view key)
{
    const std::optional<std::size_t> index = findSettingsKey(lines, key);
    const auto named = [&](const std::string& line) {
        const std::size_t equals = line.find('=');
        return equals != std::string::npos && equalIgnoringCase(std::string_view(line).substr(0, equals), key);
    };
    const auto first = std::find_if(lines.begin(), lines.end(), named);
    if (first == lines.end()) {
        check(!index && settingsValue(lines, key).empty());
        return;
    }
    check(index && *index == static_cast<std::size_t>(first - lines.begin()));
    check(settingsValue(lines, key) == first->substr(key.size() + 1));
}

// Blanks, a sign, digits; the number read as from_chars reads it.
std::optional<int> plainInteger(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const std::string number = (negative ? "-" : "") + std::string(text);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

// The main window's stored placement, kept on the screens, lies on them.
void checkPlacement(const Settings& settings, std::uint8_t screenChoice)
{
    const StoredPlacement& stored = settings.form;
    const QRect frame(
        stored.left.value_or(100), stored.top.value_or(100), stored.width.value_or(478), stored.height.value_or(297));
    // One screen, two side by side, or two of different heights with one left of the origin.
    const QList<QList<QRect>> layouts = {
        {QRect(0, 0, 1920, 1050)},
        {QRect(0, 0, 1280, 1024), QRect(1280, 0, 1280, 1024)},
        {QRect(0, 0, 800, 600), QRect(-1024, -200, 1024, 768)},
    };
    const QList<QRect>& screens = layouts[screenChoice % layouts.size()];
    const QRect placed = keepOnScreen(frame, screens);
    QRegion desktop;
    for (const QRect& screen : screens)
        desktop += screen;
    check((QRegion(placed) - desktop).isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SettingsLines lines = parseSettingsLines(bytes);
    for (const std::string& line : lines)
        check(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);

    // Written and read again: the same lines, sorted.
    const SettingsLines reread = parseSettingsLines(formatSettingsLines(lines));
    check(std::is_sorted(reread.begin(), reread.end(),
        [](const std::string& a, const std::string& b) { return vorlane::collateLess(a, b); }));
    SettingsLines sortedLines = lines;
    SettingsLines sortedReread = reread;
    std::sort(sortedLines.begin(), sortedLines.end());
    std::sort(sortedReread.begin(), sortedReread.end());
    check(sortedLines == sortedReread);

    for (const SettingKey& key : settingKeys())
        checkLookup(lines, key.name);
    checkLookup(lines, "");
    for (const std::string& line : lines) {
        checkLookup(lines, std::string_view(line).substr(0, line.find('=')));
        const std::string_view value = std::string_view(line).substr(std::min(line.find('='), line.size()));
        check(parseSettingsInteger(value) == plainInteger(value));
        check(parseSettingsInteger(line) == plainInteger(line));
    }

    const std::string& appDir = workFolder().path();
    Settings settings;
    readOptions(lines, appDir, settings);
    check(!settings.openDir.empty() && !settings.printFont.face.empty() && settings.printFont.pointSize >= 1);
    // Every key written at exit reads back as it was.
    Settings again;
    readOptions(parseSettingsLines(formatSettingsLines(settingsLines(settings))), appDir, again);
    check(settings == again);

    if (size <= MaxSettingsFileBytes) {
        const std::string path = settingsFilePath(appDir);
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        Settings loaded;
        check(loadSettings(appDir, loaded).problem.empty());
        check(settings == loaded);
        std::ifstream in(path, std::ios::binary);
        check(std::string(std::istreambuf_iterator<char>(in), {}) == bytes);
    }

    checkPlacement(settings, size > 0 ? data[0] : 0);
    return 0;
}
