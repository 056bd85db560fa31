#pragma once
// Finding and clicking the main window's controls by name, for the window's tests.

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "app/file_list/file_list_box.h"
#include "app/main_window/main_window.h"
#include "tests/support/window_control.h"

namespace vorlane::testing {

// Lets the window's events run until the document's analysis has shown its figures.
inline void waitForAnalysis(const app::MainWindow& window)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isAnalysing(); }, 60000)) << "the analysis did not end";
}

// Clicks the document `name` in the window's file list, as the user does, and waits for its
// figures.
inline void clickListedFile(const QWidget& window, const QString& name)
{
    auto* files = windowControl<app::FileListBox>(window, "lbFiles");
    const QList<QListWidgetItem*> items = files->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(1, items.size()) << name.toStdString();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(items.first()).center());
    if (const auto* form = qobject_cast<const app::MainWindow*>(&window))
        waitForAnalysis(*form);
}

} // namespace vorlane::testing
