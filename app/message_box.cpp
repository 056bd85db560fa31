/*
 * Shows modal message boxes, or in test mode records their texts and answers at once without
 * opening a window. The public calls choose an icon and pass through show(), where the two modes
 * part. The mode, the next answer and the recorded texts are shared by the whole program, so they
 * carry over from one caller to the next until reset.
 */
#include "message_box.h"

#include <QCoreApplication>

namespace vorlane::app {

namespace {

bool s_testMode = false;
QMessageBox::StandardButton s_nextAnswer = QMessageBox::NoButton;
QStringList s_recorded;

} // namespace

QMessageBox::StandardButton MessageBox::information(QWidget* parent, const QString& text)
{
    return show(QMessageBox::Information, parent, text);
}

QMessageBox::StandardButton MessageBox::critical(QWidget* parent, const QString& text)
{
    return show(QMessageBox::Critical, parent, text);
}

QMessageBox::StandardButton MessageBox::show(QMessageBox::Icon icon, QWidget* parent, const QString& text)
{
    if (s_testMode) {
        s_recorded.append(text);
        const QMessageBox::StandardButton answer = s_nextAnswer != QMessageBox::NoButton ? s_nextAnswer : QMessageBox::Ok;
        // An answer serves one message; the next gets Ok unless another is set.
        s_nextAnswer = QMessageBox::NoButton;
        return answer;
    }
    // The application's name is the title, as the platform's own error boxes show it.
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void MessageBox::setTestMode(bool enabled)
{
    // Switching the mode keeps the recorded texts and an unused answer.
    s_testMode = enabled;
}

void MessageBox::setNextAnswer(QMessageBox::StandardButton answer)
{
    s_nextAnswer = answer;
}

QStringList MessageBox::recordedMessages()
{
    return s_recorded;
}

void MessageBox::clearRecordedMessages()
{
    s_recorded.clear();
}

} // namespace vorlane::app
