// The working file holds the text of the user's document: only its owner may read it, whatever
// the umask, for each kind of document and for a file replaced by the next document.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "analysis/document_analysis.h"
#include "tests/support/scratch_folder.h"

namespace vorlane {
namespace {

using vorlane::testing::ScratchFolder;

mode_t modeOf(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(0, ::stat(path.c_str(), &info)) << path;
    return info.st_mode & 07777;
}

TEST(WorkingFile, IsPrivateWhateverTheUmask)
{
    ScratchFolder folder;
    const std::string text = folder.write("notes.txt", "The lamp was lit. The lamp was cold.\n");
    const std::string html = folder.write("page.html", "<html><body><p>The lamp was lit.</p></body></html>");
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0}}) {
        const mode_t previous = ::umask(mask);
        const std::string workingFile = workingFilePathIn(folder.path());
        writeWorkingFile(workingFile, analyzeDocument(text, {.keptTextLimit = SIZE_MAX}).text);
        EXPECT_EQ(0600u, modeOf(workingFile)) << "umask " << mask;
        writeWorkingFile(workingFile, analyzeDocument(html, {.keptTextLimit = SIZE_MAX}).text);
        EXPECT_EQ(0600u, modeOf(workingFile)) << "umask " << mask;
        ::umask(previous);
    }
}

} // namespace
} // namespace vorlane
