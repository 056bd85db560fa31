#include "sentence_view_content.h"

#include <QLocale>
#include <algorithm>

#include "analysis/display_text.h"
#include "app/occurrences/text_box_lines.h"

namespace vorlane::app {

namespace {

// Walks the bytes of the working text and tells, for offsets asked in rising order, the
// position in the shown text: a valid UTF-8 sequence shows as one UTF-16 unit (two past
// U+FFFF), any other byte as one Windows-1252 character, a CR LF pair as one line break.
class ShownPositions {
public:
    explicit ShownPositions(std::string_view bytes) : m_bytes(bytes) {}

    qsizetype at(std::uint64_t offset)
    {
        const std::size_t target = static_cast<std::size_t>(std::min<std::uint64_t>(offset, m_bytes.size()));
        while (m_offset < target) {
            const char c = m_bytes[m_offset];
            if (c == '\r' && m_offset + 1 < m_bytes.size() && m_bytes[m_offset + 1] == '\n') {
                m_offset += 2; // the LF adds nothing to the break its CR stands for
                ++m_position;
                continue;
            }
            const std::size_t length = validUtf8Length(m_bytes, m_offset);
            m_offset += length == 0 ? 1 : length;
            m_position += length == 4 ? 2 : 1;
        }
        return m_position;
    }

private:
    std::string_view m_bytes;
    std::size_t m_offset = 0;
    qsizetype m_position = 0;
};

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\n' || c == QChar::LineSeparator;
}

} // namespace

ReadingBand readingBandOf(std::optional<double> readingAge)
{
    if (!readingAge || !(*readingAge >= 12))
        return ReadingBand::Easy;
    if (*readingAge >= 18)
        return ReadingBand::Strongest;
    return *readingAge >= 14 ? ReadingBand::Stronger : ReadingBand::Light;
}

QColor bandColor(ReadingBand band)
{
    switch (band) {
    case ReadingBand::Light:
        return QColor(0xFF, 0xF1, 0xB8); // pale yellow
    case ReadingBand::Stronger:
        return QColor(0xFF, 0xD1, 0x9A); // apricot
    case ReadingBand::Strongest:
        return QColor(0xF6, 0xAE, 0xAE); // soft red
    case ReadingBand::Easy:
        break;
    }
    return QColor();
}

namespace {

SentenceViewContent ownContent(QString boxText, std::string_view workingText, const SentenceSpanList& spans,
    const std::vector<CountedWord>& hardWords)
{
    SentenceViewContent content;
    content.text = std::move(boxText);
    const QString& text = content.text;

    content.sentences.reserve(spans.size());
    ShownPositions spanPositions(workingText);
    for (const SentenceSpan& span : spans) {
        ShownSentence shown;
        qsizetype start = std::min(spanPositions.at(span.start), text.size());
        qsizetype end = std::min(spanPositions.at(span.start + span.length), text.size());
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
        if (end > start)
            content.hardWords.push_back({start, end - start});
    }
    return content;
}

SentenceViewContent standardContent(QString boxText, std::string_view workingText, const StandardText& model)
{
    SentenceViewContent content;
    content.mode = SentenceMode::Standard;
    content.text = std::move(boxText);
    const QString& text = content.text;
    content.sentences.reserve(model.sentences.size());
    ShownPositions positions(workingText);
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

SentenceViewContent sentenceViewContent(
    std::string_view workingText, const SentenceSpanList& spans, const std::vector<CountedWord>& hardWords)
{
    return ownContent(textBoxLines(workingText), workingText, spans, hardWords);
}

SentenceViewContent standardSentenceViewContent(std::string_view workingText, const StandardText& model)
{
    return standardContent(textBoxLines(workingText), workingText, model);
}

SentenceViewContents sentenceViewContents(std::string_view workingText, const SentenceSpanList& spans,
    const std::vector<CountedWord>& hardWords, const StandardText* model)
{
    // One decoded text shared by both (QString shares its data between copies).
    const QString boxText = textBoxLines(workingText);
    SentenceViewContents contents;
    contents.own = ownContent(boxText, workingText, spans, hardWords);
    if (model != nullptr)
        contents.standard = standardContent(boxText, workingText, *model);
    return contents;
}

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

QString contentSummary(const SentenceViewContent& content)
{
    return content.mode == SentenceMode::Standard ? standardSentenceSummary(content.sentences)
                                                  : sentenceSummary(content.sentences);
}

} // namespace vorlane::app
