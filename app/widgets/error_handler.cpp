#include "error_handler.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include "app/platform/byte_strings.h"
#include "message_box.h"

namespace vorlane::app {

namespace {

QWidget* messageOwner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

} // namespace

void showError(const std::exception& error)
{
    // Messages carry file names, which are bytes: shown as UTF-8 where valid.
    MessageBox::critical(messageOwner(), displayString(error.what()));
}

void showUnknownError()
{
    MessageBox::critical(messageOwner(), QStringLiteral("An unexpected error occurred."));
}

} // namespace vorlane::app
