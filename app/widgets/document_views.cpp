/*
 * Holds the setup that the document views share, so that their text boxes, tables, analysis
 * options and shown text agree.
 */
#include "document_views.h"

#include <QHeaderView>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTableView>

namespace vorlane::app {

QPlainTextEdit* createDocumentTextBox(QWidget* parent)
{
    auto* textBox = new QPlainTextEdit(parent);
    textBox->setObjectName(QStringLiteral("reText"));
    textBox->setReadOnly(true);
    textBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    textBox->setFocusPolicy(Qt::StrongFocus);
    textBox->setTabChangesFocus(true);
    textBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette colours = textBox->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    textBox->setPalette(colours);
    return textBox;
}

void setUpDocumentTable(QTableView* table)
{
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Worked out once from the font the table has now, so set the font first: a font height of 15
    // pixels gives rows of 19.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->horizontalHeader()->setHighlightSections(false);
}

void collectForDocumentViews(DocumentAnalysisOptions& options)
{
    options.standardModel = true;
    options.standardModelTextLimit = WordListTextBound;
}

std::string viewText(std::string_view workingText, std::size_t limit)
{
    std::string text(workingText.substr(0, limit));
    // Only one line end is removed: a text ending in two CR LF pairs keeps the first. Cutting at
    // the end alone leaves the remaining bytes at their offsets, so positions counted in the
    // working text still fit.
    if (text.ends_with("\r\n"))
        text.resize(text.size() - 2);
    return text;
}

} // namespace vorlane::app
