#pragma once
// The Readability page's "Show marked text" link (hbShowMarks), beside "Show hard sentences":
// it opens the marked-text window on the document shown.

#include <QString>

namespace vorlane {
struct DocumentAnalysis;
}

namespace vorlane::ui {
class LinkLabel;
}

namespace vorlane::app {

class ReadabilityPage;

// Makes the link, off until a document is shown, and puts it in the page's row of links just
// after "Show hard sentences" (and so after it in the Tab order).
ui::LinkLabel* createShowMarksLink(ReadabilityPage& page);

// Why the link is off for `document` (none shown while `analysing` is set, or one without
// marks to show); "" when it is on.
QString showMarksOffReason(const DocumentAnalysis& document, bool analysing);

} // namespace vorlane::app
