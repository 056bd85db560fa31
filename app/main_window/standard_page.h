#pragma once
// The main window's "Standard" page: the standard counts and the seven published scores of the
// document, each with a tooltip on what it means and who uses it, and a note when the text is
// mostly not English.

#include <QString>
#include <QWidget>
#include <optional>

#include "analysis/standard/standard_text.h"

class QLabel;

namespace vorlane::app {

// The rows of the page: a caption and the tooltip that says what the figure means.
struct StandardRow {
    const char* name;    // objectName of the value label
    const char* caption; // "Flesch Reading Ease"
    const char* toolTip;
};
extern const StandardRow StandardRows[14];

// The value of each row for `figures`, in the order of StandardRows: counts with the user's
// group separator, scores with 2 decimals and the user's decimal point, "none" without a value.
QStringList standardRowValues(const StandardFigures& figures);

// The note shown when the measures do not suit the text.
QString notEnglishNote();

class StandardPage : public QWidget {
    Q_OBJECT

public:
    explicit StandardPage(QWidget* parent = nullptr);

    // Shows `figures`, or empties the page without them.
    void setFigures(const std::optional<StandardFigures>& figures);

private:
    QLabel* m_values[14] = {};
    QLabel* m_note = nullptr;
};

} // namespace vorlane::app
