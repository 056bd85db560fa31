#include "occurrences_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "analysis/document_analysis.h"
#include "analysis/occurrence_finder.h"
#include "analysis/text_search.h"
#include "app/platform/byte_strings.h"
#include "app/widgets/center_over.h"
#include "app/widgets/text_box_lines.h"
#include "ui/link_label.h"
#include "ui/window_font.h"
#include "word_highlighter.h"

namespace vorlane::app {

namespace {

// The designed client size, the smallest the window can be made.
constexpr QSize DesignSize(603, 314);
// Margins of the designed layout: the text box ends 12 pixels from the right edge and 33 from
// the bottom, where the "Close" link sits 24 pixels up, centred.
constexpr int SideMargin = 12;
constexpr int TextBoxTop = 44;
constexpr int TextBoxBottomMargin = 33;
constexpr int CloseLinkBottomMargin = 24;

} // namespace

OccurrencesWindow::OccurrencesWindow(QWidget* owner) : KeyPreviewDialog(owner)
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setMinimumSize(DesignSize);
    resize(DesignSize);
    setFont(ui::windowFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(201, 223, 245));
    setPalette(colours);
    setAutoFillBackground(true);

    m_textBox = new QPlainTextEdit(this); // created first: first in the tab order
    m_textBox->setObjectName(QStringLiteral("RichEdit1"));
    m_textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_textBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_highlighter = new WordHighlighter(this);
    m_highlighter->setDocument(m_textBox->document());

    m_wordCaption = new QLabel(this);
    m_wordCaption->setObjectName(QStringLiteral("Label1"));
    m_wordCaption->setWordWrap(true);
    m_wordCaption->setTextFormat(Qt::PlainText); // a word is never read as mark-up
    m_wordCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_closeLink = new ui::LinkLabel(QStringLiteral("Close"), this);
    m_closeLink->setObjectName(QStringLiteral("hbClose"));
    connect(m_closeLink, &ui::LinkLabel::clicked, this, &OccurrencesWindow::onCloseClicked);
    placeControls();

    m_textBox->setFocus();
    enableKeyPreview();
}

void OccurrencesWindow::showOccurrenceText(std::string_view word, int limit, std::string_view occurrenceText)
{
    m_word = word;
    const QString shownWord = displayString(word);
    m_wordCaption->setText(QStringLiteral("Due to wordwrap in the source document, a \"line\" may be an entire "
                                          "paragraph and multiple instances of \"")
        + shownWord + QStringLiteral("\" may occur in the same \"line\"."));
    setWindowTitle(QString::number(limit) + QStringLiteral(" occurrences of \"") + shownWord + QStringLiteral("\""));

    // The word is marked as the text goes in, in the same pass.
    m_highlighter->setWord(shownWord);
    m_textBox->setPlainText(textBoxLines(occurrenceText));
    m_textBox->setTextCursor(QTextCursor(m_textBox->document()));
}

void OccurrencesWindow::followAnalysis(const DocumentAnalysis& document)
{
    if (m_word.empty())
        return;
    const OccurrenceSearch search = occurrenceSearchFor(m_word, document.wordCounts);
    int limit = search.limit;
    // A word that occurs once is in no list; without a working text there is no line at all.
    if (limit == 0 && document.hasText)
        limit = 1;
    Occurrences found;
    if (limit > 0)
        found = findOccurrences(document.text, search.word, limit);
    if (found.count == 0)
        limit = 0;
    showOccurrenceText(search.word, limit, found.text);
}

void OccurrencesWindow::resizeEvent(QResizeEvent* event)
{
    KeyPreviewDialog::resizeEvent(event);
    placeControls();
}

void OccurrencesWindow::placeControls()
{
    // At the designed size: label 12, 8, 577 x 25; text box 12, 44, 577 x 237; link 288, 290.
    const int innerWidth = width() - 2 * SideMargin - 2;
    m_wordCaption->setGeometry(SideMargin, 8, innerWidth, 25);
    m_textBox->setGeometry(SideMargin, TextBoxTop, innerWidth, height() - TextBoxTop - TextBoxBottomMargin);
    m_closeLink->setGeometry((width() - 27) / 2, height() - CloseLinkBottomMargin, 27, 14);
}

void OccurrencesWindow::onCloseClicked()
{
    accept();
}

void showOccurrences(QWidget* owner, std::string_view text, std::string_view word, int limit)
{
    const Occurrences found = findOccurrences(text, word, limit);
    OccurrencesWindow form(owner);
    if (owner != nullptr)
        centerOver(owner, &form);
    form.showOccurrenceText(word, limit, found.text);
    form.exec();
}

} // namespace vorlane::app
