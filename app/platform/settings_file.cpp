#include "settings_file.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

#include "analysis/char_classes.h"
#include "analysis/collation.h"
#include "analysis/file_error.h"
#include "analysis/file_io.h"
#include "analysis/line_splitting.h"

namespace vorlane::app {

SettingsLines parseSettingsLines(std::string_view bytes)
{
    SettingsLines lines;
    forEachLine(bytes, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string formatSettingsLines(SettingsLines lines)
{
    std::stable_sort(
        lines.begin(), lines.end(), [](const std::string& a, const std::string& b) { return collateLess(a, b); });
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<std::size_t> findSettingsKey(const SettingsLines& lines, std::string_view key)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Only the first '=' separates name and value, so "OpenDir=/a=b/" has the name "OpenDir"
        // and the value "/a=b/".
        const std::size_t equals = lines[i].find('=');
        if (equals != std::string::npos && equalIgnoringAsciiCase(std::string_view(lines[i]).substr(0, equals), key))
            return i;
    }
    return std::nullopt;
}

void setSettingsValue(SettingsLines& lines, std::string_view key, const std::string& value)
{
    // Every duplicate goes, not just the first, or an old line could win a later lookup. The
    // search starts again after each erase because the indexes behind the erased line have
    // shifted.
    while (const std::optional<std::size_t> line = findSettingsKey(lines, key))
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*line));
    // The new line goes to the end; formatSettingsLines() puts it in its sorted place when the
    // file is written.
    lines.push_back(std::string(key) + '=' + value);
}

std::string settingsValue(const SettingsLines& lines, std::string_view key)
{
    const std::optional<std::size_t> index = findSettingsKey(lines, key);
    // The matched name is as long as the key, so the value starts one past it: for "PrintSize=12"
    // that is position 10. An empty value and a missing key both give "".
    return index ? lines[*index].substr(key.size() + 1) : std::string();
}

std::optional<int> parseSettingsInteger(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // The sign is kept apart from the digits, so the magnitude is parsed unsigned and its range is
    // checked afterwards.
    const std::string_view digits = text.substr(pos);
    // Digits only after the sign: from_chars alone would also take a second sign.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9')
        return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // Text left over after the digits, as in "10pt", and a number too large for 64 bits both make
    // the whole value unusable.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    constexpr std::uint64_t Largest = std::numeric_limits<int>::max();
    // The negative side reaches one further: -2147483648 is accepted, 2147483648 is not.
    if (magnitude > Largest + (negative ? 1 : 0))
        return std::nullopt;
    // Negated in 64 bits, because the magnitude 2147483648 does not fit an int before its sign is
    // applied.
    return negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude)) : static_cast<int>(magnitude);
}

bool settingsFileExists(const std::string& path)
{
    return isExistingFile(path);
}

SettingsLines readSettingsFile(const std::string& path, std::string* problem)
{
    // Only a regular file is opened: a pipe or device by that name would block or never end.
    if (!settingsFileExists(path))
        return {};
    QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    // Shared by the two failure exits: it reports the reason if the caller asked for one and
    // returns no lines, so a partly read file is not taken for a whole one.
    const auto unreadable = [&] {
        if (problem != nullptr)
            *problem = "Cannot read file " + path + ": " + file.errorString().toStdString();
        return SettingsLines();
    };
    if (!file.open(QIODevice::ReadOnly))
        return unreadable();
    // Room for the file as it is now (a few hundred bytes), never more than the limit.
    const QByteArray bytes = file.read(std::min<qint64>(file.size(), MaxSettingsFileBytes));
    // A failed read may still have delivered some bytes; they are dropped here.
    if (file.error() != QFileDevice::NoError)
        return unreadable();
    return parseSettingsLines(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void writeSettingsFile(const std::string& path, const SettingsLines& lines)
{
    const std::string bytes = formatSettingsLines(lines);
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!file.open(QIODevice::WriteOnly))
        throw cannotWriteFile(path, file.errorString().toStdString());
    const auto fail = [&](const std::string& reason) {
        file.cancelWriting();
        return cannotWriteFile(path, reason);
    };
    // Private whatever the umask (it names the user's folders); QSaveFile gives a new file the
    // umask's mode and keeps an old file's.
    ::fchmod(file.handle(), 0600);
    // QSaveFile buffers what is written and, when flushing that fails (a full disk), still puts
    // the file in place at commit(): the flush and the sync are checked here first.
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())
        || !file.flush())
        throw fail(file.errorString().toStdString());
    if (::fsync(file.handle()) != 0)
        throw fail(systemErrorText(errno));
    if (!file.commit())
        throw cannotWriteFile(path, file.errorString().toStdString());
}

std::string settingsFilePath(const std::string& appDir)
{
    return appDir + SettingsFileName;
}

SettingsLoad loadSettings(const std::string& appDir, Settings& settings)
{
    return loadSettings(appDir, appDir, settings);
}

SettingsLoad loadSettings(const std::string& settingsDir, const std::string& defaultOpenDir, Settings& settings)
{
    settings.openDir = defaultOpenDir;
    const std::string path = settingsFilePath(settingsDir);
    SettingsLoad result;
    SettingsLines lines;
    if (settingsFileExists(path)) {
        lines = readSettingsFile(path, &result.problem);
        // A reported problem means the user's file exists but was not read, so it must be left
        // alone at exit. A file that could not be created keeps saveAtExit true, and saving is
        // tried again then.
        result.saveAtExit = result.problem.empty();
    } else {
        Settings defaults;
        // The caller's choice for line breaks goes into the new file; the printer font takes the
        // defaults of its struct.
        defaults.LineBreaksAreSentences = settings.LineBreaksAreSentences;
        defaults.openDir = defaultOpenDir;
        // The same lines are written and then parsed below, so a first run gets its options by the
        // same path as later runs, even if the write fails.
        lines = optionLines(defaults);
        try {
            writeSettingsFile(path, lines);
        } catch (const FileError& error) {
            // The run goes on with the defaults, as if the file had been written.
            result.problem = error.what();
        }
    }
    readOptions(lines, defaultOpenDir, settings);
    return result;
}

} // namespace vorlane::app
