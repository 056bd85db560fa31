#include "readability_pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "analysis/document_analysis.h"
#include "analysis/pictures/sentence_pictures.h"
#include "app/pictures_window/picture_views.h"

namespace vorlane::app {

namespace {

// The pictures' height in units of the page's text: room for the title, the caption, the
// legend and the bars with their labels, and no more, so that the figures below stay near.
constexpr int PictureHeightUnits = 15;

const QString Hint = QStringLiteral("Point at a bar or a cell, or choose one with the arrow keys; Enter on a cell "
                                    "opens its sentence.");

} // namespace

ReadabilityPictures::ReadabilityPictures(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnReadabilityPictures"));
    m_grades = new SentenceHistogramView(SentenceHistogramView::Of::Grades);
    m_grades->setObjectName(QStringLiteral("pbPageGradeHistogram"));
    m_strip = new SentenceStripView;
    m_strip->setObjectName(QStringLiteral("pbPageSentenceStrip"));
    for (PictureView* view : {static_cast<PictureView*>(m_grades), static_cast<PictureView*>(m_strip)}) {
        view->setFixedHeight(static_cast<int>(view->unit()) * PictureHeightUnits);
        view->setMinimumWidth(static_cast<int>(view->unit()) * 12);
        connect(view, &PictureView::currentItemChanged, this, [this, view] { showItem(view); });
    }
    connect(m_strip, &PictureView::itemActivated, this, [this](int item) {
        const pictures::SentenceRange range = m_strip->sentencesOf(item);
        if (range.count > 0)
            emit sentenceChosen(range.first);
    });
    m_item = new QLabel(Hint);
    m_item->setObjectName(QStringLiteral("lblPicturesItem"));
    m_item->setWordWrap(true);
    m_item->setTextFormat(Qt::PlainText);
    m_item->setForegroundRole(QPalette::PlaceholderText);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(m_grades, 1);
    row->addWidget(m_strip, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(row);
    layout->addWidget(m_item);
    clear();
}

void ReadabilityPictures::showDocument(const DocumentAnalysis& document)
{
    if (!document.standardModel || document.standardModel->sentences.empty()) {
        clear();
        return;
    }
    const QString name = QFileInfo(QFile::decodeName(QByteArray::fromStdString(document.path))).fileName();
    std::vector<SentenceMark> marks = sentenceMarksOf(*document.standardModel);
    m_grades->showSentences(name, marks);
    m_strip->showSentences(name, std::move(marks));
    m_item->setText(Hint);
    show();
}

void ReadabilityPictures::clear()
{
    m_grades->showSentences({}, {});
    m_strip->showSentences({}, {});
    hide();
}

QList<QWidget*> ReadabilityPictures::tabOrder() const
{
    return {m_grades, m_strip};
}

void ReadabilityPictures::showItem(const PictureView* view)
{
    const int item = view->currentItem();
    m_item->setText(item >= 0 ? view->itemText(item) : Hint);
}

} // namespace vorlane::app
