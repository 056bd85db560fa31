#pragma once
// The analysis of one document at a time, with its state kept between calls.
//
// To analyse a document, call analyzeDocument() (document_analysis.h): it returns the whole
// result as a value and writes no file. This class is the reading underneath that call, and
// the main window's record of the document it shows (its record, lists, spans, the beginning
// of its text and the occurrence listing), filled from such a value.
//
// Analyses side by side: any number of Analysis objects may run at once, each on its own
// thread, provided each has a working folder of its own (a WorkingFolder, never the main
// window's AppDir nor a shared name): the working file is the only file an analysis writes.
// One object is not safe to use from two threads at once. Nothing in the analysis changes
// process-wide state or depends on any that another thread may change (the locale, the
// current folder, static buffers such as std::strerror's, the umask), and every new part of
// it must keep it so.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "readability.h"
#include "sentence_spans.h"
#include "word_frequency.h"

namespace vorlane {

class Analysis {
public:
    // `appDir` is the folder of the working file "rawdoc.txt"; a trailing '/' is added if missing.
    explicit Analysis(std::string appDir);

    // Starts from ResetDocument(), then reads the document, extracts its text by extension
    // (.rtf rich text, .htm/.html body, anything else plain text), writes the working file and
    // fills `Readibility`. A path that names no regular file, and a document without lines,
    // leave the reset state (and no working file). Throws FileError when the document cannot
    // be read or the working file cannot be written.
    void AnalyzeDocument(const std::string& path);

    // Forgets the current document, so that nothing of it can be shown as another's: the
    // record goes back to counts 0 and "(unknown)", the word lists, `DocText`, `CurrentFile`,
    // `CurrentExt`, `FileTooLarge` and `WorkingFileWritten` are cleared, and the working file
    // is removed where the folder allows it.
    void ResetDocument();

    // Counts `DocText` into `Readibility` in one pass, blanking punctuation in place; leaves
    // `DocText` empty. Reads `LineBreaksAreSentences`.
    void ScanStatistics();

    // Reads the working file back and replaces `WordsAtoZ` and `WordsByFrequency`.
    // Throws FileError when the working file cannot be opened.
    void BuildWordFrequency();

    // Lists the lines of the working file that hold `word` as a whole word: `count` gets every
    // matching line, `text` the blocks of the first `limit` of them. Both are reset first.
    void FindOccurrences(std::string_view word, int limit, int& count, std::string& text) const;

    // AppDir + "rawdoc.txt".
    std::string WorkingFilePath() const;

    // Folder of the working file, always ending in '/'.
    std::string AppDir;
    // When cleared, AnalyzeDocument fills the record and the flags as ever but writes no
    // working file (and so leaves WorkingFileWritten clear): for figures alone, where the
    // word lists and the occurrences, which read the file back, are not wanted.
    bool WritesWorkingFile = true;
    // When set, AnalyzeDocument also keeps the working text (the bytes the working file gets)
    // in WorkingText, its first WorkingTextLimit bytes at most.
    bool KeepsWorkingText = false;
    std::size_t WorkingTextLimit = SIZE_MAX;
    // The sentence option: a line feed ends a sentence. On by default.
    bool LineBreaksAreSentences = true;

    // Extension of the document most recently passed in, lower-cased, dot included; "" if none.
    std::string CurrentExt;
    // Full path of the document most recently read.
    std::string CurrentFile;
    // The working text buffer; empty after a completed scan.
    std::string DocText;
    // Set when the document most recently passed in wrote the working file, so that what the
    // file holds is its text (a document without lines writes none); cleared by ResetDocument().
    bool WorkingFileWritten = false;
    // Set when the document most recently passed in gave a working text, written or not (a
    // document without lines gives none); cleared by ResetDocument().
    bool HasWorkingText = false;
    // The working text (its first WorkingTextLimit bytes) when KeepsWorkingText is set; in the
    // main window's record, the beginning of it that the views and the occurrences use.
    // Cleared by ResetDocument().
    std::string WorkingText;
    // Set when the extracted text is longer than MaxWordListChars; cleared by ResetDocument().
    bool FileTooLarge = false;
    // The statistics record of the document most recently scanned.
    Readability Readibility;

    // The words occurring at least twice with their counts, by word and by count.
    WordCountList WordCounts;
    // Lines "word - count" CR LF of the words occurring at least twice, by word.
    std::string WordsAtoZ;
    // The same lines by count, highest first.
    std::string WordsByFrequency;

    // Sentence spans of the working text, when CollectSentenceSpans is set: every scan fills
    // SentenceSpans in the same pass as the record (and HardWords with the counted words of at
    // least HardWordSyllables syllables, when that is above 0). A working text longer than
    // SentenceSpanTextLimit gets none, and so does a document that is not scanned (emptied by
    // ResetDocument()).
    bool CollectSentenceSpans = false;
    std::uint64_t SentenceSpanTextLimit = UINT64_MAX;
    int HardWordSyllables = 0;
    SentenceSpanList SentenceSpans;
    std::vector<CountedWord> HardWords;

    // A collector for the next scan as the members above ask for one; nullptr when not collecting.
    std::unique_ptr<SentenceCollector> newSentenceCollector() const;
    // Replaces SentenceSpans and HardWords with what `collector` holds (nothing when it is nullptr).
    void keepSentences(SentenceCollector* collector);

    // Inputs and results of the occurrence finder, as the occurrences window uses them.
    std::string SearchWord;
    int OccurrenceLimit = 0;
    int OccurrenceCount = 0;
    std::string OccurrenceText;

    // Above this many characters of extracted text the word lists are not built.
    static constexpr std::size_t MaxWordListChars = vorlane::MaxWordListChars;
};

} // namespace vorlane
