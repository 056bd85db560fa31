#pragma once
// The main window's "Word Frequency" page: the words that occur at least twice, "A to Z" or
// by "Frequency", with the links to a word's occurrences and to the repeated words and phrases.

#include <QWidget>

#include "analysis/word_frequency.h"

class QListWidget;
class QRadioButton;

namespace vorlane::ui {
class LinkLabel;
}

namespace vorlane::app {

class WordFrequencyPage : public QWidget {
    Q_OBJECT

public:
    explicit WordFrequencyPage(QWidget* parent = nullptr);

    // Fills the list with `words`, A to Z or by count as the radio buttons say.
    void showWords(const WordCountList& words);
    // The one line "(file too large)" in place of the words.
    void showTooLarge();
    // Checks "A to Z" (without filling the list again).
    void checkAtoZ();

    QListWidget* wordList() const { return m_wordList; }
    QRadioButton* aToZButton() const { return m_aToZButton; }
    QRadioButton* byCountButton() const { return m_byCountButton; }
    ui::LinkLabel* occurrencesLink() const { return m_viewOccurrencesLink; }
    ui::LinkLabel* repeatedWordsLink() const { return m_repeatedWordsLink; }

private:
    QRadioButton* m_aToZButton = nullptr;
    QRadioButton* m_byCountButton = nullptr;
    QListWidget* m_wordList = nullptr;
    ui::LinkLabel* m_viewOccurrencesLink = nullptr;
    ui::LinkLabel* m_repeatedWordsLink = nullptr;
};

} // namespace vorlane::app
