#pragma once
// The Readability page's "Document history" link (hbDocumentHistory): on while a document is
// shown and the history can be used; off, its tooltip says why (no document, or the store's
// fault: a folder that cannot be written, a file locked by another program). A click opens the
// History window for the document shown.

#include <QPointer>
#include <string>

#include "ui/link_label.h"

namespace vorlane::app {

class HistoryLane;
class HistoryRecorder;

class DocumentHistoryLink : public ui::LinkLabel {
    Q_OBJECT

public:
    DocumentHistoryLink(HistoryRecorder& recorder, QWidget* parent = nullptr);

    // The document shown, as the analysis names it; "" for none.
    void showDocument(const std::string& path);

private:
    void update();
    void open();

    QPointer<HistoryLane> m_lane;
    std::string m_path;
};

} // namespace vorlane::app
