// Stopping an analysis that runs on another thread: every reader and model looks at the flag at
// least every 64 KiB of work, so a large document's analysis ends within a fraction of a second
// of the flag being set, by AnalysisStopped.

#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/document_analysis.h"
#include "analysis/extraction/document_readers.h"
#include "analysis/repetition/text_repetition.h"
#include "analysis/standard/standard_text.h"
#include "analysis/stop_flag.h"
#include "analysis/word_frequency.h"
#include "tests/support/document_packages.h"
#include "tests/support/scratch_folder.h"

namespace vorlane {
namespace {

using testing::ScratchFolder;

// Some `bytes` bytes of prose, each paragraph given to `paragraph` to be marked up.
std::string prose(std::size_t bytes, const std::function<std::string(const std::string&)>& paragraph)
{
    static const char* const sentences[] = {
        "The keeper climbed the stairs at dusk and lit the lamp.",
        "Ships passed in the night, and their pilots saw the light.",
        "In March a storm tore the roof off the chapel by the harbour.",
    };
    std::string text;
    for (std::size_t i = 0; text.size() < bytes; ++i)
        text += paragraph(std::string(sentences[i % 3]) + " It was day " + std::to_string(i) + ".");
    return text;
}

// A document of each kind holding some 4 MB of prose.
std::vector<std::string> largeDocuments(const ScratchFolder& folder)
{
    constexpr std::size_t Size = std::size_t{4} << 20;
    const auto lines = [](const std::string& p) { return p + "\n"; };
    const auto htmlParagraph = [](const std::string& p) { return "<p>" + p + "</p>\n"; };
    const auto rtfParagraph = [](const std::string& p) { return p + "\\par\n"; };
    const auto wordParagraph = [](const std::string& p) { return "<w:p><w:r><w:t>" + p + "</w:t></w:r></w:p>"; };
    const auto odfParagraph = [](const std::string& p) { return "<text:p>" + p + "</text:p>"; };
    std::vector<testing::ZipEntry> docx = testing::docxEntries(prose(Size, wordParagraph));
    std::vector<testing::ZipEntry> odt = testing::odtEntries(prose(Size, odfParagraph));
    std::vector<testing::ZipEntry> epub = testing::epubEntries({prose(Size, htmlParagraph)});
    for (auto* entries : {&docx, &odt, &epub}) {
        for (testing::ZipEntry& entry : *entries)
            entry.stored = true; // deflating takes the test longer than reading does
    }
    return {
        folder.write("large.txt", prose(Size, lines)),
        folder.write("large.html", "<html><body>" + prose(Size, htmlParagraph) + "</body></html>"),
        folder.write("large.rtf", "{\\rtf1\\ansi " + prose(Size, rtfParagraph) + "}"),
        testing::writeZip(folder.path() + "large.docx", docx),
        testing::writeZip(folder.path() + "large.odt", odt),
        testing::writeZip(folder.path() + "large.epub", epub),
        folder.write("large.md", prose(Size, [](const std::string& p) { return p + "\n\n"; })),
    };
}

// Set from another thread while the analysis runs, the flag ends it within a fraction of a
// second, whatever the document's kind and whichever step is under way.
TEST(AnalysisStop, ALargeDocumentStopsWithinAFractionOfASecond)
{
    const ScratchFolder folder;
    for (const std::string& path : largeDocuments(folder)) {
        for (const auto after : {std::chrono::milliseconds(2), std::chrono::milliseconds(40)}) {
            StopFlag stop;
            DocumentAnalysisOptions options;
            options.wordLists = true;
            options.sentenceSpans = true;
            options.standardFigures = true;
            options.keptTextLimit = SIZE_MAX;
            options.stop = &stop;
            auto analysis = std::async(std::launch::async, [&] { return analyzeDocument(path, options); });
            std::this_thread::sleep_for(after);
            stop.request();
            const auto stopped = std::chrono::steady_clock::now();
            EXPECT_THROW(analysis.get(), AnalysisStopped) << path << " after " << after.count() << " ms";
            EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::milliseconds(300)) << path;
        }
    }
}

// Every reader and model looks at the flag: set before they begin, each gives up at once.
TEST(AnalysisStop, EveryReaderAndModelLooksAtTheFlag)
{
    const ScratchFolder folder;
    StopFlag stop;
    stop.request();
    const std::vector<std::string> documents = largeDocuments(folder);
    for (const std::string& path : documents) {
        DocumentAnalysisOptions options;
        options.stop = &stop;
        EXPECT_THROW(analyzeDocument(path, options), AnalysisStopped) << path;
    }
    const std::pair<DocumentKind, std::string> readers[] = {{DocumentKind::RichText, documents[2]},
        {DocumentKind::Docx, documents[3]}, {DocumentKind::Odt, documents[4]}, {DocumentKind::Epub, documents[5]},
        {DocumentKind::Markdown, documents[6]}, {DocumentKind::Pdf, VORLANE_TEST_DATA_DIR "/pdf/columns.pdf"}};
    for (const auto& [kind, path] : readers)
        EXPECT_THROW(extraction::readDocumentText(kind, path, &stop), AnalysisStopped) << path;
    const std::string text = prose(std::size_t{1} << 20, [](const std::string& p) { return p + "\r\n"; });
    EXPECT_THROW(countRepeatedWords(text, &stop), AnalysisStopped);
    EXPECT_THROW(standardText(text, ParagraphRule::EveryLine, 1, &stop), AnalysisStopped);
    EXPECT_THROW(standardFigures(text, ParagraphRule::BlankLines, 2, &stop), AnalysisStopped);
    EXPECT_THROW(textRepetition(text, ParagraphRule::EveryLine, &stop), AnalysisStopped);
}

// The models made of pieces segmented side by side (the window's whole model, vorlane-scan's
// streamed figures, sentences and repetition lists): a stop that a worker sees ends the run,
// and the call throws AnalysisStopped within a fraction of a second.
TEST(AnalysisStop, PiecesSegmentedSideBySideStopTheRun)
{
    const std::string text = prose(std::size_t{12} << 20, [](const std::string& p) { return p + "\r\n"; });
    const std::pair<const char*, std::function<void(const StopFlag*)>> models[] = {
        {"standardText", [&](const StopFlag* stop) { standardText(text, ParagraphRule::EveryLine, 3, stop); }},
        {"standardSentences",
            [&](const StopFlag* stop) { standardSentences(text, ParagraphRule::BlankLines, 3, stop); }},
        {"standardFigures", [&](const StopFlag* stop) { standardFigures(text, ParagraphRule::EveryLine, 3, stop); }},
        {"textRepetition", [&](const StopFlag* stop) { textRepetition(text, ParagraphRule::EveryLine, stop); }},
        {"forEachStandardPiece",
            [&](const StopFlag* stop) {
                forEachStandardPiece(
                    text, ParagraphRule::BlankLines, [](const StandardText&, std::uint64_t) { return true; }, stop);
            }},
    };
    for (const auto& [name, model] : models) {
        StopFlag stop;
        auto run = std::async(std::launch::async, [&] { model(&stop); });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        stop.request();
        const auto stopped = std::chrono::steady_clock::now();
        EXPECT_THROW(run.get(), AnalysisStopped) << name;
        EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::milliseconds(300)) << name;
    }
}

} // namespace
} // namespace vorlane
