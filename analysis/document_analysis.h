#pragma once
// One analysed document as a value, and the one call that makes it from a path.
//
// analyzeDocument() reads the document, extracts its text by its kind, counts the statistics
// record and makes what the options ask for from the working text in memory: the word lists,
// the sentence spans and hard words, the standard figures, the standard text model, the
// repetition lists. The value keeps the options it was made with, so that whoever shows or
// writes it reads them from it. It writes no file; a caller that shows the working file to the
// user writes it from `text` (writeWorkingFile()).
//
// What each caller gets of the standard text model, and what that costs in memory:
// - the main window: the figures, and the whole model (paragraphs, sentences, words) of a text
//   small enough for the word lists, for the sentence and repetition views; a larger text gets
//   the figures alone, streamed;
// - vorlane-scan --standard (labels, --json, --csv) and the folder overview: the figures alone,
//   streamed piece by piece on several threads, whatever the size of the text (no word or
//   sentence is kept);
// - vorlane-scan --json --standard --sentences: the model's sentences alone (no paragraph, no
//   word), and --repetition the repetition lists; both are made from the model piece by piece
//   as it streams, in one pass for both, so memory grows with the sentences and the distinct
//   words and phrases, never with a word object per word.
//
// Safe to call from any number of threads at once: it keeps no state between calls.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document_figures.h"
#include "document_kinds.h"
#include "readability.h"
#include "repetition/repetition_lists.h"
#include "sentence_spans.h"
#include "standard/standard_text.h"
#include "stop_flag.h"
#include "text_options.h"
#include "word_frequency.h"

namespace vorlane {

struct DocumentAnalysisOptions {
    // What the figures are made with; the value keeps them (DocumentAnalysis::options).
    TextOptions textOptions = {};
    // The word counts and the two list texts (not for a file too large).
    bool wordLists = false;
    // The sentence spans, for a working text no longer than sentenceSpanTextLimit, and with
    // them the counted words of at least hardWordSyllables syllables when that is above 0.
    bool sentenceSpans = false;
    std::uint64_t sentenceSpanTextLimit = UINT64_MAX;
    int hardWordSyllables = 0;
    // The standard figures, made on this many threads.
    bool standardFigures = false;
    unsigned standardThreads = 1;
    // The whole standard text model, for a working text no longer than standardModelTextLimit.
    bool standardModel = false;
    std::uint64_t standardModelTextLimit = UINT64_MAX;
    // The model's sentences alone (no paragraph, no word), for a text of any size (when the
    // whole model is not made).
    bool standardSentences = false;
    // The repetition lists.
    bool repetition = false;
    // How much of the working text the value keeps: its first keptTextLimit bytes (0: none).
    std::size_t keptTextLimit = 0;
    // Set from another thread, it stops the analysis: analyzeDocument() then throws
    // AnalysisStopped. Every reader and model looks at it at least every StopCheckBytes of
    // work, so the call ends within a fraction of a second of the flag being set. Null: the
    // analysis runs to its end. The flag must outlive the call.
    const StopFlag* stop = nullptr;
};

struct DocumentAnalysis {
    // What the figures were made with.
    TextOptions options = {};
    // The path as the caller named the document, and whether it named a regular file.
    std::string path;
    bool fileFound = false;
    // Its extension, lower-cased, dot included; "" when it has none.
    std::string extension;
    // The kind it was read as: by its content, else its extension (document_kinds.h).
    DocumentKind kind = DocumentKind::PlainText;
    // The statistics record; counts 0 and "(unknown)" for a document without text.
    Readability record;
    // More than MaxWordListChars characters of text: the word lists are not built.
    bool fileTooLarge = false;
    // The document gave a working text (a missing file, a document without lines and an HTML
    // page whose body holds no text give none).
    bool hasText = false;
    // The byte offset in the file of the NUL byte that ended its text (plain text and HTML are
    // read up to their first NUL), none when the text runs to the end of the file. The rest of
    // the file is not counted; textEndsAtNote() says so.
    std::optional<std::uint64_t> textEndsAt;
    // The working text as the working file holds it, each line followed by CR LF: its first
    // keptTextLimit bytes.
    std::string text;

    // The words occurring at least twice, and their lines by word and by count, when asked for.
    WordCountList wordCounts;
    std::string wordsAtoZ;
    std::string wordsByFrequency;

    // The sentence spans of the working text and its hard words, when asked for.
    SentenceSpanList sentenceSpans;
    std::vector<CountedWord> hardWords;

    // The standard figures, when asked for (zero counts for a document without text).
    std::optional<StandardFigures> standard;
    // The standard text model of the working text when asked for (and the text gave one): the
    // whole model, or its sentences alone (see the top of this file). Shared, and
    // never changed once made, so that a copy of the value costs nothing and a view may read it
    // on another thread while the window has moved on to another document.
    std::shared_ptr<const StandardText> standardModel;
    // The repetition lists, when asked for (empty for a document without text).
    std::optional<RepetitionLists> repetition;
    // The language the standard parts were read in (settledLanguage(): chosen, or detected on
    // the text), when any were asked for; every view that reads the text again reads it so
    // (textLanguage(language.code)).
    LanguageReading language;
};

// Joined with CR LF, a text grows at most to twice its size (every byte a lone line break) and
// its last line's CR LF: a working text whose document is not too large for the word lists is
// never longer than this.
inline constexpr std::size_t WordListTextBound = 2 * MaxWordListChars + 16;

// Analyses the document at `path`. A path that names no regular file gives the value of a
// document without text. Throws FileError (and the readers' DocumentFormatError) with the
// messages the readers give when the document cannot be read.
DocumentAnalysis analyzeDocument(const std::string& path, const DocumentAnalysisOptions& options = {});

// The figures of the document at `path` as the folder overview and vorlane-scan --csv list
// them, made with `options`, the standard figures with them when `standard` is set (on
// `standardThreads`); `stop` as DocumentAnalysisOptions::stop. Failures are caught into `error` ("No such file: <path>" for
// a path that names no regular file); only AnalysisStopped, running out of memory and similar
// failures of the process itself pass on.
DocumentFigures analyzeDocumentFigures(const std::string& path, const TextOptions& options, bool standard,
    const StopFlag* stop = nullptr, unsigned standardThreads = 1);

// How the standard model reads text in the language `analysed` was read in (textLanguage() of
// analysis/language/), for every view that reads its text again.
TextLanguage readingTextLanguage(const DocumentAnalysis& analysed);

// "The text ends at a NUL byte at offset N; the rest of the file is not counted."
std::string textEndsAtNote(std::uint64_t offset);

// The working file "rawdoc.txt" in `folder` (with or without its trailing '/').
std::string workingFilePathIn(std::string folder);

// Writes `text` to `path` as the working file: through a temporary file renamed into place,
// readable by the user alone. Throws FileError when it cannot.
void writeWorkingFile(const std::string& path, std::string_view text);

} // namespace vorlane
