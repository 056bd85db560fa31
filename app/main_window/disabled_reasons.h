#pragma once
// Why the main window's document links are disabled, said in their tooltips.

#include <QString>

namespace vorlane::app {

// What the window knows of the document it shows.
struct DocumentFacts {
    bool analysing = false;     // an analysis is under way
    bool document = false;      // a document was analysed and is shown
    bool tooLarge = false;      // past the 2,000,000-character mark
    bool repeatedWords = false; // it has a word list
    bool sentences = false;     // the sentence view has sentences to show
    bool text = false;          // the document has text (it wrote a working file)
};

// The tooltip of each link while it is disabled; "" where the link is enabled by these facts.
struct DisabledReasons {
    QString print;       // "Print Vorlane" and "Printer Font"
    QString occurrences; // "View all word occurrences"
    QString sentences;   // "Show hard sentences"
    QString repetitions; // "Repeated words and phrases"
};

DisabledReasons disabledReasons(const DocumentFacts& facts);

} // namespace vorlane::app
