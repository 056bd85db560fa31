// The program's end under faults, with the real event loop: closing the main window or a
// session end (SIGTERM) while a report prints, and a settings file that cannot be read.
// A program of its own: the signal handlers it installs and the event loop it quits are
// process-wide.

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>
#include <QListWidget>
#include <QPrinter>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/file_list/file_list_box.h"
#include "ui/link_label.h"
#include "app/main_window/main_window.h"
#include "app/widgets/message_box.h"
#include "app/main_window/print_vorlane.h"
#include "app/platform/termination_signals.h"
#include "print/qt_print_canvas.h"
#include "print/report_printer.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/ordinary_user_file_access.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::app {
namespace {

using vorlane::testing::windowControl;

namespace fs = std::filesystem;
using vorlane::testing::OrdinaryUserFileAccess;
using vorlane::testing::ScratchFolder;

// A story of 3,000 different words, each twice: a report of some fifty pages.
std::string longStory()
{
    std::string text;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3000; ++i)
            text += "word" + std::to_string(i) + (i % 12 == 11 ? ".\n" : " ");
    }
    return text;
}

struct PrintRun {
    static inline QString outputFile;
    static inline void (*onPage3)() = nullptr;
    static inline int lastPage = 0;

    static bool chooseOutputFile(QWidget*, QPrinter& printer)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputFile);
        return true;
    }
    static void spooling(int page)
    {
        if (page == 3 && lastPage != 3 && onPage3 != nullptr)
            onPage3();
        lastPage = page;
    }
};

class LifeCycle : public vorlane::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        app.write("docs/long.txt", longStory());
        app.write("Vorlane.ini", "OpenDir=" + docs() + "\r\nPrintSize=11\r\n");
        PrintRun::outputFile = QString::fromStdString(app.path() + "report.pdf");
        PrintRun::lastPage = 0;
        setAskForPrinterHook(PrintRun::chooseOutputFile);
        print::QtPrintCanvas::setSpoolEventHook(PrintRun::spooling);
    }
    void TearDown() override
    {
        setAskForPrinterHook(nullptr);
        print::QtPrintCanvas::setSpoolEventHook(nullptr);
        PrintRun::onPage3 = nullptr;
        MainWindowFixture::TearDown();
    }

    // Opens the window, prints the long report, and runs the event loop until the program ends
    // (or 60 seconds pass). True when it ended of itself.
    bool runPrintingUntilTheEnd(MainWindow& window)
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTimer::singleShot(0, &window, [&window] {
            auto* files = windowControl<FileListBox>(window, "lbFiles");
            const QList<QListWidgetItem*> items = files->findItems(QStringLiteral("long.txt"), Qt::MatchExactly);
            ASSERT_EQ(1, items.size());
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(items.first()).center());
            vorlane::testing::waitForAnalysis(window);
            QTest::mouseClick(windowControl<ui::LinkLabel>(window, "hbPrintVorlane"), Qt::LeftButton);
        });
        bool hung = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            hung = true;
            QApplication::closeAllWindows();
            QCoreApplication::exit(1);
        });
        watchdog.start(60000);
        const int code = QApplication::exec();
        EXPECT_EQ(0, code);
        return !hung;
    }

    // What a closed program leaves: no window, no job, no report, no working or temporary file,
    // and the settings file with the options and the placement.
    void expectEndedCleanly(const MainWindow& window) const
    {
        EXPECT_GE(PrintRun::lastPage, 3);
        EXPECT_FALSE(print::reportPrintingInProgress());
        for (const QWidget* top : QApplication::topLevelWidgets())
            EXPECT_FALSE(top->isVisible()) << top->metaObject()->className();
        EXPECT_FALSE(app.exists("report.pdf")); // cancelled: nothing half-printed reaches the file
        EXPECT_FALSE(app.exists("rawdoc.txt"));
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(app.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(std::vector<std::string>({"Vorlane.ini", "docs"}), names);
        const std::string settings = app.read("Vorlane.ini");
        const QRect frame = window.frameGeometry();
        EXPECT_EQ(0u, settings.find("FormHeight=")) << settings;
        EXPECT_NE(std::string::npos, settings.find("\r\nFormLeft=" + std::to_string(frame.left()) + "\r\n")) << settings;
        EXPECT_NE(std::string::npos, settings.find("\r\nOpenDir=" + docs() + "\r\n")) << settings;
        EXPECT_NE(std::string::npos, settings.find("\r\nPrintSize=11\r\n")) << settings;
        EXPECT_TRUE(MessageBox::recorded().isEmpty()) << MessageBox::recordedMessages().join('\n').toStdString();
    }
};

