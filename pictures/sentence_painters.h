#pragma once
// The pictures of a document's sentences, drawn with a QPainter into any paint device at any
// size: the histogram of their grades (bars in the sentence view's bands, each band also hatched
// its own way), the strip of the sentences in document order (one cell per sentence, its band
// shown by its colour, its height and, when wide enough, its hatching) and the histogram of their
// lengths in words.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "analysis/pictures/sentence_pictures.h"

class QPainter;

namespace vorlane::pictures {

// `document` names the document in the title (none: the title names the picture alone, as where
// the document is named beside it); `unit` as pictureMetrics() takes it, here and below.
void paintGradeHistogram(QPainter& painter, const QRectF& area, std::span<const SentenceMark> marks,
    const QString& document, qreal unit = 0);
void paintLengthHistogram(QPainter& painter, const QRectF& area, std::span<const SentenceMark> marks,
    const QString& document, qreal unit = 0);
void paintSentenceStrip(QPainter& painter, const QRectF& area, std::span<const SentenceMark> marks,
    const QString& document, qreal unit = 0);

// Where each bin of a histogram drawn into `area` stands: its column over the plot, the bar at its
// middle, in bin order (as gradeHistogram() and lengthHistogram() give the bins).
std::vector<QRectF> gradeHistogramSlots(std::span<const SentenceMark> marks, const QRectF& area, qreal unit = 0);
std::vector<QRectF> lengthHistogramSlots(std::span<const SentenceMark> marks, const QRectF& area, qreal unit = 0);

// The sentences a strip cell stands for.
struct SentenceRange {
    std::size_t first = 0;
    std::size_t count = 0;

    bool operator==(const SentenceRange&) const = default;
};

// Where the strip's cells lie: rows of `columns` cells, left to right and down, in document
// order. When the sentences outnumber the cells that fit, each cell stands for
// `sentencesPerCell` of them and shows their bands stacked by their share.
struct StripLayout {
    QRectF cells; // the region the rows fill from its top left
    qreal cellWidth = 0;
    qreal rowHeight = 0;
    std::size_t columns = 1;
    std::size_t rows = 0;
    std::size_t sentences = 0;
    std::size_t sentencesPerCell = 1;

    std::size_t cellCount() const;
    QRectF cellRect(std::size_t cell) const;
    std::size_t cellOf(std::size_t sentence) const;
    SentenceRange sentencesOf(std::size_t cell) const;
    // The sentences of the cell under `point`, none off the cells.
    std::optional<SentenceRange> sentencesAt(const QPointF& point) const;
};

// The strip's layout for `sentences` sentences drawn into `area` by paintSentenceStrip().
StripLayout stripLayout(std::size_t sentences, const QRectF& area, qreal unit = 0);

// The caption lines each picture writes under its title.
QStringList gradeHistogramCaption(std::span<const SentenceMark> marks);
QStringList lengthHistogramCaption(std::span<const SentenceMark> marks);

} // namespace vorlane::pictures
