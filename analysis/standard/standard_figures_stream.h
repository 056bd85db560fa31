#pragma once
// The standard figures of a text that arrives piece by piece (a document's working text as its
// reader reads it), segmented on worker threads while the rest of it arrives, and never held
// whole: the same figures, samples included, as standardFigures() of the whole text, however
// the text is cut into the pieces added.
//
// The text is cut as standardFigures() cuts it, where a paragraph ends whatever comes around it
// (pieceEnd()), each part once it is complete, so that a paragraph, a character or a line end
// split between two added pieces counts as in the whole text (only a paragraph longer than
// 2 GiB is cut where its length forces it, which may fall elsewhere). Under Automatic the rule
// is told from the text's first DetectionSampleBytes (paragraph_shape.h): nothing is segmented
// before they have come.
//
// Memory: the parts not segmented yet (a few per worker: add() waits when the workers fall
// behind), a paragraph still open (a text without paragraph ends is held until it ends), and
// one byte per counted word of the stretch that may still hold the middle and end samples (the
// second half of the words so far): a fraction of the text's size, where the text itself takes
// six bytes or more per word.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "analysis/stop_flag.h"
#include "analysis/text_options.h"
#include "standard_text.h"

namespace vorlane {

class StandardFiguresStream {
public:
    // `threads` workers segment the parts (1: add() segments them itself). `stop` (null: none)
    // must outlive the stream, and so must the syllables of a `language` other than English.
    StandardFiguresStream(
        ParagraphRule rule, unsigned threads, const StopFlag* stop = nullptr, const TextLanguage& language = {});
    // The same, read in the language `language` tells from the text's first `sampleBytes` (or
    // the whole text, when shorter): it is called once, on the thread that adds them, before
    // anything is segmented.
    using LanguageOfSample = std::function<TextLanguage(std::string_view sample)>;
    StandardFiguresStream(
        ParagraphRule rule, unsigned threads, const StopFlag* stop, LanguageOfSample language, std::size_t sampleBytes);
    // Drops what was not segmented: the workers end after the part in hand.
    ~StandardFiguresStream();
    StandardFiguresStream(const StandardFiguresStream&) = delete;
    StandardFiguresStream& operator=(const StandardFiguresStream&) = delete;

    // The next bytes of the text. Throws what a worker threw (AnalysisStopped once `stop` is
    // set, looked at as standardFigures() looks at it).
    void add(std::string_view bytes);
    // The figures of all that was added, as standardFigures(text, rule) gives them; throws as
    // add() does. Called once, after the last add().
    StandardFigures finish();

private:
    struct Run;
    std::unique_ptr<Run> m_run;
};

} // namespace vorlane
