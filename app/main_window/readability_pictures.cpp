#include "readability_pictures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "analysis/document_analysis.h"
#include "analysis/pictures/sentence_pictures.h"
#include "app/pictures_window/picture_views.h"
#include "app/widgets/key_action.h"

namespace vorlane::app {

namespace {

// The pictures' height in units of the page's text: room for the title, the caption, the
// legend and the bars with their labels, and no more, so that the figures below stay near.
constexpr int PictureHeightUnits = 16;
// Narrower than this many units each, their captions and axis labels no longer fit side by side.
constexpr int PictureWidthUnits = 17;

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
        // Narrow enough for the page at the window's smallest size: there they stand one above
        // the other, each the page's width.
        view->setMinimumWidth(static_cast<int>(view->unit()) * 12);
        connect(view, &PictureView::currentItemChanged, this, [this, view] { showItem(view); });
        view->installEventFilter(this);
        new KeyAction(
            view, [](const QKeyEvent& key) { return key.matches(QKeySequence::Copy); },
            [view] { QGuiApplication::clipboard()->setText(QString::fromStdString(tabSeparatedText(view->table()))); });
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

    m_pictures = new QHBoxLayout;
    m_pictures->setSpacing(8);
    m_pictures->addWidget(m_grades, 1);
    m_pictures->addWidget(m_strip, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(m_pictures);
    layout->addWidget(m_item);
    clear();
}

void ReadabilityPictures::showDocument(const DocumentAnalysis& document)
{
    if (!document.standardModel || document.standardModel->sentences.empty()) {
        clear();
        return;
    }
    // The page names the document already: the pictures' titles name only themselves.
    std::vector<SentenceMark> marks = sentenceMarksOf(*document.standardModel);
    m_grades->showSentences({}, marks);
    m_strip->showSentences({}, std::move(marks));
    m_item->setText(Hint);
    show();
}

void ReadabilityPictures::clear()
{
    m_grades->showSentences({}, {});
    m_strip->showSentences({}, {});
    hide();
}

void ReadabilityPictures::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int sideBySide = 2 * static_cast<int>(m_grades->unit()) * PictureWidthUnits + m_pictures->spacing();
    m_pictures->setDirection(width() >= sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

bool ReadabilityPictures::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        auto* view = static_cast<QWidget*>(watched);
        for (QWidget* outer = parentWidget(); outer != nullptr; outer = outer->parentWidget()) {
            if (auto* scroll = qobject_cast<QScrollArea*>(outer)) {
                scroll->ensureWidgetVisible(view, 0, 0);
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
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
