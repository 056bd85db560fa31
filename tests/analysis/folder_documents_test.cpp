#include "analysis/folder_documents.h"

#include <filesystem>

#include <sys/stat.h>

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

} // namespace
} // namespace vorlane
