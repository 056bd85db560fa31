// The main window when the disk lets it down: a program folder it cannot write, and a document
// that is gone or unreadable by the time it is clicked. Each failure gets its message (or none,
// for a document that is simply gone) and the window goes on working.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include <unistd.h>

#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "app/file_list/file_list_box.h"
#include "ui/link_label.h"
#include "app/main_window/main_window.h"
#include "app/widgets/message_box.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/ordinary_user_file_access.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::app {
namespace {

namespace fs = std::filesystem;
using vorlane::testing::OrdinaryUserFileAccess;
using vorlane::testing::ScratchFolder;

constexpr char Story[] = "The keeper climbed the stairs. The lamp was cold, and the keeper was tired.\n";
constexpr char Other[] = "A gull sat on the rail. The gull cried, and the wind rose.\n";

class MainWindowFaults : public vorlane::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Open to everyone, so that the window can still read what it should while a test
        // takes root's file access away.
        fs::permissions(app.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                        | fs::perms::others_read | fs::perms::others_exec);
        app.write("docs/story.txt", Story);
        app.write("docs/other.txt", Other);
        rememberFolder(docs());
    }

    static void clickFile(const MainWindow& window, const char* name)
    {
        vorlane::testing::clickListedFile(window, QLatin1String(name));
    }

    static int wordCount(const MainWindow& window) { return control<QListWidget>(window, "lbWords")->count(); }
    static bool linksEnabled(const MainWindow& window)
    {
        return control<ui::LinkLabel>(window, "hbPrintVorlane")->isEnabled()
            && control<ui::LinkLabel>(window, "hbViewOccurrences")->isEnabled();
    }

    static QString message(const std::string& text) { return QString::fromStdString(text); }
};

TEST_F(MainWindowFaults, AProgramFolderThatCannotBeWrittenIsReportedAndTheWindowGoesOn)
{
    const std::string settings = app.read("Vorlane.ini");
    fs::permissions(app.path(), fs::perms::owner_write, fs::perm_options::remove);
    {
        const OrdinaryUserFileAccess ordinaryUser;
        const auto window = open();
        clickFile(*window, "story.txt");
        EXPECT_EQ(QStringList({message("Cannot create file " + app.path() + "rawdoc.txt")}),
                  MessageBox::recordedMessages());
        EXPECT_EQ(QString(), statistics(*window));
        EXPECT_EQ(0, wordCount(*window));
        EXPECT_FALSE(linksEnabled(*window));
        EXPECT_EQ(Qt::PointingHandCursor, window->cursor().shape());

        // The next document meets the same folder, and the same message.
        clickFile(*window, "other.txt");
        EXPECT_EQ(2, MessageBox::recordedMessages().size());
        EXPECT_EQ(MessageBox::recordedMessages().first(), MessageBox::recordedMessages().last());
        window->close();
    }
    // At exit the settings cannot be saved either: said once, and the old file stays.
    ASSERT_EQ(3, MessageBox::recordedMessages().size());
    EXPECT_TRUE(MessageBox::recordedMessages().last().startsWith(message("Cannot write file " + app.path() + "Vorlane.ini")))
        << MessageBox::recordedMessages().last().toStdString();
    EXPECT_EQ(settings, app.read("Vorlane.ini"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(app.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::vector<std::string>({"Vorlane.ini", "docs"}), names);
}

TEST_F(MainWindowFaults, ADocumentGoneOrUnreadableAfterListingIsHandledAndTheWindowGoesOn)
{
    const struct {
        const char* fate;
        std::function<void(const std::string&)> befall;
        bool reported; // "Cannot open file"; otherwise the file is said to be gone
    } cases[] = {
        {"removed", [](const std::string& path) { fs::remove(path); }, false},
        {"replaced by a folder", [](const std::string& path) { fs::remove(path); fs::create_directory(path); }, false},
        {"made unreadable", [](const std::string& path) { fs::permissions(path, fs::perms::none); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fate);
        fs::remove_all(docs() + "other.txt");
        app.write("docs/other.txt", Other);
        MessageBox::clearRecordedMessages();
        const auto window = open();
        clickFile(*window, "story.txt");
        const QString storyFigures = statistics(*window);
        const int storyWords = wordCount(*window);
        ASSERT_GT(storyWords, 0);

        c.befall(docs() + "other.txt");
        // The working folder belongs to its user, who is the ordinary user below: the analysis
        // makes its private folder there.
        if (::geteuid() == 0) {
            ASSERT_EQ(0, ::chown(app.path().c_str(), OrdinaryUserFileAccess::Nobody, OrdinaryUserFileAccess::Nobody));
        }
        {
            const OrdinaryUserFileAccess ordinaryUser;
            if (c.reported) {
                ASSERT_FALSE(std::ifstream(docs() + "other.txt").is_open()) << "the document is still readable";
            }
            clickFile(*window, "other.txt");
        }
        if (c.reported) {
            EXPECT_EQ(QStringList({message("Cannot open file " + docs() + "other.txt")}), MessageBox::recordedMessages());
            EXPECT_EQ(QString(), statistics(*window));
            EXPECT_EQ(0, wordCount(*window));
            EXPECT_FALSE(linksEnabled(*window));
        } else {
            // Said in a message box and where the figures were; nothing of the document before.
            const QString gone = message(docs() + "other.txt") + QStringLiteral(" no longer exists");
            EXPECT_EQ(QStringList({gone}), MessageBox::recordedMessages());
            EXPECT_EQ(gone, statistics(*window).remove(QChar(0x200b)));
            EXPECT_EQ(0, wordCount(*window));
            EXPECT_FALSE(linksEnabled(*window));
        }
        EXPECT_EQ(Qt::PointingHandCursor, window->cursor().shape());

        clickFile(*window, "story.txt");
        EXPECT_EQ(storyFigures, statistics(*window));
        EXPECT_EQ(storyWords, wordCount(*window));
        EXPECT_TRUE(linksEnabled(*window));
    }
}

} // namespace
} // namespace vorlane::app
