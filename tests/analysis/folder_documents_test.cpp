#include "analysis/folder_documents.h"

#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/ordinary_user_file_access.h"
#include "tests/support/scratch_folder.h"

namespace vorlane {
namespace {

using testing::ScratchFolder;
namespace fs = std::filesystem;

std::vector<std::string> listed(const std::vector<FolderEntry>& entries, std::size_t prefixLength)
{
    std::vector<std::string> names;
    for (const FolderEntry& entry : entries)
        names.push_back(entry.path.substr(prefixLength) + (entry.error.empty() ? "" : " ! " + entry.error.substr(0, 18)));
    return names;
}

class FolderDocuments : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"b.txt", "A.HTML", "c.rtf", "notes.log", ".hidden.txt", "sub/d.htm", "sub/deeper/e.txt",
                                 ".secret/f.txt", "z/g.txt"}) {
            fs::create_directories(fs::path(root.path() + name).parent_path());
            root.write(name, "Some text here. ");
        }
        fs::create_directory(root.path() + "folder.txt"); // a folder is no document
        fs::create_directory_symlink(root.path(), root.path() + "sub/loop");     // a loop
        fs::create_directory_symlink(root.path() + "z", root.path() + "linked"); // a link to a folder
        fs::create_symlink(root.path() + "b.txt", root.path() + "link.txt");     // a link to a file
        fs::create_symlink(root.path() + "gone", root.path() + "dangling.txt");
    }

    ScratchFolder root;
};

TEST_F(FolderDocuments, FilesByNameWithoutHiddenOnesOrSubfolders)
{
    const std::string folder = root.path().substr(0, root.path().size() - 1); // no trailing '/'
    EXPECT_EQ(std::vector<std::string>({"A.HTML", "b.txt", "c.rtf", "link.txt"}),
              listed(listFolderDocuments(folder, false), root.path().size()));
    EXPECT_EQ(std::vector<std::string>({"A.HTML", "b.txt", "c.rtf", "link.txt"}),
              listed(listFolderDocuments(root.path(), false), root.path().size()));
    EXPECT_EQ(std::vector<std::string>({"notes.log"}),
              listed(listFolderDocuments(root.path(), false, [](std::string_view name) { return name.ends_with(".log"); }),
                     root.path().size()));
}

TEST_F(FolderDocuments, RecursiveTakesSubfoldersButNoLinkToAFolder)
{
    EXPECT_EQ(std::vector<std::string>({"A.HTML", "b.txt", "c.rtf", "link.txt", "sub/d.htm", "sub/deeper/e.txt", "z/g.txt"}),
              listed(listFolderDocuments(root.path(), true), root.path().size()));
    // A link named on its own is followed once; the loop inside it is not.
    EXPECT_EQ(std::vector<std::string>({"linked/g.txt"}),
              listed(listFolderDocuments(root.path() + "linked", true), root.path().size()));
}

TEST_F(FolderDocuments, AFolderThatCannotBeReadIsAnEntryInItsPlace)
{
    ::chmod(root.path().c_str(), 0755); // the scratch folder itself is private to its owner
    ::chmod((root.path() + "sub").c_str(), 0);
    std::vector<FolderEntry> entries;
    {
        const testing::OrdinaryUserFileAccess asOrdinaryUser;
        entries = listFolderDocuments(root.path(), true);
    }
    ::chmod((root.path() + "sub").c_str(), 0755);
    EXPECT_EQ(std::vector<std::string>({"A.HTML", "b.txt", "c.rtf", "link.txt", "sub ! Cannot open folder", "z/g.txt"}),
              listed(entries, root.path().size()));
    EXPECT_EQ("Cannot open folder " + root.path() + "sub", entries[4].error);

    EXPECT_EQ(std::vector<std::string>({"gone ! Cannot open folder"}),
              listed(listFolderDocuments(root.path() + "gone", true), root.path().size()));
    EXPECT_TRUE(isFolder(root.path() + "linked"));
    EXPECT_FALSE(isFolder(root.path() + "b.txt"));
    EXPECT_FALSE(isFolder(""));
}

// A folder that may be listed but not entered (r without x) names files none of which can be
// looked at: an error in its place, not a folder silently without documents.
TEST_F(FolderDocuments, AFolderThatCannotBeEnteredIsAnEntryInItsPlace)
{
    ::chmod(root.path().c_str(), 0755);
    ::chmod((root.path() + "sub").c_str(), 0744);
    std::vector<FolderEntry> entries;
    std::vector<FolderEntry> named;
    {
        const testing::OrdinaryUserFileAccess asOrdinaryUser;
        entries = listFolderDocuments(root.path(), true);
        named = listFolderDocuments(root.path() + "sub", false);
    }
    ::chmod((root.path() + "sub").c_str(), 0755);
    EXPECT_EQ(std::vector<std::string>({"A.HTML", "b.txt", "c.rtf", "link.txt", "sub ! Cannot read folder", "z/g.txt"}),
        listed(entries, root.path().size()));
    EXPECT_EQ("Cannot read folder " + root.path() + "sub: Permission denied", entries[4].error);
    ASSERT_EQ(1u, named.size());
    EXPECT_EQ("Cannot read folder " + root.path() + "sub: Permission denied", named[0].error);
}

// The descriptor this process holds open on `folder`, or -1.
int descriptorOpenOn(const fs::path& folder)
{
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (fs::read_symlink(entry.path(), error) == folder)
            return std::stoi(entry.path().filename().string());
    }
    return -1;
}

// A listing that fails part-way is an error, not the end of the folder. While the first file is
// looked at, the folder's descriptor is made to name something that is no folder, so that the
// next read of the listing fails (with ENOTDIR).
TEST(FolderDocumentsListing, AListingThatBreaksOffIsAnErrorNotTheEnd)
{
    ScratchFolder scratch;
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        scratch.write(name, "Some text here. ");
    const fs::path folder = fs::canonical(scratch.path());

    bool broken = false;
    const std::vector<FolderEntry> entries = listFolderDocuments(folder.string(), false, [&](std::string_view) {
        if (!broken) {
            const int listing = descriptorOpenOn(folder);
            const int notAFolder = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            broken = listing >= 0 && notAFolder >= 0 && ::dup2(notAFolder, listing) == listing;
            ::close(notAFolder);
        }
        return true;
    });
    ASSERT_TRUE(broken);
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(folder.string(), entries[0].path);
    EXPECT_EQ("Cannot read folder " + folder.string() + ": Not a directory", entries[0].error);
}

} // namespace
} // namespace vorlane
