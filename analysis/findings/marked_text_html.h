#pragma once
// The marked text as one self-contained HTML file that a colleague opens in a browser: the
// document's name, the summary and a legend of the kinds with their counts at the top, then
// the text with every mark as a styled span whose title is its reason (and suggestion).
//
// The text is shown as the rest of Vorlane shows it: valid UTF-8 as it is, every other byte as
// its Windows-1252 character; CR LF and a lone CR as a line break; control characters (but
// tab and line feed) and the C1 codes as U+FFFD. Everything from the document is escaped, so
// a text holding "<script>" shows those characters; the file names no outside resource and
// its content security policy allows no script.
//
// Marks that overlap are nested; one that crosses the end of another is split into several
// spans, each with its class, title and `data-mark` (its number in the list of marks, so that
// the pieces of one mark can be told apart from the next). Classes: "mark mark-KIND" with the
// kind's key ("mark mark-passive"), and for a band also "band-light", "band-stronger" or
// "band-strongest" ("band-target" for a sentence marked only for being above the target).

#include <string>
#include <string_view>

#include "analysis/findings/marks.h"

namespace vorlane {

// The HTML of `workingText` with `marked` (made on that text) for the document `documentName`
// (its file name, shown in the heading and the title). `options`: the language (the page's
// lang, the kinds in the legend) and the target the marks were made with.
std::string markedTextHtml(
    std::string_view workingText, const MarkedText& marked, std::string_view documentName, const MarkOptions& options);

// Saves `html` at `path`, readable by its owner alone (0600 whatever the umask), whole or not
// at all: it is written and synced to a temporary file beside `path`, then renamed over it.
// Throws FileError ("Cannot create file <path>", "Cannot write file <path>: <reason>").
void writeMarkedTextHtml(const std::string& path, std::string_view html);

} // namespace vorlane
