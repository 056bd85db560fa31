#pragma once
// Tooltips that say how each figure of the main window is counted.

#include <QObject>
#include <QString>

class QLabel;

namespace vorlane::app {

// How the figure on a line of the statistics or readability label ("Words: 8") is counted;
// "" for a line that names no figure.
QString figureToolTip(const QString& line);

// What the sentence option does and when to tick it.
QString sentenceOptionToolTip();

// How the word list is made.
QString wordListToolTip();

// Why the word list shows "(file too large)", with the limit.
QString fileTooLargeToolTip();

// `plain` as a tooltip that wraps its long lines instead of running across the screen.
QString wrappedToolTip(const QString& plain);

// Shows, over a label of figure lines, the tooltip of the line under the mouse.
class FigureToolTips : public QObject {
    Q_OBJECT

public:
    explicit FigureToolTips(QObject* parent = nullptr) : QObject(parent) {}
    void watch(QLabel* label);

    // The line of `label` at `y` (label coordinates), or "" below the last one.
    static QString lineAt(const QLabel* label, int y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vorlane::app
