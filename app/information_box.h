#pragma once
// Message boxes with an OK button alone, and a hook that lets tests answer them unseen.

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace vorlane::app {

// Shows `text` in a modal message box of the given kind (information, warning) with OK alone.
void showMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text);

inline void showInformation(QWidget* parent, const QString& text)
{
    showMessageBox(parent, QMessageBox::Information, text);
}

// While a hook is set, message boxes are handed to it instead of being shown. Tests only;
// an empty hook shows them again.
using MessageBoxHook = std::function<void(QMessageBox::Icon icon, const QString& text)>;
void setMessageBoxHook(MessageBoxHook hook);

} // namespace vorlane::app
