#pragma once
// A small tmpfs mounted over a folder for the length of a test, to see what the program does
// on a full disk: mounting needs root, as CI and the test machines have; elsewhere mounted()
// is false and the test says it is skipped. The mount is taken away again, also when the test
// fails.

#include <cstdio>
#include <string>
#include <utility>

#include <sys/mount.h>

namespace vorlane::testing {

class SmallTmpfs {
public:
    // `options` as mount(8) takes them: "size=64k", "size=1m,nr_inodes=1"...
    SmallTmpfs(std::string folder, const std::string& options) : m_folder(std::move(folder))
    {
        m_mounted
            = ::mount("tmpfs", m_folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, (options + ",mode=0700").c_str()) == 0;
    }
    ~SmallTmpfs()
    {
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return m_mounted; }

private:
    std::string m_folder;
    bool m_mounted = false;
};

// Fills the file system of `folder` to its last byte with a file named "filler".
inline void fillUp(const std::string& folder)
{
    const std::string path = folder + (folder.ends_with('/') ? "" : "/") + "filler";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return;
    static const char block[4096] = {};
    while (std::fwrite(block, 1, sizeof block, file) == sizeof block && std::fflush(file) == 0) {}
    std::fclose(file);
}

} // namespace vorlane::testing
