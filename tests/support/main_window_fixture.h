#pragma once
// The set-up that the main window's tests share: message boxes recorded rather than shown, a
// scratch program folder with a docs/ folder in it, and the window opened on that folder.

#include <QLabel>
#include <QLocale>
#include <QString>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/main_window/main_window.h"
#include "app/widgets/message_box.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::testing {

// The program's main window on the program folder `appDir`, shown and on screen.
inline std::unique_ptr<app::MainWindow> openMainWindow(const std::string& appDir, app::InstanceManager* guard = nullptr)
{
    auto window = std::make_unique<app::MainWindow>(QString::fromStdString(appDir), guard);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
}

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        app::MessageBox::setTestMode(true);
        app::MessageBox::clearRecordedMessages();
        std::filesystem::create_directory(docs());
    }
    void TearDown() override
    {
        QLocale::setDefault(m_locale);
        app::MessageBox::setTestMode(false);
    }

    // The documents' folder, ending in '/'.
    std::string docs() const { return app.path() + "docs/"; }

    // Writes the settings file with `folder` as the folder the window lists.
    void rememberFolder(const std::string& folder) const { app.write("Vorlane.ini", "OpenDir=" + folder + "\r\n"); }

    // Numbers shown as the figures' expected texts write them: 1,234.5.
    static void useUsEnglishNumbers() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    std::unique_ptr<app::MainWindow> open(app::InstanceManager* guard = nullptr) const
    {
        return openMainWindow(app.path(), guard);
    }

    template <typename Control = QWidget>
    static Control* control(const QWidget& window, const char* name)
    {
        return windowControl<Control>(window, name);
    }

    // The statistics line: "Chars: ...".
    static QString statistics(const QWidget& window) { return control<QLabel>(window, "lblStats")->text(); }

    ScratchFolder app;

private:
    QLocale m_locale; // the default before the test
};

} // namespace vorlane::testing
