/*
 * Turns an analysis of a document into plain data for display: the text as the box holds it,
 * sentences with positions, figures and a colour band, and the ranges of hard words.
 * sentenceViewContents decodes the text once and builds one content from Vorlane's spans and, when
 * there is a model, a second from the standard sentences. Positions in the working text are
 * converted to positions in the decoded text and held within its length. The summaries are then
 * worked out from the finished sentences alone.
 */
#include "sentence_view_content.h"

#include <QLocale>
#include <algorithm>

#include "app/widgets/text_box_lines.h"
#include "pictures/picture_style.h"

namespace vorlane::app {

namespace {

// What ownContent trims from the ends of a span. Other white space, such as a tab, stays part of
// the sentence.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\n' || c == QChar::LineSeparator;
}

} // namespace

ReadingBand readingBandOf(std::optional<double> readingAge)
{
    // Written as "not at least 12" so that NaN, for which each comparison is false, lands in Easy
    // together with a missing age. Each limit belongs to the band above it: 13.9 is Light, 14 is
    // Stronger and 18 is Strongest.
    if (!readingAge || !(*readingAge >= 12))
        return ReadingBand::Easy;
    if (*readingAge >= 18)
        return ReadingBand::Strongest;
    return *readingAge >= 14 ? ReadingBand::Stronger : ReadingBand::Light;
}

QColor bandColor(ReadingBand band)
{
    // The default QColor is invalid, which stands for no colour at all. The qualified name is
    // needed to reach the other function instead of this one.
    return band == ReadingBand::Easy ? QColor() : pictures::bandColor(band);
}

namespace {

SentenceViewContent ownContent(QString boxText, std::string_view workingText, const SentenceSpanList& spans,
    const std::vector<CountedWord>& hardWords)
{
    SentenceViewContent content;
    content.text = std::move(boxText);
    // boxText has been moved from, so everything below has to read the text through the content.
    const QString& text = content.text;

    content.sentences.reserve(spans.size());
    ShownPositions spanPositions(workingText);
    for (const SentenceSpan& span : spans) {
        ShownSentence shown;
        // Both ends are held to the text's length, so the trimming below cannot index past it. In
        // a text of 100 characters, a span converted to 90 and 120 is shown as 90 to 100, and one
        // wholly past the end gets length 0.
        qsizetype start = std::min(spanPositions.at(span.start), text.size());
        qsizetype end = std::min(spanPositions.at(span.start + span.length), text.size());
        // For a span of two spaces, "Hi." and one space at 0 to 6, start moves to 2 and end to 5,
        // which leaves length 3. In a span of blanks only, start meets end and the length is 0.
        while (start < end && isBlank(text[start]))
            ++start;
        while (end > start && isBlank(text[end - 1]))
            --end;
        shown.start = start;
        shown.length = end - start;
        shown.readingAge = sentenceReadingAge(span);
        shown.words = span.words;
        shown.syllables = span.syllables;
        shown.band = readingBandOf(shown.readingAge);
        content.sentences.push_back(shown);
    }

    content.hardWords.reserve(hardWords.size());
    ShownPositions wordPositions(workingText);
    for (const CountedWord& word : hardWords) {
        const qsizetype start = std::min(wordPositions.at(word.start), text.size());
        const qsizetype end = std::min(wordPositions.at(word.start + word.length), text.size());
        // Empty words are dropped, while empty sentences above keep their entry.
        if (end > start)
            content.hardWords.push_back({start, end - start});
    }
    return content;
}

SentenceViewContent standardContent(QString boxText, std::string_view workingText, const StandardText& model)
{
    SentenceViewContent content;
    // The mode decides which summary, legend and button go with this content.
    content.mode = SentenceMode::Standard;
    content.text = std::move(boxText);
    const QString& text = content.text;
    content.sentences.reserve(model.sentences.size());
    ShownPositions positions(workingText);
    // Each sentence gets an entry, even one of length 0, so an index here is the same as in the
    // model; that is how showStandardSentence names a sentence. The ends are not trimmed, unlike
    // those of Vorlane's spans.
    for (const StandardSentence& sentence : model.sentences) {
        ShownSentence shown;
        const qsizetype start = std::min(positions.at(sentence.start), text.size());
        const qsizetype end = std::min(positions.at(sentence.start + sentence.length), text.size());
        shown.start = start;
        shown.length = end - start;
        shown.grade = sentence.grade;
        shown.words = sentence.words;
        shown.syllables = sentence.syllables;
        shown.band = gradeBandOf(shown.grade, shown.words);
        content.sentences.push_back(shown);
    }
    ShownPositions wordPositions(workingText);
    for (const StandardWord& word : model.words) {
        if (word.syllables < 3)
            continue;
        const qsizetype start = std::min(wordPositions.at(word.start), text.size());
        const qsizetype end = std::min(wordPositions.at(word.start + word.length), text.size());
        if (end > start)
            content.hardWords.push_back({start, end - start});
    }
    return content;
}

} // namespace

