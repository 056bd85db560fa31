#pragma once
// A window of pictures beside the main window (the Pictures window, the History window, the
// folder on one graph): an ordinary window with the usual frame, each picture in a splitter with
// its table, fitted when the window is shown or resized, and Ctrl+C copying the table in hand.

#include <vector>

#include "key_preview_dialog.h"

class QSplitter;

namespace vorlane::app {

class PictureWindow : public KeyPreviewDialog {
    Q_OBJECT

public:
    explicit PictureWindow(QWidget* owner);

    // Copies the table in hand to the clipboard, as Ctrl+C does.
    virtual void copyTable() = 0;

protected:
    // A splitter of `picture`, which takes the room, and its `table`, which takes the room
    // fitSplitters() gives it; neither folds away, and a place the user gives the splitter is kept.
    QSplitter* pictureSplitter(Qt::Orientation orientation, const QString& name, QWidget* picture, QWidget* table);
    // Gives each table of the window the room it asks for (fitTableInSplitter()).
    void fitSplitters();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::vector<QSplitter*> m_splitters;
};

} // namespace vorlane::app
