#include "working_folder.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <stdlib.h>

namespace vorlane {

WorkingFolder::WorkingFolder()
{
    std::error_code noTemp;
    std::string base = std::filesystem::temp_directory_path(noTemp).string();
    if (noTemp || base.empty())
        base = "/tmp";
    std::string pattern = base + "/vorlane-XXXXXX";
    // mkdtemp makes the folder with mode 0700 under a name no other process can have taken.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder in " + base);
    m_path = pattern;
}

WorkingFolder::~WorkingFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace vorlane
