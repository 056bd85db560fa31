// Copying from the main window: the figures of the "Document" page (Ctrl+C there, or its
// context menu) and the lines of the word list (its context menu, or Ctrl+C in it).

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QShortcut>
#include <QTabWidget>

#include "app/file_list/file_list_box.h"
#include "app/platform/byte_strings.h"
#include "app/widgets/error_handler.h"
#include "app/widgets/key_action.h"
#include "clipboard_text.h"
#include "main_window.h"

namespace vorlane::app {

namespace {

QAction* contextAction(QWidget* owner, const char* name, const QString& caption)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QLatin1String(name));
    owner->addAction(action);
    owner->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

void putOnClipboard(const QString& text)
{
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

} // namespace

void MainWindow::createCopyActions()
{
    QAction* figures = contextAction(m_documentPage, "actCopyFigures", QStringLiteral("Copy figures"));
    connect(figures, &QAction::triggered, this, [this] { runGuarded([this] { copyFigures(); }); });

    QAction* selected = contextAction(m_wordList, "actCopyWords", QStringLiteral("Copy selected lines"));
    connect(selected, &QAction::triggered, this, [this] { runGuarded([this] { copyWordLines(false); }); });
    QAction* whole = contextAction(m_wordList, "actCopyWordList", QStringLiteral("Copy whole list"));
    connect(whole, &QAction::triggered, this, [this] { runGuarded([this] { copyWordLines(true); }); });

    // Ctrl+C: the word lines while the word list holds the focus, else the figures while the
    // "Document" page shows.
    const auto copyShown = [this] {
        runGuarded([this] {
            if (m_wordList->hasFocus())
                copyWordLines(false);
            else if (m_pages->currentWidget() == m_documentPage)
                copyFigures();
        });
    };
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    copy->setObjectName(QStringLiteral("copyShortcut"));
    connect(copy, &QShortcut::activated, this, copyShown);
    // The lists would copy their current line themselves.
    const auto isCopy = [](const QKeyEvent& key) { return key.matches(QKeySequence::Copy); };
    new KeyAction(m_fileList, isCopy, copyShown);
    new KeyAction(m_wordList, isCopy, [this] { runGuarded([this] { copyWordLines(false); }); });
}

void MainWindow::copyFigures()
{
    putOnClipboard(figuresText(pathFromBytes(m_document.path), m_statisticsCaption, m_readabilityCaption));
}

void MainWindow::copyWordLines(bool wholeList)
{
    QStringList lines;
    for (int i = 0; i < m_wordList->count(); ++i) {
        if (wholeList || m_wordList->item(i)->isSelected())
            lines.append(m_wordList->item(i)->text());
    }
    putOnClipboard(listLinesText(lines));
}

} // namespace vorlane::app
