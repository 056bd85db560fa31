#include "print_progress.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "print/hot_button.h"
#include "print/window_font.h"

namespace vorlane::print {

namespace {

constexpr QSize OuterSize(222, 96);

} // namespace

TPrintProgress::TPrintProgress(PrintCanvas& job, QWidget* parent) : QDialog(parent), m_job(job)
{
    setObjectName(QStringLiteral("PrintProgress"));
    setWindowTitle(QStringLiteral("Print"));
    setModal(false);
    setFont(windowFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    resize(OuterSize);

    m_lblPrintProgress = new QLabel(QStringLiteral("Printing page nn."), this);
    m_lblPrintProgress->setObjectName(QStringLiteral("lblPrintProgress"));
    m_lblPrintProgress->setGeometry(8, 4, 197, 33);
    m_lblPrintProgress->setAlignment(Qt::AlignCenter);
    m_lblPrintProgress->setWordWrap(true);

    m_hbPrintCancel = new THotButton(QStringLiteral("Cancel"), this);
    m_hbPrintCancel->setObjectName(QStringLiteral("hbPrintCancel"));
    m_hbPrintCancel->setGeometry(64, 44, 85, 20);
    connect(m_hbPrintCancel, &THotButton::clicked, this, &TPrintProgress::hbPrintCancelClick);
}

void TPrintProgress::setProgressText(const std::string& text)
{
    m_lblPrintProgress->setText(QString::fromStdString(text));
}

QString TPrintProgress::progressText() const
{
    return m_lblPrintProgress->text();
}

void TPrintProgress::showCentredOnScreen()
{
    show();
    // The frame is known once the dialog is shown (where the window system reports it at all);
    // the outer size then comes to 222 x 96.
    const QSize frame = frameGeometry().size() - size();
    resize(OuterSize - frame);
    if (const QScreen* display = screen()) {
        const QRect area = display->geometry();
        move(area.x() + (area.width() - OuterSize.width()) / 2, area.y() + (area.height() - OuterSize.height()) / 2);
    }
}

void TPrintProgress::hbPrintCancelClick()
{
    if (!m_job.printing())
        return;
    m_job.abort();
    m_lblPrintProgress->setText(QStringLiteral("Printing Cancelled !!!"));
    QCoreApplication::processEvents();
    hide();
}

void TPrintProgress::keyPressEvent(QKeyEvent* event)
{
    // QDialog would close on Esc pressed; here Esc acts when released.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TPrintProgress::keyReleaseEvent(QKeyEvent* event)
{
    FormKeyUp(event);
}

void TPrintProgress::FormKeyUp(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) {
        event->accept();
        hbPrintCancelClick();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

} // namespace vorlane::print
