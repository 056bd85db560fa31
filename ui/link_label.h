#pragma once
// A label that looks and acts like a web link: underlined, in the link colour, the pressed
// colour while the mouse button is down on it, a pointing-hand cursor, and clicked() on release.
// Tab reaches it; Enter or Space then clicks it, and a dotted frame in the link colour shows
// that it holds the focus.

#include <QColor>
#include <QLabel>

namespace vorlane::ui {

class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(const QString& caption, QWidget* parent = nullptr);

    QColor linkColor() const { return m_colorLink; }
    void setLinkColor(const QColor& color);
    QColor pressedLinkColor() const { return m_colorALink; }
    void setPressedLinkColor(const QColor& color);

    // The colour the caption is drawn in now.
    QColor currentColor() const { return m_current; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showColor(const QColor& color);

    QColor m_colorLink = Qt::blue;
    QColor m_colorALink = Qt::red;
    QColor m_current = Qt::blue;
    bool m_pressed = false;
};

} // namespace vorlane::ui
