/*
 * Holds the word list with its two order buttons and two links, and fills the list on request. The
 * order is read from the buttons at the moment showWords() runs; nothing here connects to them, so
 * a change of order shows only after another showWords(). Both fill methods clear the list first,
 * so words and the note do not mix.
 */
#include "word_frequency_page.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "figure_tooltips.h"
#include "ui/link_label.h"
#include "word_list_items.h"

namespace vorlane::app {

namespace {

constexpr char TooLargeLine[] = "(file too large)";

} // namespace

WordFrequencyPage::WordFrequencyPage(QWidget* parent) : QWidget(parent)
{
    m_repeatedWordsLink = new ui::LinkLabel(QStringLiteral("Repeated words and phrases"), this);
    m_repeatedWordsLink->setObjectName(QStringLiteral("hbRepeatedWords"));
    m_repeatedWordsLink->setEnabled(false);
    m_aToZButton = new QRadioButton(QStringLiteral("A to Z"), this);
    m_aToZButton->setObjectName(QStringLiteral("rbAtoZ"));
    // The two radio buttons share a parent, so Qt keeps them exclusive: checking one unchecks the
    // other.
    m_aToZButton->setChecked(true);
    m_byCountButton = new QRadioButton(QStringLiteral("Frequency"), this);
    m_byCountButton->setObjectName(QStringLiteral("RadioButton1"));
    m_wordList = new QListWidget(this);
    m_wordList->setObjectName(QStringLiteral("lbWords"));
    m_wordList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the list measure one line and use its size for the rest, which holds while the lines
    // have the same height and spares time on long lists.
    m_wordList->setUniformItemSizes(true);
    m_wordList->setToolTip(wrappedToolTip(wordListToolTip()));
    m_viewOccurrencesLink = new ui::LinkLabel(QStringLiteral("View all word occurrences"), this);
    m_viewOccurrencesLink->setObjectName(QStringLiteral("hbViewOccurrences"));
    m_viewOccurrencesLink->setEnabled(false);
    m_viewOccurrencesLink->setVisible(false);

    auto* order = new QHBoxLayout;
    order->setSpacing(16);
    order->addWidget(m_aToZButton);
    order->addWidget(m_byCountButton);
    order->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(4);
    layout->addWidget(m_repeatedWordsLink, 0, Qt::AlignHCenter);
    layout->addLayout(order);
    layout->addWidget(m_wordList, 1);
    layout->addWidget(m_viewOccurrencesLink, 0, Qt::AlignHCenter);
}

void WordFrequencyPage::showWords(const WordCountList& words)
{
    m_wordList->clear();
    addWordListItems(*m_wordList, words, !m_aToZButton->isChecked());
}

void WordFrequencyPage::showTooLarge()
{
    m_wordList->clear();
    // Constructing the item with the list as parent also adds it. It gets no WordRole data, which
    // is how wordCountOf() tells it from a word's line.
    auto* line = new QListWidgetItem(QLatin1String(TooLargeLine), m_wordList);
    line->setToolTip(wrappedToolTip(fileTooLargeToolTip()));
}

void WordFrequencyPage::checkAtoZ()
{
    m_aToZButton->setChecked(true);
}

} // namespace vorlane::app
