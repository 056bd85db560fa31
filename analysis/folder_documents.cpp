#include "folder_documents.h"

#include <algorithm>
#include <cerrno>
#include <set>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "collation.h"
#include "document_kinds.h"
#include "file_error.h"

namespace vorlane {

namespace {

// Closes the folder stream on every path out.
class FolderStream {
public:
    explicit FolderStream(int fd) : m_dir(fd >= 0 ? ::fdopendir(fd) : nullptr)
    {
        if (m_dir == nullptr && fd >= 0)
            ::close(fd);
    }
    ~FolderStream()
    {
        if (m_dir != nullptr)
            ::closedir(m_dir);
    }
    FolderStream(const FolderStream&) = delete;
    FolderStream& operator=(const FolderStream&) = delete;
    DIR* get() const { return m_dir; }

private:
    DIR* m_dir;
};

using FolderIdentity = std::pair<dev_t, ino_t>;

class FolderWalk {
public:
    FolderWalk(bool recursive, const FileNameTest& isListed) : m_recursive(recursive), m_isListed(isListed) {}

    void walk(const std::string& folder, bool top, std::vector<FolderEntry>& entries)
    {
        std::vector<std::string> files;
        std::vector<std::string> folders;
        if (std::string error = read(folder, top, files, folders); !error.empty()) {
            entries.push_back({folder, std::move(error)});
            return;
        }
        std::sort(files.begin(), files.end(), collateLess);
        std::sort(folders.begin(), folders.end(), collateLess);
        const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + '/';
        for (const std::string& name : files)
            entries.push_back({prefix + name, {}});
        // The folder is closed by now: a deep tree holds no descriptor per level.
        for (const std::string& name : folders)
            walk(prefix + name, false, entries);
    }

private:
    // The listed files and (when recursive) the subfolders of `folder`; the error when it cannot
    // be opened or its listing breaks off, "" otherwise. A folder seen before gives nothing.
    std::string read(
        const std::string& folder, bool top, std::vector<std::string>& files, std::vector<std::string>& folders)
    {
        // The top folder may be a link: it is what the user named. Below it, links to folders
        // were skipped when listed, and O_NOFOLLOW keeps one swapped in since from being opened.
        const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (top ? 0 : O_NOFOLLOW);
        FolderStream stream(::open(folder.c_str(), flags));
        struct stat self {};
        if (stream.get() == nullptr || ::fstat(::dirfd(stream.get()), &self) != 0)
            return "Cannot open folder " + folder;
        const int fd = ::dirfd(stream.get());
        // A folder that may be listed but not entered (read but no search permission) names its
        // files, none of which can be looked at: its documents are not all there.
        struct stat entered {};
        if (::fstatat(fd, ".", &entered, 0) != 0)
            return "Cannot read folder " + folder + ": " + systemErrorText(errno);
        if (!m_visited.insert({self.st_dev, self.st_ino}).second)
            return {};
        for (;;) {
            // readdir() ends the listing and fails alike with a null pointer; only errno tells
            // them apart. A listing cut short is no listing: its files are not all there.
            errno = 0;
            const dirent* entry = ::readdir(stream.get());
            if (entry == nullptr) {
                if (errno != 0)
                    return "Cannot read folder " + folder + ": " + systemErrorText(errno);
                break;
            }
            const std::string_view name = entry->d_name;
            if (name.empty() || name[0] == '.')
                continue; // hidden, and "." and ".."
            struct stat link {};
            if (::fstatat(fd, entry->d_name, &link, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno == ENOENT)
                    continue; // gone since it was listed
                return "Cannot read folder " + folder + ": " + systemErrorText(errno);
            }
            if (S_ISDIR(link.st_mode)) {
                if (m_recursive)
                    folders.emplace_back(name);
                continue;
            }
            struct stat target = link;
            if (S_ISLNK(link.st_mode) && ::fstatat(fd, entry->d_name, &target, 0) != 0)
                continue; // a dangling link
            if (S_ISREG(target.st_mode) && listed(name))
                files.emplace_back(name);
        }
        return {};
    }

    bool listed(std::string_view name) const { return m_isListed ? m_isListed(name) : isDocumentFileName(name); }

    bool m_recursive;
    const FileNameTest& m_isListed;
    std::set<FolderIdentity> m_visited;
};

} // namespace

bool isFolder(const std::string& path)
{
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::vector<FolderEntry> listFolderDocuments(const std::string& folder, bool recursive, const FileNameTest& isListed)
{
    std::vector<FolderEntry> entries;
    FolderWalk(recursive, isListed).walk(folder, true, entries);
    return entries;
}

} // namespace vorlane