SentenceViewContents sentenceViewContents(std::string_view workingText, const SentenceSpanList& spans,
    const std::vector<CountedWord>& hardWords, const StandardText* model)
{
    // One decoded text shared by both (QString shares its data between copies).
    const QString boxText = textBoxLines(workingText);
    SentenceViewContents contents;
    contents.own = ownContent(boxText, workingText, spans, hardWords);
    // Without a model `standard` stays empty, which is the sign for the view to hide its switch.
    if (model != nullptr)
        contents.standard = standardContent(boxText, workingText, *model);
    return contents;
}

// The dots come on top of the limit: with a limit of 40, a sentence of 50 characters gives 43, and
// one of exactly 40 is returned whole. Line breaks and tabs become spaces in the copy, so the
// beginning stays on one line.
QString sentenceBeginning(const QString& text, const ShownSentence& sentence, qsizetype maxCharacters)
{
    QString beginning = text.mid(sentence.start, std::min(sentence.length, maxCharacters));
    for (QChar& c : beginning) {
        if (c == u'\n' || c == QChar::LineSeparator || c == u'\t')
            c = u' ';
    }
    if (sentence.length > maxCharacters)
        beginning += QStringLiteral("...");
    return beginning;
}

namespace {

// "1 sentence", "12 sentences": the count agrees with its noun.
QString counted(const QLocale& locale, int count, const char* one, const char* many)
{
    return locale.toString(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
}

} // namespace

// Counts by band, which works because Stronger starts at 14 and Strongest at 18 in readingBandOf.
// Ages 13, 15 and 20 give 3 sentences, 2 at 14 and over and 1 at 18 and over. Sentences of length
// 0 are left out of every figure.
QString sentenceSummary(const std::vector<ShownSentence>& sentences)
{
    int listed = 0, atLeast14 = 0, atLeast18 = 0, longest = 0;
    for (const ShownSentence& sentence : sentences) {
        if (sentence.length == 0)
            continue;
        ++listed;
        atLeast14 += sentence.band == ReadingBand::Stronger || sentence.band == ReadingBand::Strongest ? 1 : 0;
        atLeast18 += sentence.band == ReadingBand::Strongest ? 1 : 0;
        longest = std::max(longest, sentence.words);
    }
    const QLocale locale;
    return QStringLiteral("%1, %2 at reading age 14 and over, %3 at 18 and over; the longest has %4.")
        .arg(counted(locale, listed, "sentence", "sentences"), locale.toString(atLeast14), locale.toString(atLeast18),
            counted(locale, longest, "word", "words"));
}

// The same count over grade bands. A sentence too short to be given a band still counts as listed
// and can be the longest, but it is in neither grade figure.
QString standardSentenceSummary(const std::vector<ShownSentence>& sentences)
{
    int listed = 0, atLeast12 = 0, atLeast16 = 0, longest = 0;
    for (const ShownSentence& sentence : sentences) {
        if (sentence.length == 0)
            continue;
        ++listed;
        atLeast12 += sentence.band == ReadingBand::Stronger || sentence.band == ReadingBand::Strongest ? 1 : 0;
        atLeast16 += sentence.band == ReadingBand::Strongest ? 1 : 0;
        longest = std::max(longest, sentence.words);
    }
    const QLocale locale;
    return QStringLiteral("%1, %2 at grade 12 and over, %3 at grade 16 and over; the longest has %4.")
        .arg(counted(locale, listed, "sentence", "sentences"), locale.toString(atLeast12), locale.toString(atLeast16),
            counted(locale, longest, "word", "words"));
}

// The same band stands for different limits in the two modes, so the wording has to follow the
// content's mode.
QString contentSummary(const SentenceViewContent& content)
{
    return content.mode == SentenceMode::Standard ? standardSentenceSummary(content.sentences)
                                                  : sentenceSummary(content.sentences);
}

} // namespace vorlane::app
