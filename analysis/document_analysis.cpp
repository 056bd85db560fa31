#include "document_analysis.h"

#include <algorithm>
#include <exception>
#include <future>
#include <utility>

#include "document_kinds.h"
#include "document_reading.h"
#include "file_io.h"

namespace vorlane {

namespace {

// How much of the working text the reading must keep for what `options` asks for.
std::size_t workingTextNeeded(const DocumentAnalysisOptions& options)
{
    if (options.standardFigures)
        return SIZE_MAX;
    return std::max(options.keptTextLimit, options.wordLists ? WordListTextBound : 0);
}

void addWordLists(DocumentAnalysis& analysed, const StopFlag* stop)
{
    analysed.wordCounts = countRepeatedWords(analysed.text, stop);
    WordLists lists = wordListTexts(analysed.wordCounts);
    analysed.wordsAtoZ = std::move(lists.atoZ);
    analysed.wordsByFrequency = std::move(lists.byFrequency);
}

} // namespace

DocumentAnalysis analyzeDocument(const std::string& path, const DocumentAnalysisOptions& options)
{
    // The working text stays in memory, as much of it as the lists and figures need.
    DocumentReading reading;
    reading.lineBreaksAreSentences = options.lineBreaksAreSentences;
    reading.collectSentenceSpans = options.sentenceSpans;
    reading.sentenceSpanTextLimit = options.sentenceSpanTextLimit;
    reading.hardWordSyllables = options.hardWordSyllables;
    reading.keptTextLimit = workingTextNeeded(options);
    reading.stop = options.stop;
    reading.read(path);

    DocumentAnalysis analysed;
    analysed.path = path;
    analysed.fileFound = !reading.path.empty();
    analysed.extension = std::move(reading.extension);
    analysed.record = std::move(reading.record);
    analysed.fileTooLarge = reading.fileTooLarge;
    analysed.hasText = reading.hasText;
    analysed.textEndsAt = reading.textEndsAt;
    analysed.text = std::move(reading.text);
    analysed.sentenceSpans = std::move(reading.sentenceSpans);
    analysed.hardWords = std::move(reading.hardWords);

    const bool wordLists = options.wordLists && analysed.hasText && !analysed.fileTooLarge;
    // The standard figures are made while the word lists are built: both only read the text.
    std::future<StandardFigures> standard;
    if (options.standardFigures && analysed.hasText) {
        const auto make = [&] {
            return standardFigures(
                analysed.text, options.lineBreaksAreSentences, options.standardThreads, options.stop);
        };
        standard = std::async(wordLists ? std::launch::async : std::launch::deferred, make);
    }
    // A stop ends both: the future of std::async waits for its work when it goes.
    if (wordLists)
        addWordLists(analysed, options.stop);
    if (standard.valid())
        analysed.standard = standard.get();
    else if (options.standardFigures)
        analysed.standard = standardFiguresOf(StandardCounts{}); // no text: zero counts, no scores

    if (analysed.text.size() > options.keptTextLimit) {
        analysed.text.resize(options.keptTextLimit);
        analysed.text.shrink_to_fit();
    }
    return analysed;
}

DocumentFigures analyzeDocumentFigures(const std::string& path, bool lineBreaksAreSentences, bool standard)
{
    DocumentFigures figures;
    figures.file = path;
    if (!isExistingFile(path)) {
        figures.error = "No such file: " + path;
        return figures;
    }
    DocumentAnalysisOptions options;
    options.lineBreaksAreSentences = lineBreaksAreSentences;
    options.standardFigures = standard;
    try {
        DocumentAnalysis analysed = analyzeDocument(path, options);
        figures.kind = documentKindName(path);
        figures.record = analysed.record;
        figures.fileTooLarge = analysed.fileTooLarge;
        figures.standard = std::move(analysed.standard);
    } catch (const std::exception& error) {
        figures.error = error.what();
    }
    return figures;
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
