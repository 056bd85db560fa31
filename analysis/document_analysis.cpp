#include "document_analysis.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "document_kinds.h"
#include "document_language.h"
#include "document_reading.h"
#include "file_io.h"
#include "jobs/job_run.h"
#include "language/language_detection.h"
#include "language/language_table.h"
#include "repetition/repetition_counter.h"
#include "repetition/text_repetition.h"
#include "standard/paragraph_shape.h"
#include "standard/standard_figures_stream.h"
#include "working_text_sink.h"

namespace vorlane {

namespace {

bool wantsStandard(const DocumentAnalysisOptions& options)
{
    return options.standardFigures || options.standardModel || options.standardSentences || options.repetition;
}

// How much of the working text the reading must keep for what `options` asks for.
std::size_t workingTextNeeded(const DocumentAnalysisOptions& options)
{
    if (wantsStandard(options))
        return SIZE_MAX;
    return std::max(options.keptTextLimit, options.wordLists ? WordListTextBound : 0);
}

// Only the standard figures are asked of the model: they are made from the working text as a
// plain text (or a .docx, .odt or .epub, whose readers go in pieces) is read, which is then
// neither kept whole for them nor held at all past what the lists and the caller keep.
bool wantsFiguresAlone(const DocumentAnalysisOptions& options)
{
    return options.standardFigures && !options.standardModel && !options.standardSentences && !options.repetition;
}

// The working text as the reading hands it on, to the standard figures made beside it, read in
// the language settled from the text's first LanguageSampleBytes (all that detection reads).
class FiguresBesideReading : public WorkingTextStream {
public:
    explicit FiguresBesideReading(const DocumentAnalysisOptions& options)
        : m_stream(
            options.textOptions.paragraphRule, std::max(options.standardThreads, 1u), options.stop,
            [this, &options](std::string_view sample) {
                m_language = settledLanguage(sample, options.textOptions);
                return textLanguage(m_language.code);
            },
            LanguageSampleBytes)
    {
    }
    void add(std::string_view bytes) override { m_stream.add(bytes); }
    StandardFigures finish() { return m_stream.finish(); }
    // Once finished.
    const LanguageReading& language() const { return m_language; }

private:
    LanguageReading m_language;
    StandardFiguresStream m_stream;
};

void addWordLists(DocumentAnalysis& analysed, const StopFlag* stop)
{
    analysed.wordCounts = countRepeatedWords(analysed.text, stop);
    WordLists lists = wordListTexts(analysed.wordCounts);
    analysed.wordsAtoZ = std::move(lists.atoZ);
    analysed.wordsByFrequency = std::move(lists.byFrequency);
}

// What the standard text model gives the value.
struct StandardParts {
    std::optional<StandardFigures> figures;
    std::shared_ptr<const StandardText> model;
    std::optional<RepetitionLists> repetition;
};

// The figures, the repetition lists and (when asked) the sentences of a text too large for the
// whole model, made from its pieces as they stream: no word or paragraph is kept past its
// piece.
StandardParts streamedStandardParts(std::string_view text, ParagraphRule rule, const DocumentAnalysisOptions& options,
    const TextLanguage& language, const LanguageReading& read)
{
    auto sentences = options.standardSentences ? std::make_shared<StandardText>() : nullptr;
    std::optional<RepetitionCounter> counter;
    if (options.repetition)
        counter.emplace(repetitionMemoryBudget(text.size()), language.code);
    // Lists past their budget count nothing more: the rest of the text is segmented only for
    // the figures and sentences.
    const bool everyPiece = options.standardFigures || sentences;
    std::uint64_t wordsBefore = 0;
    StandardParts parts;
    parts.figures = forEachStandardPiece(
        text, rule,
        [&](const StandardText& piece, std::uint64_t start) {
            if (sentences) {
                for (StandardSentence sentence : piece.sentences) {
                    sentence.start += start;
                    sentence.firstWord += wordsBefore;
                    sentences->sentences.push_back(sentence);
                }
            }
            if (counter)
                counter->addText(piece, start, options.stop);
            wordsBefore += piece.words.size();
            return everyPiece || !counter || !counter->full();
        },
        options.stop, language);
    if (sentences) {
        sentences->sentences.shrink_to_fit();
        sentences->figures = *parts.figures;
        sentences->figures.language = read;
        parts.model = std::move(sentences);
    }
    if (counter)
        parts.repetition = counter->finish();
    return parts;
}

StandardParts standardParts(std::string_view text, const DocumentAnalysisOptions& options, const LanguageReading& read)
{
    // Told once from the text's shape when it is left to the model, for every part below.
    const ParagraphRule rule = resolvedParagraphRule(text, options.textOptions.paragraphRule);
    const unsigned threads = std::max(options.standardThreads, 1u);
    const TextLanguage language = textLanguage(read.code);
    StandardParts parts;
    if (options.standardModel && text.size() <= options.standardModelTextLimit) {
        auto model = std::make_shared<StandardText>(standardText(text, rule, threads, options.stop, language));
        model->figures.language = read;
        parts.figures = model->figures;
        if (options.repetition)
            parts.repetition
                = repetitionLists(*model, repetitionMemoryBudget(text.size()), options.stop, language.code);
        parts.model = std::move(model);
    } else if (options.repetition) {
        parts = streamedStandardParts(text, rule, options, language, read);
    } else if (options.standardSentences) {
        auto sentences = std::make_shared<StandardText>(standardSentences(text, rule, threads, options.stop, language));
        sentences->figures.language = read;
        parts.figures = sentences->figures;
        parts.model = std::move(sentences);
    } else {
        parts.figures = standardFigures(text, rule, threads, options.stop, language);
    }
    if (parts.figures)
        parts.figures->language = read;
    if (!options.standardFigures)
        parts.figures.reset();
    return parts;
}

} // namespace

DocumentAnalysis analyzeDocument(const std::string& path, const DocumentAnalysisOptions& options)
{
    // The working text stays in memory, as much of it as the lists and figures need.
    DocumentReading reading;
    reading.lineBreaksAreSentences = options.textOptions.lineBreaksAreSentences;
    reading.collectSentenceSpans = options.sentenceSpans;
    reading.sentenceSpanTextLimit = options.sentenceSpanTextLimit;
    reading.hardWordSyllables = options.hardWordSyllables;
    reading.keptTextLimit = workingTextNeeded(options);
    reading.stop = options.stop;
    // A chosen language's hyphenation patterns (a second or more for German, once per process)
    // are read while the document is.
    std::optional<jobs::JobRun> patterns;
    const auto readPatterns = [&](const std::string& code) {
        if (languageRow(code) != nullptr && code != "en")
            patterns.emplace(1, 1, [code] { return [code](std::size_t) { hyphenationPatternsRead(code); }; });
    };
    if (wantsStandard(options) && options.textOptions.language != AutomaticLanguage)
        readPatterns(options.textOptions.language);
    std::optional<FiguresBesideReading> figuresBeside;
    if (wantsFiguresAlone(options)) {
        figuresBeside.emplace(options);
        reading.workingTextStream = &*figuresBeside;
        reading.streamedTextLimit = std::max(options.keptTextLimit, options.wordLists ? WordListTextBound : 0);
    }
    reading.read(path);

    DocumentAnalysis analysed;
    analysed.options = options.textOptions;
    analysed.path = path;
    analysed.fileFound = !reading.path.empty();
    analysed.extension = std::move(reading.extension);
    analysed.kind = reading.kind;
    analysed.record = std::move(reading.record);
    analysed.fileTooLarge = reading.fileTooLarge;
    analysed.hasText = reading.hasText;
    analysed.textEndsAt = reading.textEndsAt;
    analysed.text = std::move(reading.text);
    analysed.sentenceSpans = std::move(reading.sentenceSpans);
    analysed.hardWords = std::move(reading.hardWords);

    const bool wordLists = options.wordLists && analysed.hasText && !analysed.fileTooLarge;
    StandardParts standard;
    // Figures begun beside the reading are finished there, in the language they told.
    const bool streamed = reading.workingTextStreamed;
    if (wantsStandard(options) && !streamed)
        analysed.language = settledLanguage(analysed.text, options.textOptions);
    if (wantsStandard(options) && analysed.hasText) {
        // A detected language's patterns are read while the word lists are built. (A stop
        // during the first read of a process waits for it: libhyphen's read cannot be cut.)
        if (!patterns && wordLists && !streamed)
            readPatterns(analysed.language.code);
        // The standard parts are made while the word lists are built: both only read the text.
        // A stop ends both: the first to see it throws, and the other ends at its next look.
        const auto make = [&] {
            if (streamed)
                standard.figures = figuresBeside->finish();
            else
                standard = standardParts(analysed.text, options, analysed.language);
        };
        if (wordLists) {
            jobs::JobRun beside(1, 1, [&] { return [&](std::size_t) { make(); }; });
            addWordLists(analysed, options.stop);
            beside.wait();
        } else {
            make();
        }
        if (streamed) {
            analysed.language = figuresBeside->language();
            standard.figures->language = analysed.language;
        }
    } else if (wordLists) {
        addWordLists(analysed, options.stop);
    }
    analysed.standard = std::move(standard.figures);
    analysed.standardModel = std::move(standard.model);
    analysed.repetition = std::move(standard.repetition);
    // No text: zero counts, no scores, no repetition.
    if (options.standardFigures && !analysed.standard) {
        analysed.standard
            = standardFiguresOf(StandardCounts{}, resolvedParagraphRule({}, options.textOptions.paragraphRule));
        analysed.standard->language = analysed.language;
    }
    if (options.repetition && !analysed.repetition)
        analysed.repetition = RepetitionLists{};

    if (analysed.text.size() > options.keptTextLimit) {
        analysed.text.resize(options.keptTextLimit);
        analysed.text.shrink_to_fit();
    }
    return analysed;
}

DocumentFigures analyzeDocumentFigures(
    const std::string& path, const TextOptions& options, bool standard, const StopFlag* stop, unsigned standardThreads)
{
    DocumentFigures figures;
    figures.file = path;
    if (!isExistingFile(path)) {
        figures.error = "No such file: " + path;
        return figures;
    }
    DocumentAnalysisOptions asked;
    asked.textOptions = options;
    asked.standardFigures = standard;
    asked.standardThreads = standardThreads;
    asked.stop = stop;
    try {
        DocumentAnalysis analysed = analyzeDocument(path, asked);
        figures.kind = documentKindName(analysed.kind);
        figures.record = analysed.record;
        figures.fileTooLarge = analysed.fileTooLarge;
        figures.textEndsAt = analysed.textEndsAt;
        figures.standard = std::move(analysed.standard);
    } catch (const AnalysisStopped&) {
        throw;
    } catch (const std::exception& error) {
        figures.error = error.what();
    }
    return figures;
}

TextLanguage readingTextLanguage(const DocumentAnalysis& analysed)
{
    return textLanguage(analysed.language.code);
}

std::string textEndsAtNote(std::uint64_t offset)
{
    return "The text ends at a NUL byte at offset " + std::to_string(offset) + "; the rest of the file is not counted.";
}

std::string workingFilePathIn(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder.push_back('/');
    return folder + "rawdoc.txt";
}

void writeWorkingFile(const std::string& path, std::string_view text)
{
    ReplacingFileWriter file(path);
    file.write(text);
    file.commit();
}

} // namespace vorlane
