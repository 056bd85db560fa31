/*
 * Reads a file's text up to a byte limit for display, and loads or sets a window size held as two
 * integers in settings lines. Loading checks the two sides separately and gives a size when both
 * pass; setting changes the lines in memory and leaves writing them to the caller.
 */
#include "view_files.h"

#include <algorithm>
#include <optional>

#include "analysis/file_io.h"

namespace vorlane::app {

namespace {

constexpr int MaximumSide = 16384;

std::optional<int> storedSide(const SettingsLines& lines, const char* key)
{
    const std::optional<int> side = parseSettingsInteger(settingsValue(lines, key));
    if (side && *side >= 1 && *side <= MaximumSide)
        return side;
    return std::nullopt;
}

} // namespace

std::string readWorkingText(const std::string& path, std::size_t limit)
{
    FileReader reader(path);
    constexpr std::size_t Piece = std::size_t{1} << 20;
    std::string text;
    std::size_t got = 0;
    // Asks for at most one byte past the limit: with limit 10, byte 11 ends the loop and is cut
    // off below. A read of 0 bytes ends it earlier.
    while (got <= limit) {
        text.resize(got + std::min(Piece, limit + 1 - got));
        const std::size_t read = reader.read(text.data() + got, text.size() - got);
        if (read == 0)
            break;
        got += read;
    }
    text.resize(std::min(got, limit));
    // One pair is removed, after the cut, so a pair that ends exactly at the limit goes too.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        text.resize(text.size() - 2);
    return text;
}

QSize loadStoredSize(const std::string& settingsPath, const char* widthKey, const char* heightKey)
{
    const SettingsLines lines = readSettingsFile(settingsPath);
    const std::optional<int> width = storedSide(lines, widthKey);
    const std::optional<int> height = storedSide(lines, heightKey);
    return width && height ? QSize(*width, *height) : QSize();
}

void replaceStoredSize(SettingsLines& lines, const char* widthKey, const char* heightKey, const QSize& size)
{
    setSettingsValue(lines, widthKey, std::to_string(size.width()));
    setSettingsValue(lines, heightKey, std::to_string(size.height()));
}

} // namespace vorlane::app
