// The main window's tooltips: when to use the sentence option, and how the figures, the genre
// label and the word list are counted.

#include "main_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

#include "disabled_reasons.h"
#include "figure_tooltips.h"
#include "hot_label.h"
#include "sentence_view.h"

namespace vorlane::app {

void TForm1::createToolTips()
{
    cbIsLBSentence->setToolTip(wrappedToolTip(sentenceOptionToolTip()));
    lbWords->setToolTip(wrappedToolTip(wordListToolTip()));
    auto* figures = new FigureToolTips(this);
    figures->setObjectName(QStringLiteral("figureToolTips"));
    figures->watch(lblStats);
    figures->watch(lblReadability);
    // Sets the tooltips for the starting state; they go stale when a link is enabled or disabled
    // later, until this is called again.
    explainDisabledLinks();
}

// Gathers the state of the analysis afresh on each call and turns it into reason texts, one of
// which goes on each disabled link. It must run after the links have been enabled or disabled,
// because it goes by isEnabled() at that moment.
void TForm1::explainDisabledLinks()
{
    DocumentFacts facts;
    facts.analysing = isAnalysing();
    facts.document = !m_analysis.CurrentFile.empty();
    facts.tooLarge = m_analysis.FileTooLarge;
    facts.repeatedWords = !m_analysis.WordCounts.empty();
    facts.sentences = sentenceViewAvailable(m_analysis);
    facts.text = m_analysis.WorkingFileWritten;
    const DisabledReasons reasons = disabledReasons(facts);
    const auto explain = [](THotLabel* link, const QString& reason) {
        // The empty text removes a reason left from when the link was disabled.
        link->setToolTip(link->isEnabled() ? QString() : wrappedToolTip(reason));
    };
    // The first two links share one reason.
    explain(hbPrintVorlane, reasons.print);
    explain(hbPrinterFont, reasons.print);
    explain(hbViewOccurrences, reasons.occurrences);
    explain(hbShowSentences, reasons.sentences);
    explain(hbRepeatedWords, reasons.repetitions);
}

} // namespace vorlane::app
