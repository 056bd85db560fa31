// The main window's tooltips: when to use the sentence option, and how the figures, the genre
// label and the word list are counted.

#include "main_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

#include "figure_tooltips.h"

namespace vorlane::app {

void TForm1::createToolTips()
{
    cbIsLBSentence->setToolTip(wrappedToolTip(sentenceOptionToolTip()));
    lbWords->setToolTip(wrappedToolTip(wordListToolTip()));
    auto* figures = new FigureToolTips(this);
    figures->setObjectName(QStringLiteral("figureToolTips"));
    figures->watch(lblStats);
    figures->watch(lblReadability);
}

} // namespace vorlane::app
