/*
 * Ties a link's enabled state and tooltip to two inputs, the document's path and the history
 * lane's fault. Whichever changes, update() works out both again from scratch, so showDocument()
 * and a fault may come in either order.
 */
#include "document_history_link.h"

#include "history_lane.h"
#include "history_recorder.h"
#include "history_window.h"

namespace vorlane::app {

DocumentHistoryLink::DocumentHistoryLink(HistoryRecorder& recorder, QWidget* parent)
    : ui::LinkLabel(QStringLiteral("Document history"), parent), m_lane(&recorder.lane())
{
    setObjectName(QStringLiteral("hbDocumentHistory"));
    connect(m_lane, &HistoryLane::faultChanged, this, &DocumentHistoryLink::update);
    connect(this, &ui::LinkLabel::clicked, this, &DocumentHistoryLink::open);
    update();
}

void DocumentHistoryLink::showDocument(const std::string& path)
{
    m_path = path;
    update();
}

void DocumentHistoryLink::update()
{
    // The QPointer turns null once the lane is destroyed; that reads as no fault, so the path
    // alone decides.
    const QString fault = m_lane ? m_lane->fault() : QString();
    setEnabled(!m_path.empty() && fault.isEmpty());
    if (m_path.empty())
        setToolTip(QStringLiteral("Please select a document to see its history."));
    else if (!fault.isEmpty())
        setToolTip(QStringLiteral("The history cannot be used now: ") + fault);
    else
        setToolTip(QString());
}

void DocumentHistoryLink::open()
{
    if (isEnabled())
        openHistoryWindow(this, m_path);
}

} // namespace vorlane::app