TEST_F(LifeCycle, ClosingTheMainWindowDuringAPrintCancelsItAndEndsTheProgram)
{
    auto window = std::make_unique<MainWindow>(QString::fromStdString(app.path()));
    static MainWindow* closing = nullptr;
    closing = window.get();
    window->move(60, 40);
    PrintRun::onPage3 = [] { closing->close(); };
    EXPECT_TRUE(runPrintingUntilTheEnd(*window)) << "the program did not end";
    expectEndedCleanly(*window);

    // A later start opens its window where this one was.
    const QPoint where = window->frameGeometry().topLeft();
    window.reset();
    MainWindow next(QString::fromStdString(app.path()));
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    EXPECT_EQ(where, next.frameGeometry().topLeft());
    next.close();
}

TEST_F(LifeCycle, ASessionEndDuringAPrintCancelsItAndEndsTheProgram)
{
    closeWindowsOnTerminationSignals();
    MainWindow window(QString::fromStdString(app.path()));
    PrintRun::onPage3 = [] { std::raise(SIGTERM); };
    EXPECT_TRUE(runPrintingUntilTheEnd(window)) << "the program did not end";
    expectEndedCleanly(window);
}

TEST_F(LifeCycle, ASessionEndWithADialogOpenEndsTheProgram)
{
    closeWindowsOnTerminationSignals();
    const auto window = open();
    // The about box runs its own event loop over the window; the session ends meanwhile.
    QTimer::singleShot(0, window.get(), [form = window.get()] { form->onAboutClicked(); });
    QTimer::singleShot(200, [] { std::raise(SIGTERM); });
    bool hung = false;
    QTimer::singleShot(30000, [&] {
        hung = true;
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(0, QApplication::exec());
    EXPECT_FALSE(hung);
    EXPECT_EQ(nullptr, QApplication::activeModalWidget());
    EXPECT_EQ(0u, app.read("Vorlane.ini").find("FormHeight="));
}

TEST_F(LifeCycle, ASessionEndAsAnAnalysisStartsLeavesNoWorkingFile)
{
    closeWindowsOnTerminationSignals();
    const auto window = open();
    // The signal is pending when the click comes; it is handled while the emptied view shows,
    // before the analysis.
    QTimer::singleShot(0, window.get(), [form = window.get()] {
        std::raise(SIGTERM);
        auto* files = windowControl<FileListBox>(*form, "lbFiles");
        const QList<QListWidgetItem*> items = files->findItems(QStringLiteral("long.txt"), Qt::MatchExactly);
        ASSERT_EQ(1, items.size());
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(items.first()).center());
    });
    bool hung = false;
    QTimer::singleShot(30000, [&] {
        hung = true;
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(0, QApplication::exec());
    EXPECT_FALSE(hung);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(app.exists("rawdoc.txt"));
    EXPECT_EQ(0u, app.read("Vorlane.ini").find("FormHeight="));
}

TEST_F(LifeCycle, AnUnreadableSettingsFileIsReportedOnceAndKept)
{
    // Options of the user's that this run cannot see, in a folder it could replace them in.
    const std::string kept = "OpenDir=" + docs() + "\r\nPrintFont=Courier New\r\nPrintSize=14\r\n";
    app.write("Vorlane.ini", kept);
    fs::permissions(app.path(), fs::perms::all);
    fs::permissions(app.path() + "Vorlane.ini", fs::perms::owner_write);
    {
        const OrdinaryUserFileAccess ordinaryUser;
        const auto window = open();
        EXPECT_EQ("Arial", window->settings().printFont.face); // the defaults
        EXPECT_EQ(10, window->settings().printFont.pointSize);
        window->move(70, 30);
        window->close();
    }
    ASSERT_EQ(1, MessageBox::recorded().size()) << MessageBox::recordedMessages().join('\n').toStdString();
    EXPECT_EQ(QString::fromStdString("Cannot read file " + app.path() + "Vorlane.ini: Permission denied\n\nThe default "
                                     "options are used, and the file is left as it is."),
              MessageBox::recorded().first().text);
    EXPECT_EQ(kept, app.read("Vorlane.ini"));
    EXPECT_EQ(fs::perms::owner_write, fs::status(app.path() + "Vorlane.ini").permissions());
}

} // namespace
} // namespace vorlane::app
