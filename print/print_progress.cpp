#include "print_progress.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "ui/link_label.h"
#include "ui/window_font.h"

namespace vorlane::print {

namespace {

constexpr QSize OuterSize(222, 96);

} // namespace

PrintProgressDialog::PrintProgressDialog(PrintCanvas& job, QWidget* parent) : QDialog(parent), m_job(job)
{
    setObjectName(QStringLiteral("PrintProgress"));
    setWindowTitle(QStringLiteral("Print"));
    setModal(false);
    setFont(ui::windowFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    resize(OuterSize);

    m_progressText = new QLabel(QStringLiteral("Printing page nn."), this);
    m_progressText->setObjectName(QStringLiteral("lblPrintProgress"));
    m_progressText->setGeometry(8, 4, 197, 33);
    m_progressText->setAlignment(Qt::AlignCenter);
    m_progressText->setWordWrap(true);

    m_cancelLink = new ui::LinkLabel(QStringLiteral("Cancel"), this);
    m_cancelLink->setObjectName(QStringLiteral("hbPrintCancel"));
    m_cancelLink->setGeometry(64, 44, 85, 20);
    // The link never takes the focus, so that every key reaches the dialog (Esc cancels).
    m_cancelLink->setFocusPolicy(Qt::NoFocus);
    QFont linkFont = ui::windowFont();
    linkFont.setUnderline(true);
    m_cancelLink->setFont(linkFont);
    connect(m_cancelLink, &ui::LinkLabel::clicked, this, &PrintProgressDialog::onCancelClicked);
}

void PrintProgressDialog::setProgressText(const std::string& text)
{
    m_progressText->setText(QString::fromStdString(text));
}

QString PrintProgressDialog::progressText() const
{
    return m_progressText->text();
}

void PrintProgressDialog::showCentredOnScreen()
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

void PrintProgressDialog::onCancelClicked()
{
    if (!m_job.printing())
        return;
    m_job.abort();
    m_progressText->setText(QStringLiteral("Printing Cancelled !!!"));
    QCoreApplication::processEvents();
    hide();
}

void PrintProgressDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would close on Esc pressed; here Esc acts when released.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PrintProgressDialog::keyReleaseEvent(QKeyEvent* event)
{
    onKeyUp(event);
}

void PrintProgressDialog::onKeyUp(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) {
        event->accept();
        onCancelClicked();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

} // namespace vorlane::print
