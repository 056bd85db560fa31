#pragma once
// A lowered rule along the top edge of its area: a dark line with a light one below it.

#include <QWidget>

namespace vorlane::app {

class TBevel : public QWidget {
public:
    explicit TBevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vorlane::app
