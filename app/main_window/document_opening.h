#pragma once
// Opening a document that comes from outside the window: a FILE on the command line, one handed
// over by a later start, one dropped on the window. The checks and choices here need no window;
// MainWindow::openDocument() carries them out on its controls.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace vorlane::app {

// Why `path` cannot be opened, as a message that names it; "" when it can. A path that is missing,
// a folder, a hidden file (the file list does not show those), something other than a regular
// file, or not one of the document kinds is refused. Whether it can be read is left to the
// analysis, which reports that in its own words.
QString documentOpeningError(const QString& path);

// The entry of the file-type drop-down to show `fileName` under: `current` when its mask lists the
// name, else the first entry that does; -1 when none does. `masks` are the entries' masks, each
// a ';'-separated list like "*.htm;*.html", matched without regard to letter case.
int filterEntryFor(const QStringList& masks, int current, const QString& fileName);

// An entry of the file-type drop-down as a file dialog's name filter: its shown text without
// the list in brackets, then its mask's patterns in brackets, separated by blanks, as the dialog
// reads them ("Rich Text Format (*.rtf)"; "HTML Documents (*.htm *.html)").
QString fileDialogNameFilter(const QString& shownText, const QString& mask);

// The first local file among dropped `urls`, or "" when there is none.
QString firstDroppedFile(const QList<QUrl>& urls);

} // namespace vorlane::app
