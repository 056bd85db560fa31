/*
 * Joins lines into plain clipboard text in which each line, the last included, ends in a line
 * feed.
 */
#include "clipboard_text.h"

namespace vorlane::app {

namespace {

QString withLineFeeds(QString lines)
{
    return lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

QString figuresText(const QString& file, const QString& statistics, const QString& readability)
{
    // Empty statistics mean no figures, so the path is not copied alone.
    if (statistics.isEmpty())
        return {};
    return file + QLatin1Char('\n') + withLineFeeds(statistics) + QLatin1Char('\n') + withLineFeeds(readability)
        + QLatin1Char('\n');
}

QString listLinesText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

} // namespace vorlane::app
