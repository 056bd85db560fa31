#pragma once
// vorlane-scan --picture: one document's picture, or several documents on one graph, drawn into
// the --output file; the picture's table is printed as tab-separated lines.
//
// The documents are analysed here; Qt draws the picture, in the drawing module that only this
// path loads (picture_module_loader.h): vorlane-scan itself does not link Qt, so that no other
// run loads its libraries. The module starts a QGuiApplication on the offscreen platform for the
// drawing and ends it after, so no display is needed.

#include <ostream>
#include <vector>

#include "analysis/folder_documents.h"
#include "scan_options.h"

namespace vorlane::cli {

// `inputs`: the FILE arguments with each folder replaced by its documents; `jobs` documents are
// analysed at a time on `processors` processors. Returns the exit code: 0 the picture is saved
// and every document read, 1 a document could not be read or the file could not be saved, 2 a
// picture of one document asked of several (sentences, lengths).
int scanPicture(const ScanOptions& options, const std::vector<FolderEntry>& inputs, unsigned jobs, unsigned processors,
    std::ostream& out, std::ostream& err);

} // namespace vorlane::cli
