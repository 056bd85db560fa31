#pragma once
// The application object: a QApplication whose event delivery shows any error that escapes
// an event handler instead of ending the program.

#include <QApplication>

namespace vorlane::app {

class VorlaneApplication : public QApplication {
public:
    VorlaneApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace vorlane::app
