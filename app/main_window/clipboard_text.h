#pragma once
// The plain texts the main window puts on the clipboard.

#include <QString>
#include <QStringList>

namespace vorlane::app {

// The document's path, then the statistics lines and the readability lines as the two labels
// show them, each line ended by '\n' (the block vorlane-scan prints for a file, without its
// empty line). CR LF between the lines is taken as one line break. "" when there are no
// figures to copy.
QString figuresText(const QString& file, const QString& statistics, const QString& readability);

// The given word-list lines, each ended by '\n'; "" for none.
QString listLinesText(const QStringList& lines);

} // namespace vorlane::app
