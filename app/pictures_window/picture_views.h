#pragma once
// The pictures of one document as the Pictures window shows them, each a PictureView over the
// routines of pictures/: the Fry or Raygor graph (its items the samples and their average), the
// histograms of the sentences' grades and lengths (their items the bins) and the strip of the
// sentences (its items the cells, in rows; a cell opens its first sentence).

#include <QString>
#include <optional>
#include <vector>

#include "analysis/pictures/graph_samples.h"
#include "analysis/pictures/sentence_pictures.h"
#include "app/widgets/picture_view.h"
#include "pictures/sentence_painters.h"

namespace vorlane::app {

class DocumentGraphView : public PictureView {
    Q_OBJECT

public:
    DocumentGraphView(GraphKind kind, QWidget* parent = nullptr);
    GraphKind kind() const { return m_kind; }
    // `name` titles the picture; without samples it shows no point and says why.
    void showDocument(const QString& name, const std::optional<GraphSamples>& samples);
    int itemOfRow(int row) const override;
    int rowOfItem(int item) const override;
    // "Middle, words 102-201: 126 syllables and 7.3 sentences", "Per 100 words: 125.67 syllables
    // and 9.27 sentences, grade 4".
    QString itemText(int item) const override;

protected:
    void paintPicture(QPainter& painter, const QRectF& area) const override;
    std::vector<QRectF> itemRectsIn(const QRectF& area) const override;

private:
    // The points, as the table's rows give them: the samples, then their average.
    std::vector<GraphPoint> points() const;

    GraphKind m_kind;
    QString m_name;
    std::optional<GraphSamples> m_samples;
};

// A histogram of the sentences: of their grades or of their lengths.
class SentenceHistogramView : public PictureView {
    Q_OBJECT

public:
    enum class Of { Grades, Lengths };
    explicit SentenceHistogramView(Of of, QWidget* parent = nullptr);
    void showSentences(const QString& name, std::vector<SentenceMark> marks);

protected:
    void paintPicture(QPainter& painter, const QRectF& area) const override;
    std::vector<QRectF> itemRectsIn(const QRectF& area) const override;

private:
    Of m_of;
    QString m_name;
    std::vector<SentenceMark> m_marks;
};

class SentenceStripView : public PictureView {
    Q_OBJECT

public:
    explicit SentenceStripView(QWidget* parent = nullptr);
    void showSentences(const QString& name, std::vector<SentenceMark> marks);
    // The sentences a cell stands for.
    pictures::SentenceRange sentencesOf(int item) const;
    int itemOfRow(int row) const override;
    int rowOfItem(int item) const override;
    // A cell of several sentences says which and how many of them are hard.
    QString itemText(int item) const override;

protected:
    void paintPicture(QPainter& painter, const QRectF& area) const override;
    std::vector<QRectF> itemRectsIn(const QRectF& area) const override;
    int itemAbove(int item) const override;
    int itemBelow(int item) const override;

private:
    QString m_name;
    std::vector<SentenceMark> m_marks;
};

} // namespace vorlane::app
