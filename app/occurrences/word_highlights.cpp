#include "word_highlights.h"

#include <QChar>
#include <string>

#include "analysis/char_classes.h"

namespace vorlane::app {

namespace {

// Word characters are ASCII; every other character (accented letters included) separates
// words, as it does when the analysis builds its word lists.
bool isWordChar(char16_t c)
{
    return c < 128 && inTable(WordChars, static_cast<char>(c));
}

// ASCII folds 'A'..'Z' only, as the analysis does; other characters use Unicode's simple case
// folding, but never onto ASCII, so the Kelvin sign does not pass for a "k" the finder ignored.
char16_t foldCase(char16_t c)
{
    if (c < 128)
        return static_cast<char16_t>(asciiLower(static_cast<char>(c)));
    const char32_t folded = QChar::toCaseFolded(char32_t{c});
    return folded >= 128 && folded <= 0xFFFF ? static_cast<char16_t>(folded) : c;
}

} // namespace

QList<qsizetype> wholeWordPositions(QStringView text, QStringView word)
{
    QList<qsizetype> positions;
    const qsizetype length = word.size();
    if (length == 0 || length > text.size())
        return positions;

    std::u16string folded(static_cast<std::size_t>(length), u'\0');
    for (qsizetype k = 0; k < length; ++k)
        folded[static_cast<std::size_t>(k)] = foldCase(word[k].unicode());

    const char16_t* chars = text.utf16();
    const qsizetype lastStart = text.size() - length;
    bool afterWordChar = false; // whether chars[i - 1] is a word character
    for (qsizetype i = 0; i <= lastStart;) {
        const char16_t c = chars[i];
        if (!afterWordChar && foldCase(c) == folded[0] && (i == lastStart || !isWordChar(chars[i + length]))) {
            qsizetype k = 1;
            while (k < length && foldCase(chars[i + k]) == folded[static_cast<std::size_t>(k)])
                ++k;
            if (k == length) {
                positions.append(i);
                i += length;
                afterWordChar = isWordChar(chars[i - 1]);
                continue;
            }
        }
        afterWordChar = isWordChar(c);
        ++i;
    }
    return positions;
}

} // namespace vorlane::app
