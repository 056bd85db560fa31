#pragma once
// The program's message boxes, with a hook for tests: in test mode no box is shown, each
// message is recorded and answered at once (with the answer set beforehand, or OK).

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

namespace vorlane::app {

class MessageBox {
public:
    // An information message with a single OK button.
    static QMessageBox::StandardButton information(QWidget* parent, const QString& text);
    // A warning with a single OK button.
    static QMessageBox::StandardButton warning(QWidget* parent, const QString& text);
    // An error message with a single OK button.
    static QMessageBox::StandardButton critical(QWidget* parent, const QString& text);
    // A question with Yes and No, No the default: for what cannot be undone. In test mode the
    // answer set beforehand (else OK, which is not Yes).
    static QMessageBox::StandardButton question(QWidget* parent, const QString& text);

    // Test hooks.
    struct Message {
        QMessageBox::Icon icon;
        QString text;
    };
    static void setTestMode(bool enabled);
    static void setNextAnswer(QMessageBox::StandardButton answer);
    static QList<Message> recorded();
    static QStringList recordedMessages();
    static void clearRecordedMessages();

private:
    static QMessageBox::StandardButton show(QMessageBox::Icon icon, QWidget* parent, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
};

} // namespace vorlane::app
