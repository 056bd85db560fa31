#pragma once
// The Readability page's "Show marked text" link (hbShowMarks), beside "Show hard sentences":
// it opens the marked-text window on the document shown.

#include <QString>

class QBoxLayout;
class QWidget;

namespace vorlane {
struct DocumentAnalysis;
}

namespace vorlane::ui {
class LinkLabel;
}

namespace vorlane::app {

// Makes the link, off until a document is shown, in `row` (the Readability page's row of links,
// on `page`) just after `after` ("Show hard sentences"), and so after it in the Tab order.
ui::LinkLabel* createShowMarksLink(QWidget* page, QBoxLayout& row, QWidget* after);

// Why the link is off for `document` (none shown while `analysing` is set, or one without
// marks to show); "" when it is on.
QString showMarksOffReason(const DocumentAnalysis& document, bool analysing);

} // namespace vorlane::app
