#pragma once
// The about box: product name, description, copyright notice and a button to the web page.

#include <QString>

#include "app/widgets/key_preview_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QWidget;

namespace vorlane::app {

class AboutBox : public KeyPreviewDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* owner = nullptr);

    // Caption "About <title>", the description and notice each followed by an empty line, and
    // the address that "Webpage" opens.
    void showProduct(const QString& title, const QString& description, const QString& notice, const QString& address);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintPicture();
    void onWebpageClicked();
    void onCloseClicked();

    QLabel* m_picture;
    QTextEdit* m_productText;
    QLineEdit* m_focusKeeper;
    QPushButton* m_webpageButton;
    QPushButton* m_closeButton;
    QString m_address;
};

// Shows the modal about box over `owner`; returns when it has been closed.
void showAboutBox(
    QWidget* owner, const QString& title, const QString& description, const QString& notice, const QString& address);

} // namespace vorlane::app
