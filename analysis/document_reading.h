#pragma once
// The reading under analyzeDocument() (document_analysis.h), which is the one way to analyse a
// document: call that, not this. DocumentReading reads one document, extracts its working text
// by the document's kind and counts it into the statistics record, in one pass where the kind
// allows it; the word lists and the standard figures are made from its text afterwards.
//
// One reading per document: a DocumentReading is not shared between threads, and nothing in
// it changes process-wide state or depends on any that another thread may change (the locale,
// the current folder, static buffers such as std::strerror's, the umask). Every new part of it
// must keep it so, since many analyses run side by side.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document_kinds.h"
#include "readability.h"
#include "sentence_spans.h"
#include "stop_flag.h"
#include "word_frequency.h"

namespace vorlane {

class WorkingTextStream;

class DocumentReading {
public:
    // Starts from reset(), then reads the document, extracts its text by its kind (by its
    // content, else its extension: document_kinds.h; plain text and HTML decoded from UTF-16
    // and without a byte-order mark, HTML cut to its body, the other kinds by their readers)
    // and fills `record`. A path that names no regular file, and a document without lines,
    // leave the reset state. Throws FileError (and the readers' DocumentFormatError) when the
    // document cannot be read, AnalysisStopped once `stop` is set.
    void read(const std::string& path);

    // Forgets the document read last: the record goes back to counts 0 and "(unknown)", and
    // the text, path, extension, spans and flags are cleared.
    void reset();

    // Counts `scanText` into `record` in one pass, blanking punctuation in place; leaves
    // `scanText` empty. Reads `lineBreaksAreSentences` and `stop`.
    void scanStatistics();

    // The options of the reading.
    // The sentence option: a line feed ends a sentence. On by default.
    bool lineBreaksAreSentences = true;
    // How much of the working text (each line followed by CR LF) `text` keeps: its first
    // keptTextLimit bytes; 0 keeps none.
    std::size_t keptTextLimit = 0;
    // Sentence spans of the working text, when collectSentenceSpans is set: every scan fills
    // sentenceSpans in the same pass as the record (and hardWords with the counted words of at
    // least hardWordSyllables syllables, when that is above 0). A working text longer than
    // sentenceSpanTextLimit gets none, and so does a document that is not scanned.
    bool collectSentenceSpans = false;
    std::uint64_t sentenceSpanTextLimit = UINT64_MAX;
    int hardWordSyllables = 0;
    // Looked at at least every StopCheckBytes of work; null never stops.
    const StopFlag* stop = nullptr;
    // Handed the whole working text (as `text` would hold it without a limit) while a plain
    // text, or a document of a kind whose reader goes in pieces (.docx, .odt, .epub), is read,
    // which then keeps only its first streamedTextLimit bytes in `text` and sets
    // workingTextStreamed; other kinds keep keptTextLimit and leave the stream alone. Null: none.
    WorkingTextStream* workingTextStream = nullptr;
    std::size_t streamedTextLimit = 0;

    // What the reading found.
    // Full path of the document read, when it named a regular file.
    std::string path;
    // Its extension, lower-cased, dot included; "" if none.
    std::string extension;
    // The kind it was read as (PlainText when it named no regular file).
    DocumentKind kind = DocumentKind::PlainText;
    // The text the statistics scan counts (the extracted text and the space tail); empty after
    // a completed scan.
    std::string scanText;
    // The document gave a working text (a document without lines gives none, and neither does
    // an HTML page whose body holds no text).
    bool hasText = false;
    // The whole working text went to workingTextStream.
    bool workingTextStreamed = false;
    // Where a NUL byte in the file ended the text read (plain text and HTML end at the first
    // NUL), as a byte offset in the file; none when the text runs to the end of the file.
    std::optional<std::uint64_t> textEndsAt;
    // The first keptTextLimit bytes of the working text.
    std::string text;
    // The extracted text is longer than MaxWordListChars: the word lists are not built.
    bool fileTooLarge = false;
    // The statistics record.
    Readability record;
    SentenceSpanList sentenceSpans;
    std::vector<CountedWord> hardWords;

    // A collector for the next scan as the options above ask for one; nullptr when not collecting.
    std::unique_ptr<SentenceCollector> newSentenceCollector() const;
    // Replaces sentenceSpans and hardWords with what `collector` holds (nothing when it is nullptr).
    void keepSentences(SentenceCollector* collector);
};

} // namespace vorlane
