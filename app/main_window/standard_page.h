#pragma once
// The main window's "Standard" page: the standard counts and the published scores of the
// document, as the measure table lists them, each with a tooltip on what it means and who uses
// it, and a note when the text is mostly not English.

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "analysis/standard/measure_table.h"
#include "analysis/standard/standard_text.h"

class QLabel;

namespace vorlane::app {

// The measures the page shows, in the table's order: those with a page control.
std::vector<const Measure*> standardPageMeasures();

// The value of each of those measures for `figures`: counts with the user's group separator,
// scores with 2 decimals and the user's decimal point, "none" without a value.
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
    std::vector<QLabel*> m_values; // one per standardPageMeasures()
    QLabel* m_note = nullptr;
};

} // namespace vorlane::app
