// The main window's keys beyond Tab: Ctrl+P prints, Ctrl+O opens a document, F1 opens the
// about box, Ctrl+Tab and Ctrl+Shift+Tab go to the next and the previous page, and Enter or a
// double-click on a word opens its occurrences. (Ctrl+C belongs to the copy actions.)

#include <QKeyEvent>
#include <QListWidget>
#include <QShortcut>
#include <QTabWidget>

#include "app/widgets/error_handler.h"
#include "app/widgets/key_action.h"
#include "main_window.h"

namespace vorlane::app {

void MainWindow::createShortcuts()
{
    const auto guarded = [this](void (MainWindow::*handler)()) {
        return [this, handler] { runGuarded([&] { (this->*handler)(); }); };
    };
    auto* print = new QShortcut(QKeySequence::Print, this);
    print->setObjectName(QStringLiteral("printShortcut"));
    connect(print, &QShortcut::activated, this, guarded(&MainWindow::onPrintClicked));
    auto* open = new QShortcut(QKeySequence::Open, this);
    open->setObjectName(QStringLiteral("openShortcut"));
    connect(open, &QShortcut::activated, this, guarded(&MainWindow::openDocumentDialog));
    auto* about = new QShortcut(QKeySequence(Qt::Key_F1), this);
    about->setObjectName(QStringLiteral("aboutShortcut"));
    connect(about, &QShortcut::activated, this, guarded(&MainWindow::onAboutClicked));
    // Round from the last page to the first, wherever the focus is.
    const auto turnPage = [this](int step) {
        return [this, step] {
            m_pages->setCurrentIndex((m_pages->currentIndex() + step + m_pages->count()) % m_pages->count());
        };
    };
    auto* nextPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    nextPage->setObjectName(QStringLiteral("nextPageShortcut"));
    connect(nextPage, &QShortcut::activated, this, turnPage(1));
    auto* previousPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    previousPage->setObjectName(QStringLiteral("previousPageShortcut"));
    connect(previousPage, &QShortcut::activated, this, turnPage(-1));

    new KeyAction(
        m_wordList,
        [](const QKeyEvent& key) {
            return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && !key.isAutoRepeat();
        },
        guarded(&MainWindow::onViewOccurrencesClicked));
    connect(m_wordList, &QListWidget::itemDoubleClicked, this, guarded(&MainWindow::onViewOccurrencesClicked));
}

} // namespace vorlane::app
