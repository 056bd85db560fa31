/*
 * Carries out the steps of closing the program: ending its other windows, deleting the working
 * file and writing the settings. Each function stands alone and keeps no state.
 */
#include "exit_work.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <cstdio>

#include "analysis/file_io.h"
#include "print/print_report.h"

namespace vorlane::app {

void closeOtherWindows(const QWidget* mainWindow)
{
    print::cancelReportPrinting();
    // The innermost modal dialog first: its event loop runs inside the ones below it.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal == mainWindow)
            break;
        // Closing can delete the widget, for instance through a slot that runs on rejection; the
        // guarded pointer then turns null and the checks below skip it.
        const QPointer<QWidget> closing(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        // A dialog may override reject() or ignore its close event. Hiding it ends its modal
        // state, so the loop can go on to the next one.
        if (closing && closing->isVisible())
            closing->hide();
        if (closing && closing == QApplication::activeModalWidget())
            break; // would not go: leave it to the windows' own closing below
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == mainWindow || !window->isVisible())
            continue;
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
        if (window->isVisible())
            window->hide();
    }
}

void removeWorkingFile(const std::string& path)
{
    if (isExistingFile(path))
        std::remove(path.c_str());
}

void saveSettings(const std::string& appDir, const Settings& settings)
{
    writeSettingsFile(settingsFilePath(appDir), settingsLines(settings));
}

} // namespace vorlane::app
