/*
 * Pairs pictures with their tables in splitters and fits every splitter it has made again whenever
 * the window is shown or resized. A splitter joins that set only through pictureSplitter(). The
 * event filter catches the Copy key and passes it to the subclass's copyTable(); other events go
 * on to the base dialog.
 */
#include "picture_window.h"

#include <QKeyEvent>
#include <QSplitter>

#include "fitted_table.h"
#include "picture_window_parts.h"

namespace vorlane::app {

PictureWindow::PictureWindow(QWidget* owner) : KeyPreviewDialog(owner)
{
    // A window of its own with the usual frame, beside the main window.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
        | Qt::WindowCloseButtonHint);
    setMinimumSize(PictureWindowMinimumSize);
}

QSplitter* PictureWindow::pictureSplitter(
    Qt::Orientation orientation, const QString& name, QWidget* picture, QWidget* table)
{
    auto* splitter = new QSplitter(orientation);
    splitter->setObjectName(name);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(picture);
    splitter->addWidget(table);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    keepMovedSplitter(*splitter);
    // Kept without ownership and never taken out again, so the splitter must live as long as the
    // window can be shown or resized. It has no parent until the caller places it.
    m_splitters.push_back(splitter);
    return splitter;
}

void PictureWindow::fitSplitters()
{
    for (QSplitter* splitter : m_splitters)
        fitTableInSplitter(*splitter);
}

bool PictureWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+C is the window's wherever the keyboard is, so that no control copies its own way.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            // Accepting the ShortcutOverride makes Qt send the key on as a KeyPress instead of
            // firing a shortcut. Only that KeyPress copies, so one stroke does not copy twice.
            event->accept();
            if (event->type() == QEvent::KeyPress)
                copyTable();
            return true;
        }
    }
    return KeyPreviewDialog::eventFilter(watched, event);
}

void PictureWindow::resizeEvent(QResizeEvent* event)
{
    KeyPreviewDialog::resizeEvent(event);
    fitSplitters();
}

void PictureWindow::showEvent(QShowEvent* event)
{
    KeyPreviewDialog::showEvent(event);
    fitSplitters();
}

} // namespace vorlane::app
