// The English style marks, kind by kind: what each rule marks and the false friends it leaves.
// Each case gives the text and the words marked, as they stand in the text (so the byte
// offsets are checked too, after multi-byte and Windows-1252 characters).

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/findings/marks.h"
#include "analysis/standard/standard_text.h"

namespace vorlane {
namespace {

using Words = std::vector<std::string>;

// The text of every mark of `kind` in `text`, in document order.
Words marked(const std::string& text, MarkKind kind, ParagraphRule rule = ParagraphRule::EveryLine)
{
    const MarkedText marks = markedText(text, standardText(text, rule), MarkOptions{});
    Words words;
    for (const Mark& mark : marks.marks) {
        if (mark.kind == kind)
            words.push_back(text.substr(mark.start, mark.length));
    }
    return words;
}

struct StyleCase {
    const char* text;
    Words marked;
};

void expectTable(MarkKind kind, const std::vector<StyleCase>& cases)
{
    for (const StyleCase& c : cases)
        EXPECT_EQ(c.marked, marked(c.text, kind)) << markKindKey(kind) << " in: " << c.text;
}

TEST(EnglishStyle, PassiveVoice)
{
    expectTable(MarkKind::Passive,
        {
            {"The ball was thrown.", {"was thrown"}},
            {"Was the ball thrown?", {}}, // the subject between: not found
            {"The ball was quickly thrown over the wall.", {"was quickly thrown"}},
            {"The ball was not always thrown.", {"was not always thrown"}},
            {"A school is being built.", {"is being built"}},
            {"The rules have been changed.", {"been changed"}},
            {"Every form must be signed.", {"be signed"}},
            {"She got fired. He gets paid.", {"got fired", "gets paid"}},
            {"They're being watched.", {"They're being watched"}},
            {"They\xE2\x80\x99re being watched.", {"They\xE2\x80\x99re being watched"}},
            {"The work wasn't finished.", {"wasn't finished"}},
            {"The deal was agreed.", {"was agreed"}},
            {"I was annoyed by the noise.", {"was annoyed"}},
            {"This tool is used to cut metal.", {"is used"}},
            {"The old rules are no longer used.", {"are no longer used"}},
            // False friends: states and feelings, idioms, -ed words that are no participle.
            {"I am tired. He is married. They were worried about it.", {}},
            {"I was very tired. She is so pleased.", {}},
            {"She seemed tired. It looks finished. We felt cheated.", {}},
            {"She was born in May. You are supposed to call.", {}},
            {"I am used to the noise. We are used to working late. I got used to it.", {}},
            {"We got lost. She got dressed. Let us get started.", {}},
            {"The car is red. The statue is naked. The ground is sacred.", {}},
            {"There is need. It is speed.", {}},
            {"He has taken it. They had finished.", {}},
            // Punctuation or a blank line parts the auxiliary from the participle.
            {"The ball was, sadly, lost.", {}},
            {"The ball was\r\n\r\nthrown.", {}},
            // Across a line break, at the text's start and end.
            {"The ball was\r\nthrown away.", {"was\r\nthrown"}},
            {"Was taken", {"Was taken"}},
            // After multi-byte and Windows-1252 characters.
            {"Caf\xC3\xA9 menus are printed daily.", {"are printed"}},
            {"Caf\xE9 menus are printed daily.", {"are printed"}},
        });
}

TEST(EnglishStyle, PassiveAcrossALineBreakWhenLinesAreNotSentences)
{
    EXPECT_EQ(Words{"was\r\nthrown"},
        marked("The ball was\r\nthrown away.\r\n", MarkKind::Passive, ParagraphRule::BlankLines));
}

TEST(EnglishStyle, Adverbs)
{
    expectTable(MarkKind::Adverb,
        {
            {"She ran quickly.", {"quickly"}},
            {"Quickly, she ran and slowly walked.", {"Quickly", "slowly"}},
            // -ly words that are no adverbs, and names.
            {"The family lives early in Italy; the friendly dog is likely ugly.", {}},
            {"Send a reply. Apply for the supply. The daily paper.", {}},
            {"Kelly sang to Emily.", {}},
            {"The only way out. Only three came.", {"Only"}},
            // Qualifiers are marked as qualifiers only; a degree word that grades nothing is an adverb.
            {"She really ran. It was fairly easy.", {}},
            {"I agree completely. He treated everyone fairly.", {"completely", "fairly"}},
            {"He answered honestly.", {"honestly"}},
            {"caf\xE9 happily", {"happily"}},
            {"\xE2\x80\x9CSadly\xE2\x80\x9D", {"Sadly"}},
        });
}

TEST(EnglishStyle, QualifiersAndFillers)
{
    expectTable(MarkKind::Qualifier,
        {
            {"It was very long. It was a very long day.", {"very", "very"}},
            {"He is the very man.", {}},
            {"I just left. It was a just cause.", {"just"}},
            {"It was rather cold.", {"rather"}},
            {"Tea rather than coffee. I would rather stay. I'd rather go.", {}},
            {"It was kind of strange. That kind of music. What sort of man?", {"kind of"}},
            {"The soup is a bit salty. A bit of cake. A little bit late.", {"a bit", "A little bit"}},
            {"I think it works. I think about it.", {"I think"}},
            {"It was extremely cold and totally wrong.", {"extremely", "totally"}},
            {"The answer is pretty obvious. A pretty dress. She is pretty.", {"pretty"}},
            {"Honestly, no. He answered honestly.", {"Honestly"}},
            {"It is basically, actually, literally the same.", {"basically", "actually", "literally"}},
            {"More or less. To some extent. Of course.", {"More or less", "To some extent", "Of course"}},
            {"It was kind\r\nof strange.", {"kind\r\nof"}},
            {"really", {"really"}},
        });
}

TEST(EnglishStyle, WordyPhrasesAndTheirPlainerChoice)
{
    expectTable(MarkKind::Wordy,
        {
            {"In order to win, train.", {"In order to"}},
            {"Train in ORDER TO win.", {"in ORDER TO"}},
            {"Train in order\r\nto win.", {"in order\r\nto"}},
            {"Train in order, to win. Train in\r\n\r\norder to win.", {}},
            // Words, not letters: "to" is not the start of "tomorrow", "in" not the end of "plugin".
            {"Keep it in order tomorrow. A plugin order to go.", {}},
            // The longest entry that starts at a word.
            {"The vast majority of voters stayed home.", {"The vast majority of"}},
            {"At the end of the day, before the end of the day.", {"At the end of the day"}},
            {"We left due to the fact that it rained.", {"due to the fact that"}},
            {"caf\xE9 in order to", {"in order to"}},
        });
    const std::string text = "We left due to the fact that it rained and, in my opinion, rightly.";
    const MarkedText marks = markedText(text, standardText(text, ParagraphRule::EveryLine), MarkOptions{});
    std::vector<std::string> suggestions;
    for (const Mark& mark : marks.marks) {
        if (mark.kind == MarkKind::Wordy)
            suggestions.push_back(mark.suggestion);
    }
    EXPECT_EQ((std::vector<std::string>{"because", "(leave out)"}), suggestions);
}

} // namespace
} // namespace vorlane
