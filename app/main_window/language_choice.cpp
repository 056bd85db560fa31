/*
 * Fills the combo box with a visible name per item and the matching setting as its item data, so
 * that the rest of the code works on the data and not on the caption or row. Reading takes the
 * current item's data, showing searches for it, and both fall back to the automatic setting.
 */
#include "language_choice.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "analysis/language/language_table.h"
#include "analysis/text_options.h"
#include "figure_tooltips.h"

namespace vorlane::app {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QComboBox* newLanguageChoice()
{
    auto* choice = new QComboBox;
    choice->setObjectName(QStringLiteral("cmbLanguage"));
    // Has to stay the first item, because showLanguageSetting() falls back to index 0.
    choice->addItem(QStringLiteral("Automatic"), fromUtf8(AutomaticLanguage));
    for (const LanguageRow& row : languageRows())
        choice->addItem(fromUtf8(row.ownName), fromUtf8(row.code));
    choice->setToolTip(wrappedToolTip(QStringLiteral(
        "The language the measures on this page read the text in: its sentences, words and syllables, its "
        "measures and verdict, and the function words the repetition view leaves out.\n"
        "Automatic: the language is detected in the text's first 2,000 words; a text too short or too mixed to "
        "tell is read as English.")));
    return choice;
}

std::string chosenLanguage(const QComboBox& choice)
{
    const QString setting = choice.currentData().toString();
    // With no current item the data is an invalid QVariant, which turns into an empty string.
    return setting.isEmpty() ? std::string(AutomaticLanguage) : setting.toStdString();
}

void showLanguageSetting(QComboBox& choice, std::string_view setting)
{
    // Keeps the box from emitting its change signals, so that showing a setting is not taken for a
    // user's choice.
    const QSignalBlocker quiet(&choice);
    const int index = choice.findData(fromUtf8(setting));
    choice.setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace vorlane::app
