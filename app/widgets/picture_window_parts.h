#pragma once
// What the picture windows (the Pictures window, the History window, the folder on one graph)
// share besides PictureWindow: their sizes, the "Save picture" dialog, the printer question,
// their buttons, a picture's column and its table.

#include <QSize>
#include <QString>
#include <Qt>
#include <initializer_list>

class QAbstractItemModel;
class QHBoxLayout;
class QLabel;
class QPrinter;
class QPushButton;
class QTableView;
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
// The window's row of buttons at its foot: `buttons` from the left, `last` (Close) at the right.
QHBoxLayout* windowButtonRow(std::initializer_list<QWidget*> buttons, QWidget* last);

// `picture` above its status line (named `statusName`, plain text that wraps), in a column
// without margins; the line is handed back in `status`.
QWidget* pictureColumn(QWidget* picture, const QString& statusName, QLabel*& status);
// A picture's table of `model`: whole rows chosen, several at once, not edited, a line each, no
// row numbers.
FittedTable* pictureTable(const QString& name, QAbstractItemModel* model);
// Makes `row` the current and only chosen row of `table`, in sight: how a table follows the item
// chosen on its picture. Nothing for a row below 0 or the row already current.
void chooseTableRow(QTableView& table, int row);

} // namespace vorlane::app
