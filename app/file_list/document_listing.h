#pragma once
// The one listing of a folder's documents, which the main window's file list and the folder
// overview both show: the folder's files (and links to files) whose names match one of the
// masks ("*.htm;*.html", without regard to letter case), hidden files left out, and never the
// program's own files (its working file and settings file), which may sit in the folder shown.

#include <QString>
#include <QStringList>
#include <vector>

#include "analysis/folder_documents.h"

namespace vorlane::app {

// The documents of `folder` by the masks, in the analysis's name order; an entry with its error
// where the folder cannot be read. `ownFiles`: paths of the program's own files.
std::vector<FolderEntry> listDocuments(const QString& folder, const QString& masks, const QStringList& ownFiles);

// The names of the documents of `folder`, without the folder, in no particular order; empty when
// the folder cannot be read.
QStringList documentNames(const QString& folder, const QString& masks, const QStringList& ownFiles);

} // namespace vorlane::app
