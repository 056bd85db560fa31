#pragma once
// What vorlane-scan analyses: its FILE arguments with each folder replaced by the documents
// in it, and the --csv line of one of them.

#include <ostream>
#include <string>
#include <vector>

#include "analysis/folder_documents.h"
#include "analysis/text_options.h"
#include "ordered_jobs.h"

namespace vorlane::cli {

// The arguments in order; a folder stands for its documents (see listFolderDocuments), with
// `recursive` those of its subfolders too. Any other argument is kept as it is, to be read as
// a document or reported missing.
std::vector<FolderEntry> expandScanArguments(const std::vector<std::string>& arguments, bool recursive);

// The --csv output of one input: its line written to `out`, and its error on standard error
// and whether it was read returned, its figures made with `options`. `standard` adds the fields
// of standardCsvColumns(), made on `standardThreads`.
JobOutput scanCsvLine(const FolderEntry& input, const TextOptions& options, std::ostream& out, bool standard = false,
    unsigned standardThreads = 1);

// The --csv header line, CR LF included; `standard` adds standardCsvColumns().
std::string scanCsvHeader(bool standard);

} // namespace vorlane::cli
