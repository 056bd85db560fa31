#include "occurrences_window.h"

#include "analysis/analysis.h"
#include "analysis/display_text.h"
#include "analysis/occurrence_finder.h"
#include "analysis/text_search.h"
#include "app/center_over.h"
#include "app/hot_label.h"
#include "app/message_box.h"
#include "app/text_box_lines.h"
#include "app/word_highlighter.h"
#include "app/word_list_items.h"
#include "print/window_font.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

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

QString displayString(std::string_view bytes)
{
    const std::string utf8 = displayUtf8(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

const QListWidgetItem* selectedLine(const QListWidget* list)
{
    if (list->currentItem() != nullptr && list->currentItem()->isSelected())
        return list->currentItem();
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

// The finder on the document's text, with the word and limit `analysis` holds.
void findOccurrencesOfSearchWord(Analysis& analysis)
{
    Occurrences found = findOccurrences(analysis.WorkingText, analysis.SearchWord, analysis.OccurrenceLimit);
    analysis.OccurrenceCount = found.count;
    analysis.OccurrenceText = std::move(found.text);
}

} // namespace

TForm2::TForm2(QWidget* owner) : TKeyPreviewDialog(owner)
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setMinimumSize(DesignSize);
    resize(DesignSize);
    setFont(print::windowFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(201, 223, 245));
    setPalette(colours);
    setAutoFillBackground(true);

    RichEdit1 = new QPlainTextEdit(this); // created first: first in the tab order
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEdit1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_highlighter = new WordHighlighter(this);
    m_highlighter->setDocument(RichEdit1->document());

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText); // a word is never read as mark-up
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    hbClose = new THotLabel(QStringLiteral("Close"), this);
    hbClose->setObjectName(QStringLiteral("hbClose"));
    connect(hbClose, &THotLabel::clicked, this, &TForm2::hbCloseClick);
    placeControls();

    RichEdit1->setFocus();
    enableKeyPreview();
}

void TForm2::showOccurrenceText(std::string_view word, int limit, std::string_view occurrenceText)
{
    m_word = word;
    const QString shownWord = displayString(word);
    Label1->setText(QStringLiteral("Due to wordwrap in the source document, a \"line\" may be an entire "
                                   "paragraph and multiple instances of \"")
                    + shownWord + QStringLiteral("\" may occur in the same \"line\"."));
    setWindowTitle(QString::number(limit) + QStringLiteral(" occurrences of \"") + shownWord
                   + QStringLiteral("\""));

    // The word is marked as the text goes in, in the same pass.
    m_highlighter->setWord(shownWord);
    RichEdit1->setPlainText(textBoxLines(occurrenceText));
    RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
}

void TForm2::followAnalysis(Analysis& analysis)
{
    if (m_word.empty())
        return;
    const OccurrenceSearch search = occurrenceSearchFor(m_word, analysis.WordCounts);
    int limit = search.limit;
    // A word that occurs once is in no list; without a working text there is no line at all.
    if (limit == 0 && analysis.HasWorkingText)
        limit = 1;
    analysis.SearchWord = search.word;
    analysis.OccurrenceLimit = limit;
    analysis.OccurrenceCount = 0;
    analysis.OccurrenceText.clear();
    if (limit > 0)
        findOccurrencesOfSearchWord(analysis);
    if (analysis.OccurrenceCount == 0)
        limit = 0;
    analysis.OccurrenceLimit = limit;
    showOccurrenceText(analysis.SearchWord, limit, analysis.OccurrenceText);
}

void TForm2::resizeEvent(QResizeEvent* event)
{
    TKeyPreviewDialog::resizeEvent(event);
    placeControls();
}

void TForm2::placeControls()
{
    // At the designed size: label 12, 8, 577 x 25; text box 12, 44, 577 x 237; link 288, 290.
    const int innerWidth = width() - 2 * SideMargin - 2;
    Label1->setGeometry(SideMargin, 8, innerWidth, 25);
    RichEdit1->setGeometry(SideMargin, TextBoxTop, innerWidth, height() - TextBoxTop - TextBoxBottomMargin);
    hbClose->setGeometry((width() - 27) / 2, height() - CloseLinkBottomMargin, 27, 14);
}

void TForm2::hbCloseClick()
{
    accept();
}

void hbViewOccurrencesClick(QWidget* mainWindow, const QListWidget* lbWords, Analysis& analysis)
{
    if (lbWords->count() == 0)
        return;
    const QListWidgetItem* line = selectedLine(lbWords);
    if (line == nullptr) {
        MessageBox::information(mainWindow, QStringLiteral("Please select a word to view occurrences of."));
        return;
    }

    const std::optional<WordCount> entry = wordCountOf(*line);
    if (!entry || entry->word.empty() || entry->count == 0 || entry->count > std::numeric_limits<int>::max())
        return;
    // The line holds the word as the A to Z list has it and its count there.
    analysis.SearchWord = entry->word;
    analysis.OccurrenceLimit = static_cast<int>(entry->count);
    ShowOccurrences(mainWindow, analysis);
}

void ShowOccurrences(QWidget* owner, Analysis& analysis)
{
    findOccurrencesOfSearchWord(analysis);
    TForm2 form(owner);
    if (owner != nullptr)
        CenterOver(owner, &form);
    form.showOccurrenceText(analysis.SearchWord, analysis.OccurrenceLimit, analysis.OccurrenceText);
    form.exec();
}

} // namespace vorlane::app
