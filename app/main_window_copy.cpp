// Copying from the main window: the figures of the "Document" page (Ctrl+C there, or its
// context menu) and the lines of the word list (its context menu, or Ctrl+C in it).

#include "main_window.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QShortcut>
#include <QTabWidget>

#include "clipboard_text.h"
#include "error_handler.h"
#include "file_list_box.h"
#include "key_action.h"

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

void TForm1::createCopyActions()
{
    QAction* figures = contextAction(tsStats, "actCopyFigures", QStringLiteral("Copy figures"));
    connect(figures, &QAction::triggered, this, [this] { runGuarded([this] { copyFigures(); }); });

    QAction* selected = contextAction(lbWords, "actCopyWords", QStringLiteral("Copy selected lines"));
    connect(selected, &QAction::triggered, this, [this] { runGuarded([this] { copyWordLines(false); }); });
    QAction* whole = contextAction(lbWords, "actCopyWordList", QStringLiteral("Copy whole list"));
    connect(whole, &QAction::triggered, this, [this] { runGuarded([this] { copyWordLines(true); }); });

    // Ctrl+C: the word lines while the word list holds the focus, else the figures while the
    // "Document" page shows.
    const auto copyShown = [this] {
        runGuarded([this] {
            if (lbWords->hasFocus())
                copyWordLines(false);
            else if (PageControl1->currentWidget() == tsStats)
                copyFigures();
        });
    };
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    copy->setObjectName(QStringLiteral("copyShortcut"));
    connect(copy, &QShortcut::activated, this, copyShown);
    // The lists would copy their current line themselves.
    const auto isCopy = [](const QKeyEvent& key) { return key.matches(QKeySequence::Copy); };
    new KeyAction(lbFiles, isCopy, copyShown);
    new KeyAction(lbWords, isCopy, [this] { runGuarded([this] { copyWordLines(false); }); });
}

void TForm1::copyFigures()
{
    putOnClipboard(figuresText(QFile::decodeName(QByteArray::fromStdString(m_analysis.CurrentFile)),
                               m_statisticsCaption, m_readabilityCaption));
}

void TForm1::copyWordLines(bool wholeList)
{
    QStringList lines;
    for (int i = 0; i < lbWords->count(); ++i) {
        if (wholeList || lbWords->item(i)->isSelected())
            lines.append(lbWords->item(i)->text());
    }
    putOnClipboard(listLinesText(lines));
}

} // namespace vorlane::app
