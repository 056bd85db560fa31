#pragma once
// The Readability page's small pictures of the document's sentences, side by side (one above the
// other where the page is too narrow for both): the histogram of their grades and the strip of
// the sentences in order, drawn by the Pictures
// window's views (the same routines) at the page's text size, with a line under them that says
// the chosen bar or cell in words. A click on a strip cell, or Enter on it, asks for the
// sentence view at the cell's first sentence. Hidden while the document has no sentences to
// draw (none, or a text past the standard model's 2,000,000 characters).

#include <QList>
#include <QWidget>
#include <cstddef>

class QBoxLayout;
class QLabel;

namespace vorlane {
struct DocumentAnalysis;
}

namespace vorlane::app {

class PictureView;
class SentenceHistogramView;
class SentenceStripView;

class ReadabilityPictures : public QWidget {
    Q_OBJECT

public:
    explicit ReadabilityPictures(QWidget* parent = nullptr);

    // Draws the sentences of `document`'s standard model.
    void showDocument(const DocumentAnalysis& document);
    void clear();

    // The pictures in their Tab order.
    QList<QWidget*> tabOrder() const;

signals:
    // The user asked for the sentence view at the model's sentence `index`.
    void sentenceChosen(std::size_t index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A picture that takes the keyboard is scrolled into the page's view.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showItem(const PictureView* view);

    SentenceHistogramView* m_grades = nullptr;
    SentenceStripView* m_strip = nullptr;
    QLabel* m_item = nullptr;
    QBoxLayout* m_pictures = nullptr;
};

} // namespace vorlane::app
