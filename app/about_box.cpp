#include "about_box.h"

#include "app/center_over.h"
#include "app/message_box.h"
#include "print/window_font.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>

namespace vorlane::app {

namespace {

QPushButton* makeButton(const QString& caption, const QString& name, int left, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(left, 156, 75, 25);
    // Neither button answers Enter: in a dialog Qt would otherwise make them default buttons.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// Only web addresses are handed to the desktop; anything else could name a local file or
// program to start.
bool isWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

} // namespace

TAboutBox::TAboutBox(QWidget* owner) : TKeyPreviewDialog(owner)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setFixedSize(381, 191);
    setFont(print::windowFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 100, 191);
    Image1->setPixmap(QPixmap(QStringLiteral(":/about/landscape.jpg")));

    reProduct = new QTextEdit(this);
    reProduct->setObjectName(QStringLiteral("reProduct"));
    reProduct->setGeometry(108, 8, 265, 133);
    reProduct->setReadOnly(true);
    reProduct->setFrameShape(QFrame::NoFrame);
    reProduct->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    reProduct->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    reProduct->viewport()->setCursor(Qt::ArrowCursor);
    reProduct->setFocusPolicy(Qt::ClickFocus); // not reachable with Tab
    QPalette textColours = reProduct->palette();
    textColours.setColor(QPalette::Base, colours.color(QPalette::Window));
    reProduct->setPalette(textColours);

    // Zero width, so never seen: it takes the keyboard input whenever the box is painted so
    // that no caret shows in the text.
    ebDummy = new QLineEdit(QStringLiteral("ebDummy"), this);
    ebDummy->setObjectName(QStringLiteral("ebDummy"));
    ebDummy->setGeometry(144, 120, 0, 21);
    ebDummy->setFocusPolicy(Qt::ClickFocus); // not reachable with Tab

    btnWebpage = makeButton(QStringLiteral("Webpage"), QStringLiteral("btnWebpage"), 156, this);
    btnClose = makeButton(QStringLiteral("Close"), QStringLiteral("btnClose"), 252, this);
    connect(btnWebpage, &QPushButton::clicked, this, &TAboutBox::btnWebpageClick);
    connect(btnClose, &QPushButton::clicked, this, &TAboutBox::btnCloseClick);

    enableKeyPreview();
}

void TAboutBox::showProduct(const QString& title, const QString& description, const QString& notice,
                            const QString& address)
{
    setWindowTitle(QStringLiteral("About ") + title);
    reProduct->setPlainText(description + QStringLiteral("\r\n\r\n") + notice + QStringLiteral("\r\n\r\n"));
    m_address = address;
}

void TAboutBox::paintEvent(QPaintEvent* event)
{
    // A control repainting itself (a button taking the focus on a mouse press, say) repaints
    // the box beneath it too; only a paint of the box's own area counts, or the focus would
    // leave a button between its press and its release and the click would be lost.
    QRegion ownArea = event->region();
    for (const QWidget* control : {static_cast<QWidget*>(reProduct), static_cast<QWidget*>(btnWebpage),
                                   static_cast<QWidget*>(btnClose)})
        ownArea -= control->geometry();
    if (!ownArea.isEmpty())
        FormPaint();
    TKeyPreviewDialog::paintEvent(event);
}

void TAboutBox::FormPaint()
{
    if (focusWidget() != ebDummy)
        ebDummy->setFocus(Qt::OtherFocusReason);
}

void TAboutBox::btnWebpageClick()
{
    const QUrl url(m_address, QUrl::StrictMode);
    if (isWebAddress(url) && QDesktopServices::openUrl(url))
        return;
    MessageBox::warning(this, QStringLiteral("The web page %1 could not be opened. Please open it in your web browser.")
                       .arg(m_address));
}

void TAboutBox::btnCloseClick()
{
    accept();
}

void ShowAboutBox(QWidget* owner, const QString& title, const QString& description, const QString& notice,
                  const QString& address)
{
    TAboutBox box(owner);
    if (owner != nullptr)
        CenterOver(owner, &box);
    box.showProduct(title, description, notice, address);
    box.exec();
}

} // namespace vorlane::app
