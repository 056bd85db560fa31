#pragma once
// Short texts of our own, one per language, with their sentences, words and syllables counted
// by hand (syllables as said: German "Bi-bli-o-thek" 4, French "fe-nêtre" 2 with its mute e,
// Spanish "pe-rió-di-co" 4, Italian "gior-na-le" 3, Dutch "bi-bli-o-theek" 4, Russian one per
// vowel letter, the vowelless preposition "в" counted as one, as every word with a letter is).

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace vorlane {

struct LanguageText {
    std::string code;
    std::string text;
    std::int64_t sentences;
    std::int64_t words;
    std::int64_t syllables;
};

// For a test's name in GoogleTest's output.
inline void PrintTo(const LanguageText& text, std::ostream* out)
{
    *out << text.code;
}

inline std::span<const LanguageText> languageTexts()
{
    static const LanguageText texts[] = {
        {"en",
            "The library opens at nine in the morning. Children may borrow three books at a time, and most of them "
            "choose stories about animals. Their parents often stay to read the newspaper by the window.",
            3, 35, 50},
        {"de",
            "Die Bibliothek öffnet um neun Uhr morgens. Kinder dürfen drei Bücher auf einmal ausleihen, und die "
            "meisten wählen Geschichten über Tiere. Ihre Eltern bleiben oft da und lesen am Fenster die Zeitung.",
            3, 32, 55},
        {"fr",
            "La bibliothèque ouvre à neuf heures du matin. Chaque enfant peut emprunter trois livres à la fois, et il "
            "choisit souvent des histoires d'animaux. Son père reste souvent pour lire le journal près de la fenêtre.",
            3, 36, 51},
        {"es",
            "La biblioteca abre a las nueve de la mañana. Los niños pueden llevarse tres libros a la vez, y casi todos "
            "eligen cuentos de animales. Sus padres suelen quedarse a leer el periódico junto a la ventana.",
            3, 37, 68},
        {"it",
            "La biblioteca apre alle nove del mattino. I bambini possono prendere in prestito tre libri alla volta, e "
            "quasi tutti scelgono storie di animali. I loro genitori spesso restano a leggere il giornale vicino alla "
            "finestra.",
            3, 36, 79},
        {"nl",
            "De bibliotheek gaat om negen uur open. Kinderen mogen drie boeken tegelijk lenen, en de meesten kiezen "
            "verhalen over dieren. Hun ouders blijven vaak om bij het raam de krant te lezen.",
            3, 32, 53},
        {"ru",
            "Библиотека открывается в девять часов утра. Дети могут брать три книги за раз, и большинство выбирает "
            "рассказы о животных. Их родители часто остаются почитать газету у окна.",
            3, 27, 62},
    };
    return texts;
}

inline const LanguageText& languageText(std::string_view code)
{
    for (const LanguageText& text : languageTexts()) {
        if (text.code == code)
            return text;
    }
    return languageTexts()[0];
}

} // namespace vorlane
