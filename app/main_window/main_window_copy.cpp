// Copying from the main window: the shown page (Ctrl+C wherever the focus is, or the pages'
// "Copy figures") and the lines of the word list (its context menu, or Ctrl+C in it).

#include <QAbstractSpinBox>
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
#include "document_page.h"
#include "main_window.h"
#include "readability_page.h"

namespace vorlane::app {

namespace {

// Adds an entry to the context menu of `owner`, which also owns the action. The ActionsContextMenu
// policy builds the menu from the widget's own action list, so calls for the same widget add up,
// in call order: the word list gets "Copy selected lines" above "Copy whole list".
QAction* contextAction(QWidget* owner, const char* name, const QString& caption)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QLatin1String(name));
    owner->addAction(action);
    owner->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

// An empty text leaves the clipboard's present content in place instead of wiping it.
void putOnClipboard(const QString& text)
{
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

} // namespace

// Needs the pages, the word list and the file list to exist already, since the actions and key
// handlers are attached to them here. Each handler goes through runGuarded, so an exception from
// copying does not escape into Qt's event loop.
void MainWindow::createCopyActions()
{
    QAction* figures = contextAction(m_documentPage, "actCopyFigures", QStringLiteral("Copy figures"));
    connect(figures, &QAction::triggered, this, [this] { runGuarded([this] { copyFigures(); }); });
    QAction* readability = contextAction(m_readabilityPage, "actCopyReadability", QStringLiteral("Copy figures"));
    connect(readability, &QAction::triggered, this, [this] { runGuarded([this] { copyFigures(); }); });

    QAction* selected = contextAction(m_wordList, "actCopyWords", QStringLiteral("Copy selected lines"));
    connect(selected, &QAction::triggered, this, [this] { runGuarded([this] { copyWordLines(false); }); });
    QAction* whole = contextAction(m_wordList, "actCopyWordList", QStringLiteral("Copy whole list"));
    connect(whole, &QAction::triggered, this, [this] { runGuarded([this] { copyWordLines(true); }); });

    // Ctrl+C: the word lines while the word list holds the focus, else the page shown.
    const auto copyShown = [this] {
        runGuarded([this] {
            if (m_wordList->hasFocus())
                copyWordLines(false);
            else
                copyFigures();
        });
    };
    // A QShortcut has window context by default, so it does not depend on which child of the
    // window holds the focus.
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    copy->setObjectName(QStringLiteral("copyShortcut"));
    connect(copy, &QShortcut::activated, this, copyShown);
    // The lists and the spin boxes would copy their own text themselves.
    const auto isCopy = [](const QKeyEvent& key) { return key.matches(QKeySequence::Copy); };
    new KeyAction(m_fileList, isCopy, copyShown);
    // findChildren searches all levels of the page, but only once: a spin box added to the page
    // later would not get this handler.
    for (QAbstractSpinBox* box : m_readabilityPage->findChildren<QAbstractSpinBox*>())
        new KeyAction(box, isCopy, copyShown);
    new KeyAction(m_wordList, isCopy, [this] { runGuarded([this] { copyWordLines(false); }); });
}

// The current tab decides what is copied. The last branch stands for the word list's page: Ctrl+C
// there with the focus outside the list takes the whole list, while inside it only the selected
// lines are taken.
void MainWindow::copyFigures()
{
    const QString path = pathFromBytes(m_document.path);
    if (m_pages->currentWidget() == m_readabilityPage)
        putOnClipboard(m_readabilityPage->copyText(path));
    else if (m_pages->currentWidget() == m_documentPage)
        putOnClipboard(figuresText(path, m_statisticsCaption, m_readabilityCaption));
    else
        copyWordLines(true);
}

// Walks the rows from top to bottom, so the lines come in list order and not in the order they
// were selected: rows 3 and then 1 clicked give row 1 before row 3.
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
