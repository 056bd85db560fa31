// The working file on a full disk: writing it reports the failed write and leaves no
// half-written file, whatever the new document's kind: the file the user sees is whole.

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <sys/mount.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include "analysis/document_analysis.h"
#include "analysis/file_error.h"
#include "tests/support/scratch_folder.h"

namespace vorlane {
namespace {

using testing::ScratchFolder;

constexpr std::size_t Room = 64 * 1024;

// A folder on a disk that is full after `Room` bytes: a small tmpfs mounted over it where this
// process may mount one (as root), otherwise a limit of the same size on every file this
// process writes, which fails a write past it just as a full disk does (with EFBIG instead of
// ENOSPC). Documents are to be written before, and elsewhere.
class SmallDisk {
public:
    explicit SmallDisk(std::string folder) : m_folder(std::move(folder))
    {
        const std::string options = "size=" + std::to_string(Room);
        if (::mount("tmpfs", m_folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0) {
            m_mounted = true;
            return;
        }
        ::getrlimit(RLIMIT_FSIZE, &m_previousLimit);
        // Past the limit the system sends SIGXFSZ, which would end the test, before failing the write.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{Room, m_previousLimit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SmallDisk()
    {
        if (m_mounted) {
            ::umount2(m_folder.c_str(), MNT_DETACH);
            return;
        }
        ::setrlimit(RLIMIT_FSIZE, &m_previousLimit);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const char* kind() const { return m_mounted ? "a tmpfs of 64 KiB" : "a file size limit of 64 KiB"; }

private:
    std::string m_folder;
    bool m_mounted = false;
    rlimit m_previousLimit{};
    void (*m_previousHandler)(int) = SIG_DFL;
};

auto fields(const Readability& r)
{
    return std::tie(r.chars, r.words, r.sentences, r.syllables, r.wordsPerSentence, r.charsPerWord,
                    r.syllablesPerWord, r.readingAge, r.gradeLevel, r.label);
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(WorkingFile, AFullDiskFailsTheWriteAndLeavesTheWorkingFileWhole)
{
    ScratchFolder docs;
    ScratchFolder scratch;
    const std::string appDir = scratch.path() + "app/";
    std::filesystem::create_directory(appDir);
    std::string prose;
    while (prose.size() < 4 * Room)
        prose += "The keeper climbed the stairs and lit the lamp at dusk.\n";
    const std::string tooLarge[] = {
        docs.write("long.txt", prose),
        docs.write("long.html", "<html><body><p>" + prose + "</p></body></html>"),
        docs.write("long.rtf", "{\\rtf1\\ansi " + prose + "\\par}"),
    };
    const std::string small = docs.write("small.txt", "The cat sat on the mat. The cat ran.\n");
    const std::string workingFile = appDir + "rawdoc.txt";

    const SmallDisk disk(appDir);
    std::printf("The full disk is %s.\n", disk.kind());
    const auto analyse = [](const std::string& path) { return analyzeDocument(path, {.keptTextLimit = SIZE_MAX}); };
    const DocumentAnalysis first = analyse(small);
    writeWorkingFile(workingFile, first.text);
    const Readability before = first.record;
    ASSERT_GT(before.words, 0);

    for (const std::string& document : tooLarge) {
        const DocumentAnalysis analysed = analyse(document);
        EXPECT_GT(analysed.text.size(), Room) << document;
        try {
            writeWorkingFile(workingFile, analysed.text);
            ADD_FAILURE() << document << ": no error";
        } catch (const FileError& error) {
            EXPECT_EQ(0u, std::string(error.what()).rfind("Cannot write file " + workingFile + ": ", 0)) << error.what();
        }
        // No half-written working or temporary file is left to take up the room: the file
        // written before stays whole.
        EXPECT_EQ(std::vector<std::string>{"rawdoc.txt"}, namesIn(appDir)) << document;
        EXPECT_EQ(first.text, scratch.read("app/rawdoc.txt")) << document;
    }

    // Once a document fits, the working file is written again.
    const DocumentAnalysis next = analyse(docs.write("next.txt", "A dog barked.\n"));
    writeWorkingFile(workingFile, next.text);
    EXPECT_EQ("A dog barked.\r\n          \r\n", scratch.read("app/rawdoc.txt"));
    EXPECT_NE(fields(before), fields(next.record));
}

} // namespace
} // namespace vorlane
