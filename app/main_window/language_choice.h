#pragma once
// The Readability page's "Language:" choice: "Automatic" (the language is detected in each
// text), then each language Vorlane has measures for by its own name: English, Deutsch,
// Français, Español, Italiano, Nederlands. Its items carry the setting: AutomaticLanguage or
// the language's code, as TextOptions::language and the settings file keep it.

#include <string>
#include <string_view>

class QComboBox;

namespace vorlane::app {

// The choice, named "cmbLanguage", on Automatic.
QComboBox* newLanguageChoice();

// The setting the choice is on.
std::string chosenLanguage(const QComboBox& choice);

// Puts the choice on `setting`; Automatic for a setting it does not list.
void showLanguageSetting(QComboBox& choice, std::string_view setting);

} // namespace vorlane::app
