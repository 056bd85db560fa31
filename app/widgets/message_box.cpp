/*
 * Shows modal message boxes under the application's title or, in test mode, records each message
 * and returns an answer without opening a box. The public message calls differ in icon and buttons
 * and meet in show(), which chooses between the two paths. The test state is static and shared by
 * all callers, so it lasts from one test to the next until it is changed or cleared.
 */
#include "message_box.h"

#include "app/platform/application_title.h"

namespace vorlane::app {

namespace {

bool s_testMode = false;
QMessageBox::StandardButton s_nextAnswer = QMessageBox::NoButton;
QList<MessageBox::Message> s_recorded;

} // namespace

QMessageBox::StandardButton MessageBox::information(QWidget* parent, const QString& text)
{
    return show(QMessageBox::Information, parent, text);
}

QMessageBox::StandardButton MessageBox::warning(QWidget* parent, const QString& text)
{
    return show(QMessageBox::Warning, parent, text);
}

QMessageBox::StandardButton MessageBox::critical(QWidget* parent, const QString& text)
{
    return show(QMessageBox::Critical, parent, text);
}

QMessageBox::StandardButton MessageBox::question(QWidget* parent, const QString& text)
{
    return show(QMessageBox::Question, parent, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

QMessageBox::StandardButton MessageBox::show(QMessageBox::Icon icon, QWidget* parent, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    if (s_testMode) {
        s_recorded.append({icon, text});
        const QMessageBox::StandardButton answer
            = s_nextAnswer != QMessageBox::NoButton ? s_nextAnswer : QMessageBox::Ok;
        // A prepared answer serves one message: after setNextAnswer(Yes), two questions in a row
        // get Yes and then OK.
        s_nextAnswer = QMessageBox::NoButton;
        return answer;
    }
    // The application's title, as the platform's own error boxes show it.
    QMessageBox box(icon, QString::fromLatin1(ApplicationTitle), text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // Messages quote file names and document words: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void MessageBox::setTestMode(bool enabled)
{
    // Switching the mode leaves the recorded messages and a pending answer as they are, so a test
    // that needs a fresh start resets those too.
    s_testMode = enabled;
}

void MessageBox::setNextAnswer(QMessageBox::StandardButton answer)
{
    s_nextAnswer = answer;
}

QList<MessageBox::Message> MessageBox::recorded()
{
    return s_recorded;
}

QStringList MessageBox::recordedMessages()
{
    QStringList texts;
    for (const Message& message : s_recorded)
        texts.append(message.text);
    return texts;
}

void MessageBox::clearRecordedMessages()
{
    s_recorded.clear();
}

} // namespace vorlane::app
