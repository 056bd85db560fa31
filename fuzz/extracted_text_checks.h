#pragma once
// What every reader of an office document, e-book or Markdown file promises about the text it
// returns, checked by their fuzz harnesses; a broken promise aborts.

#include <cstddef>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "analysis/display_text.h"
#include "analysis/extraction/document_format_error.h"
#include "analysis/file_error.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::fuzz {

inline void check(bool promise)
{
    if (!promise)
        std::abort();
}

// No NUL; CR and LF only as CR LF pairs, none at the end; valid UTF-8 when `utf8`.
inline void checkExtractedText(std::string_view text, bool utf8)
{
    check(text.find('\0') == std::string_view::npos);
    for (std::size_t pos = text.find_first_of("\r\n"); pos != std::string_view::npos;
         pos = text.find_first_of("\r\n", pos + 2))
        check(text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n');
    check(!text.ends_with("\r\n"));
    for (std::size_t pos = 0; utf8 && pos < text.size();) {
        const std::size_t length = validUtf8Length(text, pos);
        check(length > 0);
        pos += length;
    }
}

// Runs `read`, which may refuse its input with DocumentFormatError or FileError (whose message
// must then say what it is about), and checks the text it returns.
template <typename Read>
void checkReader(Read&& read, bool utf8)
{
    try {
        checkExtractedText(read(), utf8);
    } catch (const extraction::DocumentFormatError& error) {
        check(std::string_view(error.what()).size() > 0);
    } catch (const FileError& error) {
        check(std::string_view(error.what()).starts_with("Cannot read file "));
    }
}

// Writes `bytes` to a file of this name in a folder kept for the whole run, for the readers
// that take a path.
inline std::string writeInput(const std::string& name, std::string_view bytes)
{
    static const testing::ScratchFolder folder;
    return folder.write(name, bytes);
}

} // namespace vorlane::fuzz
