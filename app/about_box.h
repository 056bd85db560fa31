#pragma once
// The about box: product name, description, copyright notice and a button to the web page.

#include <QString>

class QWidget;

namespace vorlane::app {

// Shows the modal about box over `owner`; returns when it has been closed.
void ShowAboutBox(QWidget* owner, const QString& title, const QString& description, const QString& notice,
                  const QString& address);

} // namespace vorlane::app
