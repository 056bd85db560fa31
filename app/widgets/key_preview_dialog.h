#pragma once
// A dialog that sees every key before its controls do, and closes when Esc is released.

#include <QDialog>

class QKeyEvent;

namespace vorlane::app {

class KeyPreviewDialog : public QDialog {
    Q_OBJECT

public:
    explicit KeyPreviewDialog(QWidget* owner = nullptr);

    // Fits the dialog to its screen's available area when it opens.
    void setVisible(bool visible) override;

protected:
    // Call once the controls exist: from then on the dialog sees their keys first.
    void enableKeyPreview();

    // Key-up handler; a released Esc ends the modal loop with the result OK, other keys are
    // ignored. Autorepeat releases while a key is held down do not count.
    virtual void onKeyUp(QKeyEvent* event);

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vorlane::app
