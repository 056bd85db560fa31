#include "about_box.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>

#include "app/widgets/center_over.h"
#include "app/widgets/message_box.h"
#include "ui/window_font.h"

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

AboutBox::AboutBox(QWidget* owner) : KeyPreviewDialog(owner)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setFixedSize(381, 191);
    setFont(ui::windowFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    setAutoFillBackground(true);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setGeometry(0, 0, 100, 191);
    m_picture->setPixmap(QPixmap(QStringLiteral(":/about/landscape.jpg")));

    m_productText = new QTextEdit(this);
    m_productText->setObjectName(QStringLiteral("reProduct"));
    m_productText->setGeometry(108, 8, 265, 133);
    m_productText->setReadOnly(true);
    m_productText->setFrameShape(QFrame::NoFrame);
    m_productText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_productText->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_productText->viewport()->setCursor(Qt::ArrowCursor);
    m_productText->setFocusPolicy(Qt::ClickFocus); // not reachable with Tab
    QPalette textColours = m_productText->palette();
    textColours.setColor(QPalette::Base, colours.color(QPalette::Window));
    m_productText->setPalette(textColours);

    // Zero width, so never seen: it takes the keyboard input whenever the box is painted so
    // that no caret shows in the text.
    m_focusKeeper = new QLineEdit(QStringLiteral("ebDummy"), this);
    m_focusKeeper->setObjectName(QStringLiteral("ebDummy"));
    m_focusKeeper->setGeometry(144, 120, 0, 21);
    m_focusKeeper->setFocusPolicy(Qt::ClickFocus); // not reachable with Tab

    m_webpageButton = makeButton(QStringLiteral("Webpage"), QStringLiteral("btnWebpage"), 156, this);
    m_closeButton = makeButton(QStringLiteral("Close"), QStringLiteral("btnClose"), 252, this);
    connect(m_webpageButton, &QPushButton::clicked, this, &AboutBox::onWebpageClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &AboutBox::onCloseClicked);

    enableKeyPreview();
}

void AboutBox::showProduct(
    const QString& title, const QString& description, const QString& notice, const QString& address)
{
    setWindowTitle(QStringLiteral("About ") + title);
    m_productText->setPlainText(description + QStringLiteral("\r\n\r\n") + notice + QStringLiteral("\r\n\r\n"));
    m_address = address;
}

void AboutBox::paintEvent(QPaintEvent* event)
{
    // A control repainting itself (a button taking the focus on a mouse press, say) repaints
    // the box beneath it too; only a paint of the box's own area counts, or the focus would
    // leave a button between its press and its release and the click would be lost.
    QRegion ownArea = event->region();
    for (const QWidget* control : {static_cast<QWidget*>(m_productText), static_cast<QWidget*>(m_webpageButton),
             static_cast<QWidget*>(m_closeButton)})
        ownArea -= control->geometry();
    if (!ownArea.isEmpty())
        paintPicture();
    KeyPreviewDialog::paintEvent(event);
}

void AboutBox::paintPicture()
{
    if (focusWidget() != m_focusKeeper)
        m_focusKeeper->setFocus(Qt::OtherFocusReason);
}

void AboutBox::onWebpageClicked()
{
    const QUrl url(m_address, QUrl::StrictMode);
    if (isWebAddress(url) && QDesktopServices::openUrl(url))
        return;
    MessageBox::warning(this,
        QStringLiteral("The web page %1 could not be opened. Please open it in your web browser.").arg(m_address));
}

void AboutBox::onCloseClicked()
{
    accept();
}

void showAboutBox(
    QWidget* owner, const QString& title, const QString& description, const QString& notice, const QString& address)
{
    AboutBox box(owner);
    if (owner != nullptr)
        centerOver(owner, &box);
    box.showProduct(title, description, notice, address);
    box.exec();
}

} // namespace vorlane::app
