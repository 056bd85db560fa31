#include "app/occurrences/word_highlights.h"

#include <gtest/gtest.h>

namespace vorlane::app {
namespace {

struct Case {
    const char16_t* text;
    const char16_t* word;
    QList<qsizetype> positions;
};

TEST(WholeWordPositions, OnlyWholeWordsInAnyCase)
{
    const Case cases[] = {
        {u"", u"he", {}},
        {u"he", u"", {}},
        {u"h", u"he", {}},
        {u"he", u"he", {0}},
        {u"He said, he.", u"he", {0, 9}},
        {u"HE", u"he", {0}},
        {u"he", u"HE", {0}},
        {u"the then she", u"he", {}},
        // Apostrophes, hyphens, digits and backticks belong to words.
        {u"he's he-man he1 1he `he he` he'", u"he", {}},
        {u"(he) [he] \"he\" he, he; he! he? he:", u"he", {1, 6, 11, 15, 19, 23, 27, 31}},
        {u"Line 1:\nthe line\n\nLine 3:\nlines, line.", u"line", {0, 12, 18, 33}},
        // Words that begin or end with an apostrophe or a hyphen.
        {u"'Tis it's 'tis x'tis 'tisk", u"'tis", {0, 10}},
        {u"pre- and pre-war pre-", u"pre-", {0, 17}},
        // Characters beyond ASCII separate words, as in the word lists; positions are UTF-16.
        {u"caf\u00e9he he", u"he", {4, 7}},
        {u"\U0001F600he \u65E5\u672C he", u"he", {2, 8}},
        {u"\u00C4rger \u00E4rger", u"\u00E4rger", {0, 6}},
        // The Kelvin sign folds to "k" in Unicode, but the word lists never counted it as one.
        {u"\u212Aa ka", u"ka", {3}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const QString word = QString::fromUtf16(c.word);
        EXPECT_EQ(c.positions, wholeWordPositions(text, word)) << text.toStdString() << " / " << word.toStdString();
    }
}

TEST(WholeWordPositions, AWordOnEveryLineOfAHugeText)
{
    QString text;
    for (int line = 1; line <= 200'000; ++line)
        text += QStringLiteral("Line %1:\nThe word is here.\n\n").arg(line);
    const QList<qsizetype> positions = wholeWordPositions(text, QStringLiteral("word"));
    ASSERT_EQ(200'000, positions.size());
    EXPECT_EQ(QStringLiteral("word"), text.mid(positions.back(), 4));
}

} // namespace
} // namespace vorlane::app
