// The main window's tooltips: when to use the sentence option, and why a link is disabled. (The
// pages explain their own figures.)

#include <QCheckBox>

#include "app/marks_view/show_marks_link.h"
#include "app/sentence_view/sentence_view.h"
#include "disabled_reasons.h"
#include "figure_tooltips.h"
#include "main_window.h"
#include "ui/link_label.h"

namespace vorlane::app {

// The option's tooltip is fixed, while a link's reason hangs on the document, so
// explainDisabledLinks() works the reasons out apart from it and can run again.
void MainWindow::createToolTips()
{
    m_lineBreakOption->setToolTip(wrappedToolTip(sentenceOptionToolTip()));
    explainDisabledLinks();
}

// Apart from the Pictures link, which explainPicturesLink() also enables or disables, this only
// reads each link's enabled state. Settle those states before the call, or the tooltips tell of
// the old ones.
void MainWindow::explainDisabledLinks()
{
    DocumentFacts facts;
    facts.analysing = isAnalysing();
    facts.document = !m_document.path.empty();
    facts.tooLarge = m_document.fileTooLarge;
    facts.repeatedWords = !m_document.wordCounts.empty();
    facts.sentences = sentenceViewAvailable(m_document);
    facts.text = m_document.hasText;
    const DisabledReasons reasons = disabledReasons(facts);
    const auto explain = [](ui::LinkLabel* link, const QString& reason) {
        // An enabled link gets an empty text, which removes the reason it had while disabled.
        link->setToolTip(link->isEnabled() ? QString() : wrappedToolTip(reason));
    };
    explain(m_printLink, reasons.print);
    explain(m_printerFontLink, reasons.print);
    explain(m_viewOccurrencesLink, reasons.occurrences);
    explain(m_showSentencesLink, reasons.sentences);
    explain(m_repeatedWordsLink, reasons.repetitions);
    explain(m_showMarksLink, showMarksOffReason(m_document, facts.analysing));
    explainPicturesLink();
}

} // namespace vorlane::app
