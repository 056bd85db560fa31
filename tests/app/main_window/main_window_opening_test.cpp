// The main window opening documents from outside: a FILE as the command line names it, one handed
// over by a later start, one dropped on the window, and the FILEs it refuses. And where an
// installed copy keeps its files.

#include <sys/stat.h>

#include <filesystem>
#include <memory>

#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLocalSocket>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include "app/platform/command_line.h"
#include "app/file_list/folder_combo_box.h"
#include "app/file_list/file_list_box.h"
#include "app/platform/file_locations.h"
#include "app/file_list/filter_combo_box.h"
#include "app/platform/instance_manager.h"
#include "app/platform/instance_message.h"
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

// Feeds documents to the main window by each route from outside it: a direct call, a local socket
// as a second start uses it, and drop events. A successful route ends in the same state, which
// expectOpened checks: folder, selected file, figures and no message. Analysis and handing over
// finish in the event loop, so the tests wait for a result before they look. The last test runs a
// window on per-user file locations and follows its files from the first start to the second.
constexpr char Story[] = "The keeper climbed the stairs. The lamp was cold, and the keeper was tired.\n";

// Keeps documents in two folders, with "docs" as the remembered one. Opening something from
// "elsewhere" therefore has to change the folder as well as the selection.
class OpeningFromOutside : public vorlane::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        fs::create_directory(app.path() + "elsewhere");
        app.write("docs/first.txt", "A gull sat on the rail. The gull cried.\n");
        // The upper-case ending is deliberate: it must be listed and opened like ".txt".
        app.write("elsewhere/Story.TXT", Story);
        app.write("elsewhere/other.htm", "<html><body>Other words here. Other words.</body></html>");
        rememberFolder(docs());
    }

    // Joins without a separator, relying on the scratch path ending in a slash.
    QString path(const char* name) const { return QString::fromStdString(app.path()) + QLatin1String(name); }

    static QString selectedFile(const MainWindow& window) { return control<FileListBox>(window, "lbFiles")->fileName(); }

    // The window shows `file` selected in its folder, analysed.
    void expectOpened(const MainWindow& window, const QString& file)
    {
        EXPECT_EQ(file, selectedFile(window));
        // absolutePath gives the folder without a closing slash, which is also how the folder box
        // reports its selection.
        EXPECT_EQ(QFileInfo(file).absolutePath(), control<FolderComboBox>(window, "lsDir")->selectedPath());
        EXPECT_TRUE(statistics(window).startsWith(QStringLiteral("Chars: "))) << statistics(window).toStdString();
        // Looks at everything recorded so far, so a test that expects a message must clear it
        // before calling this.
        EXPECT_EQ(QStringList(), MessageBox::recordedMessages());
    }
};

TEST_F(OpeningFromOutside, AFileIsShownInItsFolderSelectedAndAnalysed)
{
    auto window = open();
    auto* filter = control<FilterComboBox>(*window, "FilterComboBox1");
    filter->setCurrentIndex(1); // HTML only: the .TXT would not be listed
    window->openDocument(path("elsewhere/Story.TXT"));
    vorlane::testing::waitForAnalysis(*window);
    expectOpened(*window, path("elsewhere/Story.TXT"));
    // The filter went back to its first entry, as the HTML entry would have hidden the document.
    // Both files of the folder are listed again, hence the count of 2.
    EXPECT_EQ(0, filter->currentIndex());
    EXPECT_EQ(2, control<FileListBox>(*window, "lbFiles")->count());

    // The same document again is analysed again (after the sentence option changed, say).
    control<QLabel>(*window, "lblStats")->clear();
    window->openDocument(path("elsewhere/Story.TXT"));
    vorlane::testing::waitForAnalysis(*window);
    EXPECT_FALSE(statistics(*window).isEmpty());

    // A relative path, and an entry that lists the document stays.
    filter->setCurrentIndex(1);
    const QString previous = QDir::currentPath();
    // The current folder belongs to the whole process. It is put back before the checks, which use
    // absolute paths, so a failing check cannot leave it changed.
    QDir::setCurrent(path("elsewhere"));
    window->openDocument(QStringLiteral("other.htm"));
    vorlane::testing::waitForAnalysis(*window);
    QDir::setCurrent(previous);
    expectOpened(*window, path("elsewhere/other.htm"));
    EXPECT_EQ(1, filter->currentIndex());

    // The folder is remembered as a folder picked in the window is.
    window->close();
    EXPECT_NE(std::string::npos, app.read("Vorlane.ini").find("OpenDir=" + app.path() + "elsewhere/\r\n"));
}

