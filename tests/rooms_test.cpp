// The rooms of the source tree and what each may include (ARCHITECTURE.md draws the same): the
// libraries at the top of the tree, and the folders inside app/, where a room includes only the
// rooms below it. An include that goes up or sideways fails here, naming the file and the line.
// A new room is a row of a table below and a line of ARCHITECTURE.md.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

const fs::path SourceFolder = fs::path(VORLANE_TEST_DATA_DIR) / ".." / "..";

struct Include {
    std::string file; // relative to the source folder
    int line = 0;
    std::string target; // as written between the quotes or brackets
    bool angled = false;
};

// Every #include of the C++ sources under `folder` (relative to the source folder).
std::vector<Include> includesUnder(const std::string& folder)
{
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(SourceFolder / folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch match;
            if (std::regex_search(text, match, directive))
                found.push_back({fs::relative(entry.path(), SourceFolder).generic_string(), line, match[2],
                                 match[1] == "<"});
        }
    }
    EXPECT_FALSE(found.empty()) << "no sources under " << folder;
    return found;
}

// The first folder of a path: "app" of "app/widgets/message_box.h", "" of "main.cpp".
std::string firstFolder(const std::string& path)
{
    const std::size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The libraries at the top of the tree, each with the rooms it may include.
const std::map<std::string, std::set<std::string>> ProjectRooms = {
    {"jobs", {}},
    {"analysis", {"jobs"}},
    {"history", {"analysis", "jobs"}},
    {"pictures", {"analysis"}},
    {"ui", {}},
    {"print", {"analysis", "ui"}},
    {"cli", {"analysis", "history", "jobs", "pictures"}},
    {"app", {"analysis", "history", "jobs", "pictures", "print", "ui"}},
};

TEST(Rooms, EachLibraryIncludesOnlyTheRoomsBelowIt)
{
    for (const auto& [room, allowed] : ProjectRooms) {
        for (const Include& include : includesUnder(room)) {
            const std::string target = firstFolder(include.target);
            if (include.angled || target == room || !ProjectRooms.contains(target))
                continue; // a library's own header, its local paths, the generated version header
            EXPECT_TRUE(allowed.contains(target))
                << include.file << ":" << include.line << " includes " << include.target << ": " << room
                << " may not include " << target;
        }
    }
}

// The plain C++ core builds without Qt, so that vorlane-scan and the fuzzers need none.
TEST(Rooms, TheAnalysisAndTheHistoryIncludeNoQt)
{
    for (const std::string room : {"analysis", "history"}) {
        for (const Include& include : includesUnder(room)) {
            EXPECT_FALSE(include.angled && include.target.starts_with("Q"))
                << include.file << ":" << include.line << " includes <" << include.target << ">";
        }
    }
}

// The rooms of the desktop program, each with the rooms of app/ it may include. The main window
// sits on top and opens the others; main.cpp, at app/'s top, may include anything.
const std::map<std::string, std::set<std::string>> AppRooms = {
    {"platform", {}},
    {"widgets", {"platform"}},
    {"about_box", {"platform", "widgets"}},
    {"file_list", {"platform", "widgets"}},
    {"occurrences", {"platform", "widgets"}},
    {"sentence_view", {"platform", "widgets"}},
    {"repetition_view", {"platform", "widgets"}},
    {"folder_overview", {"platform", "widgets", "file_list"}},
    {"pictures_window", {"platform", "widgets", "sentence_view"}},
    {"history_window", {"platform", "widgets"}},
    {"marks_view", {"platform", "widgets", "sentence_view"}},
    {"main_window",
     {"platform", "widgets", "about_box", "file_list", "occurrences", "sentence_view", "repetition_view",
      "folder_overview", "pictures_window", "history_window", "marks_view"}},
};

TEST(Rooms, TheDesktopProgramsRoomsIncludeDownwardOnly)
{
    for (const Include& include : includesUnder("app")) {
        const std::string room = firstFolder(include.file.substr(4));
        const auto rule = AppRooms.find(room);
        if (include.angled || rule == AppRooms.end() || !include.target.starts_with("app/"))
            continue;
        const std::string target = firstFolder(include.target.substr(4));
        EXPECT_TRUE(target == room || rule->second.contains(target))
            << include.file << ":" << include.line << " includes " << include.target << ": " << room
            << " may not include " << target;
    }
}

} // namespace
