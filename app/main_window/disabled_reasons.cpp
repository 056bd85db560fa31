/*
 * Turns what is known of the shown document into one tooltip text per link. The facts that block
 * all four links are tested first and return at once; only past them is each link judged by
 * itself, so the texts can then differ or stay empty.
 */
#include "disabled_reasons.h"

#include <QLocale>

#include "analysis/word_frequency.h"

namespace vorlane::app {

namespace {

QString tooLargeReason(const char* what)
{
    return QStringLiteral("This document has more than %1 characters; %2 off for it.")
        .arg(QLocale(QLocale::English).toString(static_cast<qulonglong>(MaxWordListChars)), QLatin1String(what));
}

} // namespace

DisabledReasons disabledReasons(const DocumentFacts& facts)
{
    if (facts.analysing) {
        const QString busy = QStringLiteral("The document is being analysed.");
        return {busy, busy, busy, busy};
    }
    if (!facts.document) {
        const QString none = QStringLiteral("Select a document in the list first.");
        return {none, none, none, none};
    }
    if (facts.tooLarge) {
        // The braces fill print, occurrences, sentences and repetitions in that order, so this
        // text serves the first and the third.
        const QString large = tooLargeReason("printing and the sentence view are");
        return {large, tooLargeReason("the word list and its occurrences are"), large,
            tooLargeReason("repeated words and phrases are")};
    }
    // The fields start as empty strings, and one left so means that these facts do not disable its
    // link.
    DisabledReasons reasons;
    if (!facts.repeatedWords) {
        reasons.print = QStringLiteral("No word occurs twice in this document: there is no word list to print.");
        reasons.occurrences = QStringLiteral("No word occurs twice in this document: there is no word list.");
    }
    if (!facts.sentences)
        reasons.sentences = QStringLiteral("This document has no sentence to show.");
    if (!facts.text)
        reasons.repetitions = QStringLiteral("This document has no text.");
    return reasons;
}

} // namespace vorlane::app