TEST_F(OpeningFromOutside, AFileThatCannotBeOpenedIsNamedAndChangesNothing)
{
    app.write("photo.jpg", "");
    app.write("docs/.hidden.txt", Story);
    // A missing file, a folder, a file of another type and a hidden file. The last three exist,
    // and the hidden one even has a good text and ending, so existing is not enough.
    const char* const refused[] = {"gone.txt", "elsewhere", "photo.jpg", "docs/.hidden.txt"};
    const auto window = open();
    // A document is opened first, to have a selection and figures that each refusal must leave as
    // they are.
    window->openDocument(path("docs/first.txt"));
    vorlane::testing::waitForAnalysis(*window);
    const QString before = statistics(*window);
    for (const char* name : refused) {
        MessageBox::clearRecordedMessages();
        window->openDocument(path(name));
        vorlane::testing::waitForAnalysis(*window);
        // Exactly one message per refusal; the test stops otherwise, since the lines below read
        // the first record.
        ASSERT_EQ(1, MessageBox::recorded().size()) << name;
        EXPECT_EQ(QMessageBox::Warning, MessageBox::recorded().first().icon);
        EXPECT_TRUE(MessageBox::recordedMessages().first().startsWith("Cannot open " + path(name) + ": "))
            << MessageBox::recordedMessages().first().toStdString();
        EXPECT_EQ(path("docs/first.txt"), selectedFile(*window)) << name;
        EXPECT_EQ(before, statistics(*window)) << name;
        EXPECT_EQ(0, control<FilterComboBox>(*window, "FilterComboBox1")->currentIndex());
    }
}

TEST_F(OpeningFromOutside, ALaterStartHandsOverItsFileAndTheFirstOfSeveralOpens)
{
    InstanceManager guard(path("runtime"));
    ASSERT_EQ(InstanceManager::StartResult::FirstCopy, guard.start("vorlane"));
    // The window is given the guard, through which the files of later starts reach it.
    const auto window = open(&guard);

    QLocalSocket later;
    later.connectToServer(guard.serverPath());
    ASSERT_TRUE(later.waitForConnected(1000));
    // A whole command line is sent, program name first, as a second start would have it. Of the
    // two documents only the first may open.
    later.write(framedInstanceMessage(
        commandLineText({"/usr/bin/vorlane", path("elsewhere/Story.TXT"), path("elsewhere/other.htm")})));
    // Server and client live in this one thread, so the wait must run the event loop; otherwise
    // the guard could not read the message and answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.bytesAvailable() > 0; }, 5000));
    EXPECT_EQ("1", later.readAll());
    // The answer "1" does not mean the document is ready, so its figures are waited for
    // separately.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !statistics(*window).isEmpty(); }, 5000));
    expectOpened(*window, path("elsewhere/Story.TXT"));

    // A missing FILE handed over is named in the running copy.
    QLocalSocket missing;
    // A new connection, as each start makes its own.
    missing.connectToServer(guard.serverPath());
    ASSERT_TRUE(missing.waitForConnected(1000));
    missing.write(framedInstanceMessage(commandLineText({"vorlane", path("gone.txt")})));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !MessageBox::recordedMessages().isEmpty(); }, 5000));
    EXPECT_EQ(QStringList("Cannot open " + path("gone.txt") + ": there is no such file."), MessageBox::recordedMessages());
}

TEST_F(OpeningFromOutside, ADocumentFromOutsideWaitsForAnOpenDialog)
{
    const auto window = open();
    // Declared after the window and so destroyed before it. The other way round, the window would
    // delete this child, which lives on the stack.
    QDialog dialog(window.get());
    dialog.setModal(true);
    // Shown with show and not exec, so the test goes on while the dialog is modal.
    dialog.show();
    ASSERT_EQ(&dialog, QApplication::activeModalWidget());
    window->openDocumentWhenIdle(path("elsewhere/other.htm"));
    window->openDocumentWhenIdle(path("elsewhere/Story.TXT")); // the later request wins
    // Gives a window that does not wait enough time to open the document and be caught by the next
    // check.
    QTest::qWait(500);
    EXPECT_EQ(QString(), statistics(*window));
    dialog.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !statistics(*window).isEmpty(); }, 5000));
    expectOpened(*window, path("elsewhere/Story.TXT"));
}

