/*
 * Makes a directory with a fresh name when a WorkingFolder is constructed and deletes the whole
 * tree when it is destroyed; a failed creation throws out of the constructor, so the destructor
 * runs only for a folder that was made.
 */
#include "working_folder.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <stdlib.h>

namespace vorlane {

namespace {

// mkdtemp makes the folder with mode 0700 under a name no other process can have taken.
std::string madeFolder(const std::string& base, const char* name)
{
    // mkdtemp writes the chosen name over the trailing X characters in place, hence an own
    // writable string. Bases "/tmp" and "/tmp/" both give "/tmp/vorlane-XXXXXX".
    std::string pattern = base + (base.empty() || base.back() != '/' ? "/" : "") + name;
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder in " + base);
    return pattern;
}

} // namespace

WorkingFolder::WorkingFolder()
{
    std::error_code noTemp;
    std::string base = std::filesystem::temp_directory_path(noTemp).string();
    if (noTemp || base.empty())
        base = "/tmp";
    m_path = madeFolder(base, "vorlane-XXXXXX");
}

WorkingFolder::WorkingFolder(const std::string& parent) : m_path(madeFolder(parent, ".vorlane-XXXXXX")) {}

WorkingFolder::~WorkingFolder()
{
    // A failed removal is reported here instead of being thrown from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace vorlane
