// The working file holds the text of the user's document: only its owner may read it, whatever
// the umask, for each kind of document and for a file replaced by the next document.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "analysis/analysis.h"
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
        Analysis analysis(folder.path());
        analysis.AnalyzeDocument(text);
        EXPECT_EQ(0600u, modeOf(analysis.WorkingFilePath())) << "umask " << mask;
        analysis.AnalyzeDocument(html);
        EXPECT_EQ(0600u, modeOf(analysis.WorkingFilePath())) << "umask " << mask;
        ::umask(previous);
    }
}

} // namespace
} // namespace vorlane
