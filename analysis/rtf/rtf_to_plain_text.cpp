#include "rtf_to_plain_text.h"

#include "analysis/file_io.h"
#include "analysis/line_splitting.h"
#include "rtf_reader.h"

namespace vorlane {

std::string rtfToPlainText(const std::string& path, const StopFlag* stop)
{
    std::string bytes = readWholeFile(path, stop);
    if (isRichText(bytes))
        return readRtfText(bytes, stop);
    // Not rich text: the file is taken as plain text, its bytes as they are. Like every plain
    // text here, it ends at its first NUL byte.
    bytes.resize(cutAtNul(bytes).size());
    return bytes;
}

} // namespace vorlane
