// vorlane-scan --picture in a build without Qt (the fuzzing build): the option is known, the
// picture cannot be drawn.

#include "scan_picture.h"

namespace vorlane::cli {

int scanPicture(
    const ScanOptions&, const std::vector<FolderEntry>&, unsigned, unsigned, std::ostream&, std::ostream& err)
{
    err << "vorlane-scan: --picture needs a build with Qt\n";
    return 2;
}

} // namespace vorlane::cli
