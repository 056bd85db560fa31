#include "in_view_formatter.h"

#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace vorlane::app {

InViewFormatter::InViewFormatter(QPlainTextEdit* editor) : QObject(editor), m_editor(editor) {}

void InViewFormatter::start()
{
    m_formatted.assign(static_cast<std::size_t>(m_editor->document()->blockCount()), false);
    // Scrolling, resizing and the layout of the text all ask for an update of the view.
    connect(m_editor, &QPlainTextEdit::updateRequest, this, &InViewFormatter::formatVisibleBlocks);
    formatVisibleBlocks();
}

void InViewFormatter::formatAgain(qsizetype start, qsizetype length)
{
    for (QTextBlock block = m_editor->document()->findBlock(static_cast<int>(start));
         block.isValid() && block.position() < start + std::max<qsizetype>(length, 1); block = block.next()) {
        if (static_cast<std::size_t>(block.blockNumber()) < m_formatted.size())
            m_formatted[static_cast<std::size_t>(block.blockNumber())] = false;
    }
}

void InViewFormatter::formatVisibleBlocks()
{
    if (m_formatting || m_formatted.empty())
        return;
    // Setting formats asks for an update of the view, which comes back here.
    const QScopedValueRollback formatting(m_formatting, true);
    const QWidget* view = m_editor->viewport();
    QTextBlock block = m_editor->cursorForPosition(QPoint(0, 0)).block();
    const QTextBlock last = m_editor->cursorForPosition(QPoint(view->width(), view->height())).block();
    bool formattedAny = false;
    for (; block.isValid() && block.blockNumber() <= last.blockNumber(); block = block.next()) {
        const auto number = static_cast<std::size_t>(block.blockNumber());
        if (number < m_formatted.size() && !m_formatted[number]) {
            m_formatted[number] = true;
            block.layout()->setFormats(blockFormats(block.position(), block.position() + block.length() - 1));
            formattedAny = true;
        }
    }
    // Colours and underlines take no room: the paragraphs are drawn again, not laid out again.
    if (formattedAny)
        m_editor->viewport()->update();
}

} // namespace vorlane::app
