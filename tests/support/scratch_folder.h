/*
 * Creates a uniquely named folder on construction and deletes it with all its contents on
 * destruction. The helpers append a name directly to the stored path, which works because that
 * path ends in a slash.
 */
#pragma once
// A fresh temporary folder per test, removed afterwards, with helpers to write and read files.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorlane::testing {

class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorlane-test-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so pattern holds the real folder name
        // afterwards.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern + "/";
    }
    ~ScratchFolder()
    {
        // A test may have taken away the folder's permissions, which would block its removal, so
        // the owner's are restored first. Errors go into a code because a destructor must not
        // throw.
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Folder path, ending in '/'.
    const std::string& path() const { return m_path; }

    std::string write(const std::string& name, std::string_view bytes) const
    {
        const std::string file = m_path + name;
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    // A file that cannot be opened reads as an empty string; exists() tells a missing file from an
    // empty one.
    std::string read(const std::string& name) const
    {
        std::ifstream in(m_path + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(m_path + name); }

private:
    std::string m_path;
};

} // namespace vorlane::testing