TEST_F(OpeningFromOutside, ADroppedDocumentIsOpened)
{
    const auto window = open();
    QMimeData data;
    // The web address comes first and is passed over; the first local file is the one opened, and
    // the second local file is ignored.
    data.setUrls({QUrl(QStringLiteral("https://example.org/a.txt")), QUrl::fromLocalFile(path("elsewhere/other.htm")),
                  QUrl::fromLocalFile(path("docs/first.txt"))});
    const QPoint at(100, 100);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    // Accepting the drop does not mean the document is open yet, so the figures are waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !statistics(*window).isEmpty(); }, 5000));
    expectOpened(*window, path("elsewhere/other.htm"));

    // Nothing local in it: not taken.
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.org/a.txt"))});
    QDragEnterEvent refused(at, Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    // Starts from not accepted, so that only the window itself could turn it into accepted.
    refused.setAccepted(false);
    QApplication::sendEvent(window.get(), &refused);
    EXPECT_FALSE(refused.isAccepted());
}

// An installed copy: a program folder the user cannot write. The settings and the working file
// go to the user's folders, with no message box, and come back at the next start.
TEST_F(OpeningFromOutside, AReadOnlyProgramFolderUsesTheUsersFolders)
{
    const std::string program = app.path() + "bin/";
    fs::create_directory(program);
    // Mode 0705: the owner may write, while others may read and enter but not write. Whether the
    // folder counts as writable thus depends on who asks.
    fs::permissions(program, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    LocationFacts facts;
    {
        // Limited to this block, so the facts are gathered with these rights while the test goes
        // on creating folders with its own.
        const OrdinaryUserFileAccess ordinaryUser;
        facts = locationFactsFor(QString::fromStdString(program));
    }
    // Every user folder is pointed into the scratch folder, so the test never touches the real
    // home. With configHome empty, the settings are expected under ".config" in this home.
    facts.home = path("home");
    facts.documents = path("home/Documents");
    facts.configHome.clear();
    facts.runtimeDir = path("run");
    fs::create_directories(app.path() + "home/Documents");
    const FileLocations locations = chooseFileLocations(facts);
    ASSERT_TRUE(locations.perUser);
    prepareFileLocations(locations);

    // Under this mask an ordinary new file would be 0644. The 0600 checked below must then come
    // from the program and not from a strict mask of the test run.
    const mode_t previous = ::umask(022);
    {
        MainWindow window(locations);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The first start shows the user's documents folder.
        EXPECT_EQ(path("home/Documents"), control<FolderComboBox>(window, "lsDir")->selectedPath());
        // The file list reports its folder with a closing slash, the folder box above without one.
        EXPECT_EQ(path("home/Documents/"), control<FileListBox>(window, "lbFiles")->directory());
        window.openDocument(path("elsewhere/Story.TXT"));
        vorlane::testing::waitForAnalysis(window);
        expectOpened(window, path("elsewhere/Story.TXT"));
        struct stat info {};
        ASSERT_EQ(0, ::stat((app.path() + "run/vorlane/rawdoc.txt").c_str(), &info));
        // The mask 07777 drops the file type bits and leaves the permissions: the working copy of
        // the document can be read by its owner alone.
        EXPECT_EQ(0600u, info.st_mode & 07777);
        window.close();
    }
    ::umask(previous);
    // Checked once the window is closed and gone: nothing was written beside the program, and the
    // working file was removed from the run folder.
    EXPECT_TRUE(fs::is_empty(program));
    EXPECT_FALSE(app.exists("run/vorlane/rawdoc.txt"));
    const std::string settings = app.read("home/.config/Vorlane/Vorlane.ini");
    EXPECT_NE(std::string::npos, settings.find("OpenDir=" + app.path() + "elsewhere/\r\n")) << settings;
    EXPECT_NE(std::string::npos, settings.find("FormWidth=")) << settings;

    // Not even shown: the constructor alone must bring back the folder that the first window
    // saved.
    MainWindow again(locations);
    EXPECT_EQ(path("elsewhere"), control<FolderComboBox>(again, "lsDir")->selectedPath());
    EXPECT_EQ(QStringList(), MessageBox::recordedMessages());
}

} // namespace
} // namespace vorlane::app
