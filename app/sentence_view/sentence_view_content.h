#pragma once
// What the sentence view shows, worked out from the working text and its sentence spans
// without a window: the text as the text box holds it, and where each sentence and each hard
// word lies in it. Nothing here uses a Qt object that belongs to a thread: the contents are made
// on a worker thread and shown on the GUI thread.

#include <QColor>
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/sentence_spans.h"
#include "analysis/standard/sentence_band.h"
#include "analysis/standard/standard_text.h"
#include "app/widgets/text_box_lines.h"

namespace vorlane::app {

// How hard one of Vorlane's own spans reads, in the bands of ReadingBand by the limits of the
// genre labels: under 12 (or no reading age), 12 up to 14, 14 up to 18, 18 and over.
ReadingBand readingBandOf(std::optional<double> readingAge);
// Background of a band: none for Easy, then the calm tints of the pictures' bands
// (pictures::bandColor), under which black text stays legible.
QColor bandColor(ReadingBand band);

// Which sentences the view shows: the standard ones (words and sentences as a reader sees
// them, each with its Flesch-Kincaid grade) or Vorlane's own spans with their reading ages.
enum class SentenceMode { Standard, Vorlane };

// Standard sentences get their bands from gradeBandOf(); those of fewer than MinBandedWords
// words get none and sort after the others.

// A span as the view shows it. Positions are in the shown text, without the blanks and line
// breaks at either end of the span.
struct ShownSentence {
    qsizetype start = 0;
    qsizetype length = 0;             // 0: only blanks and line breaks, not listed
    std::optional<double> readingAge; // Vorlane's own spans
    std::optional<double> grade;      // standard sentences
    int words = 0;
    int syllables = 0;
    ReadingBand band = ReadingBand::Easy;
};

struct SentenceViewContent {
    SentenceMode mode = SentenceMode::Vorlane;
    QString text;                         // as textBoxLines() makes it: one character per line break
    std::vector<ShownSentence> sentences; // every span, in document order
    std::vector<ShownRange> hardWords;    // in document order
};

// Both sets of sentences the view shows of one document: Vorlane's own spans (with the words of
// `hardWords`), and the standard sentences of `model` with its words of 3 or more syllables when
// the document came with its standard model (the text decoded once for both). `workingText`:
// the bytes the spans and the model index; offsets past its end are taken as its end.
struct SentenceViewContents {
    SentenceViewContent own;
    std::optional<SentenceViewContent> standard;
};
SentenceViewContents sentenceViewContents(std::string_view workingText, const SentenceSpanList& spans,
    const std::vector<CountedWord>& hardWords, const StandardText* model);

// The sentence's first `maxCharacters` characters on one line (line breaks as spaces), with
// "..." when it goes on.
QString sentenceBeginning(const QString& text, const ShownSentence& sentence, qsizetype maxCharacters = 80);

// "12 sentences, 3 at reading age 14 and over, 1 at 18 and over; the longest has 41 words."
// over the listed sentences (those with a length).
QString sentenceSummary(const std::vector<ShownSentence>& sentences);
// "12 sentences, 3 at grade 12 and over, 1 at grade 16 and over; the longest has 41 words."
// over standard sentences; the counts at a grade take banded sentences only.
QString standardSentenceSummary(const std::vector<ShownSentence>& sentences);
// The summary that suits the content's mode.
QString contentSummary(const SentenceViewContent& content);

} // namespace vorlane::app
