#pragma once
// What the picture windows (the Pictures window, the History window, the folder on one graph)
// share: their sizes, the "Save picture" dialog, the printer question, their buttons, a
// picture's table and the splitter between the two, and Ctrl+C.

#include <QSize>
#include <QString>
#include <Qt>
#include <functional>

class QAbstractItemModel;
class QEvent;
class QLabel;
class QPrinter;
class QPushButton;
class QSplitter;
class QWidget;

namespace vorlane::app {

class FittedTable;

// The smallest a picture window may be made.
inline constexpr QSize PictureWindowMinimumSize(480, 340);
// The size of a saved picture, in pixels (SVG: its view box), as vorlane-scan saves them.
inline constexpr QSize SavedPictureSize(1200, 900);

// Test hooks: what the file dialog and the print dialog would answer.
using AskPicturePathHook = QString (*)(QWidget* owner, const QString& suggested);
using AskPicturePrinterHook = bool (*)(QWidget* owner, QPrinter& printer);

// Asks where to save a picture, offering `suggested`; empty when the user cancels. A name typed
// without its extension takes the one of the kind chosen (PNG or SVG). `hook`, when set, answers
// in the dialog's place.
QString askPicturePath(QWidget* owner, const QString& suggested, AskPicturePathHook hook);
// Asks for the printer and its settings; false when the user cancels. `hook`, when set, answers.
bool askForPrinter(QWidget* owner, QPrinter& printer, AskPicturePrinterHook hook);

// A button of a window's row that Enter in the window does not press.
QPushButton* windowButton(QWidget* parent, const char* name, const QString& caption);

// `picture` above its status line (named `statusName`, plain text that wraps), in a column
// without margins; the line is handed back in `status`.
QWidget* pictureColumn(QWidget* picture, const QString& statusName, QLabel*& status);
// A picture's table of `model`: whole rows chosen, several at once, not edited, a line each, no
// row numbers.
FittedTable* pictureTable(const QString& name, QAbstractItemModel* model);
// `first` (the picture) taking the room, `second` (its table) the room fitTableInSplitter()
// gives it; neither folds away, and a place the user gives the splitter is kept.
QSplitter* pictureSplitter(Qt::Orientation orientation, const QString& name, QWidget* first, QWidget* second);

// Whether `event` (a window's event filter's) is the Copy key, Ctrl+C: it is taken so that no
// other shortcut has it, and its press calls `copy`.
bool takeCopyKey(QEvent* event, const std::function<void()>& copy);

} // namespace vorlane::app
