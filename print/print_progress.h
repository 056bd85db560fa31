#pragma once
// The small non-modal dialog shown while a report prints: which page is being printed, and a
// "Cancel" link (also Esc, on release) that aborts the job.

#include <QDialog>

#include "print/print_canvas.h"

class QLabel;

namespace vorlane::ui {
class LinkLabel;
}

namespace vorlane::print {

class PrintProgressDialog
    : public QDialog
    , public PrintProgressLabel {
    Q_OBJECT

public:
    // `job` is the printing the Cancel link aborts; it must outlive the dialog.
    explicit PrintProgressDialog(PrintCanvas& job, QWidget* parent = nullptr);

    void setProgressText(const std::string& text) override;
    QString progressText() const;

    // Shows the dialog, non-modal, in the middle of the screen.
    void showCentredOnScreen();

    // Aborts the job in progress, says so, and hides the dialog; without a job it does nothing.
    void onCancelClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void onKeyUp(QKeyEvent* event);

    PrintCanvas& m_job;
    QLabel* m_progressText;
    ui::LinkLabel* m_cancelLink;
};

} // namespace vorlane::print
