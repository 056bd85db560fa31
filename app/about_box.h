#pragma once
// The about box: product name, description, copyright notice and a button to the web page.

#include "app/key_preview_dialog.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QWidget;

namespace vorlane::app {

class TAboutBox : public TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* owner = nullptr);

    // Caption "About <title>", the description and notice each followed by an empty line, and
    // the address that "Webpage" opens.
    void showProduct(const QString& title, const QString& description, const QString& notice,
                     const QString& address);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FormPaint();
    void btnWebpageClick();
    void btnCloseClick();

    QLabel* Image1;
    QTextEdit* reProduct;
    QLineEdit* ebDummy;
    QPushButton* btnWebpage;
    QPushButton* btnClose;
    QString m_address;
};

// Shows the modal about box over `owner`; returns when it has been closed.
void ShowAboutBox(QWidget* owner, const QString& title, const QString& description, const QString& notice,
                  const QString& address);

} // namespace vorlane::app
