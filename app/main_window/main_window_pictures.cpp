// MainWindow and the Pictures window: the Readability page's "Pictures" link opens it for the
// shown document; it follows the shown document with the other views beside the window
// (main_window_following.cpp), and its strip opens this window's own sentence view.

#include <QBoxLayout>

#include "app/pictures_window/pictures_window.h"
#include "app/widgets/error_handler.h"
#include "app/widgets/message_box.h"
#include "figure_tooltips.h"
#include "main_window.h"
#include "readability_page.h"
#include "ui/link_label.h"

namespace vorlane::app {

void MainWindow::createPicturesLink()
{
    m_picturesLink = new ui::LinkLabel(QStringLiteral("Pictures"), m_readabilityPage);
    m_picturesLink->setObjectName(QStringLiteral("hbPictures"));
    m_picturesLink->setEnabled(false);
    m_readabilityPage->linksRow()->insertWidget(m_readabilityPage->linksRow()->count() - 1, m_picturesLink);
    connect(m_picturesLink, &ui::LinkLabel::clicked, this, [this] { runGuarded([this] { onPicturesClicked(); }); });
}

void MainWindow::onPicturesClicked()
{
    // A cell of the strip opens the sentence view at its sentence while the document it was
    // drawn from is the one shown here.
    m_picturesWindow = openPicturesWindow(this, m_document, [this](const std::string& path, std::size_t index) {
        if (path != m_document.path) {
            MessageBox::information(
                m_picturesWindow, QStringLiteral("Please select a document with at least one sentence."));
            return;
        }
        showSentenceInView(index);
    });
}

void MainWindow::explainPicturesLink()
{
    // The pictures are of the standard figures: a document with text has them.
    const bool shown = !m_document.path.empty() && m_document.hasText && m_document.standard.has_value();
    m_picturesLink->setEnabled(shown && !isAnalysing());
    QString reason;
    if (isAnalysing())
        reason = QStringLiteral("The document is being analysed.");
    else if (m_document.path.empty())
        reason = QStringLiteral("Select a document in the list first.");
    else if (!shown)
        reason = QStringLiteral("This document has no text.");
    m_picturesLink->setToolTip(m_picturesLink->isEnabled() ? QString() : wrappedToolTip(reason));
}

} // namespace vorlane::app
