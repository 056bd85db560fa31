/*
 * Shows a modal box, or passes its icon and text to the one hook kept for the whole process.
 */
#include "information_box.h"

#include <QApplication>

namespace vorlane::app {

namespace {

MessageBoxHook& messageBoxHook()
{
    static MessageBoxHook hook;
    return hook;
}

} // namespace

void showMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    if (messageBoxHook()) {
        messageBoxHook()(icon, text);
        return;
    }
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    // Plain text keeps markup characters in a message visible instead of letting them format it.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void setMessageBoxHook(MessageBoxHook hook)
{
    messageBoxHook() = std::move(hook);
}

} // namespace vorlane::app
