#include "hot_label.h"

#include <QMouseEvent>

namespace vorlane::app {

THotLabel::THotLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    QFont linkFont(QStringLiteral("Arial"), 8);
    linkFont.setUnderline(true);
    setFont(linkFont);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    showColor(m_colorLink);
}

void THotLabel::setColorLink(const QColor& color)
{
    m_colorLink = color;
    if (!m_pressed)
        showColor(color);
}

void THotLabel::setColorALink(const QColor& color)
{
    m_colorALink = color;
    if (m_pressed)
        showColor(color);
}

void THotLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    m_pressed = true;
    showColor(m_colorALink);
    event->accept();
}

void THotLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return QLabel::mouseReleaseEvent(event);
    m_pressed = false;
    showColor(m_colorLink);
    event->accept();
    // Like a button: a release away from the label cancels the click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void THotLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Moving over the label brings the link colour back, as after a completed click.
    if (!m_pressed)
        showColor(m_colorLink);
    QLabel::mouseMoveEvent(event);
}

void THotLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        showColor(isEnabled() ? (m_pressed ? m_colorALink : m_colorLink) : m_colorLink);
    QLabel::changeEvent(event);
}

void THotLabel::showColor(const QColor& color)
{
    m_current = color;
    QPalette colours = palette();
    colours.setColor(QPalette::Active, QPalette::WindowText, color);
    colours.setColor(QPalette::Inactive, QPalette::WindowText, color);
    // A disabled link is drawn greyed, as the platform draws disabled text.
    colours.setColor(QPalette::Disabled, QPalette::WindowText, QColor(Qt::gray));
    setPalette(colours);
}

} // namespace vorlane::app
