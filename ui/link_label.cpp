#include "link_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vorlane::ui {

LinkLabel::LinkLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    QFont linkFont(QStringLiteral("Arial"), 8);
    linkFont.setUnderline(true);
    setFont(linkFont);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    // Only Tab gives it the focus: a click acts at once, as on a web page.
    setFocusPolicy(Qt::TabFocus);
    // The caption is drawn in the role the link colour is set in, whatever the parent's
    // background: on a button-coloured dialog Qt would otherwise draw it in button text.
    setForegroundRole(QPalette::WindowText);
    showColor(m_colorLink);
}

void LinkLabel::setLinkColor(const QColor& color)
{
    m_colorLink = color;
    if (!m_pressed)
        showColor(color);
}

void LinkLabel::setPressedLinkColor(const QColor& color)
{
    m_colorALink = color;
    if (m_pressed)
        showColor(color);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    m_pressed = true;
    showColor(m_colorALink);
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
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

void LinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Moving over the label brings the link colour back, as after a completed click.
    if (!m_pressed)
        showColor(m_colorLink);
    QLabel::mouseMoveEvent(event);
}

void LinkLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        showColor(isEnabled() ? (m_pressed ? m_colorALink : m_colorLink) : m_colorLink);
    QLabel::changeEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        event->accept();
        if (!event->isAutoRepeat())
            emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(m_current, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void LinkLabel::showColor(const QColor& color)
{
    m_current = color;
    QPalette colours = palette();
    colours.setColor(QPalette::Active, QPalette::WindowText, color);
    colours.setColor(QPalette::Inactive, QPalette::WindowText, color);
    // A disabled link is drawn greyed, as the platform draws disabled text.
    colours.setColor(QPalette::Disabled, QPalette::WindowText, QColor(Qt::gray));
    setPalette(colours);
}

} // namespace vorlane::ui
