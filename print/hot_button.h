#pragma once
// A flat push button drawn like a web link: its caption alone, underlined in the link colour,
// with a pointing-hand cursor. It never takes keyboard focus, so keys go to its window.

#include <QPushButton>

namespace vorlane::print {

class THotButton : public QPushButton {
    Q_OBJECT

public:
    explicit THotButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vorlane::print
