// The main window's keys beyond Tab: Ctrl+P prints, Ctrl+O opens a document, F1 opens the
// about box, and Enter or a double-click on a word opens its occurrences. (Ctrl+C belongs to
// the copy actions.)

#include "main_window.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QShortcut>

#include "error_handler.h"
#include "key_action.h"

namespace vorlane::app {

void TForm1::createShortcuts()
{
    const auto guarded = [this](void (TForm1::*handler)()) {
        return [this, handler] { runGuarded([&] { (this->*handler)(); }); };
    };
    auto* print = new QShortcut(QKeySequence::Print, this);
    print->setObjectName(QStringLiteral("printShortcut"));
    connect(print, &QShortcut::activated, this, guarded(&TForm1::hbPrintVorlaneClick));
    auto* open = new QShortcut(QKeySequence::Open, this);
    open->setObjectName(QStringLiteral("openShortcut"));
    connect(open, &QShortcut::activated, this, guarded(&TForm1::openDocumentDialog));
    auto* about = new QShortcut(QKeySequence(Qt::Key_F1), this);
    about->setObjectName(QStringLiteral("aboutShortcut"));
    connect(about, &QShortcut::activated, this, guarded(&TForm1::HotLabel1Click));

    new KeyAction(
        lbWords,
        [](const QKeyEvent& key) {
            return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && !key.isAutoRepeat();
        },
        guarded(&TForm1::hbViewOccurrencesClick));
    connect(lbWords, &QListWidget::itemDoubleClicked, this, guarded(&TForm1::hbViewOccurrencesClick));
}

} // namespace vorlane::app
