// The packaged kinds (.docx, .odt, .epub) are read in pieces: their readers hand the text on as
// they parse it, the reading counts and keeps each piece as it comes, and the standard figures
// are made beside the reading. Whatever falls on a piece's edge, the value is the one that the
// whole extracted text gives.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/document_analysis.h"
#include "analysis/document_language.h"
#include "analysis/document_reading.h"
#include "analysis/extraction/document_format_error.h"
#include "analysis/extraction/document_readers.h"
#include "analysis/extraction/text_builder.h"
#include "analysis/scan_tail.h"
#include "analysis/standard/standard_text.h"
#include "tests/support/document_packages.h"
#include "tests/support/scratch_folder.h"

namespace vorlane {
namespace {

using testing::ScratchFolder;

// Paragraphs of about `bytes` of text in all, each given to `markup` as its words, which a
// producer may cut into runs anywhere (inside a word, before a multi-byte letter).
std::string paragraphs(std::size_t bytes, const std::function<std::string(const std::vector<std::string>&)>& markup)
{
    static const std::vector<std::string> words[] = {
        {"The light", "house keeper climbed the stairs at dusk", " and lit the lamp."},
        {"Señora Núñez kept the ", "ledger", " — 1,204 crowns in March, ", "é", "crit à la main."},
        {"Ships passed", " in the night; their pilots saw the light. Nobody knew why."},
    };
    std::string text;
    for (std::size_t i = 0, made = 0; made < bytes; ++i) {
        const std::vector<std::string>& paragraph = words[i % 3];
        for (const std::string& run : paragraph)
            made += run.size();
        text += markup(paragraph);
    }
    return text;
}

struct PackagedKind {
    DocumentKind kind;
    const char* name;
    std::vector<testing::ZipEntry> (*entries)(std::size_t textBytes, const std::string& last);
};

std::string wordParagraph(const std::vector<std::string>& runs)
{
    std::string xml = "<w:p><w:pPr><w:spacing w:after=\"120\"/></w:pPr>";
    for (const std::string& run : runs)
        xml += "<w:r><w:rPr><w:lang w:val=\"en-GB\"/></w:rPr><w:t xml:space=\"preserve\">" + run + "</w:t></w:r>";
    return xml + "<w:r><w:tab/><w:t>\xC2\xA0soft\xC2\xADhyphen</w:t></w:r></w:p>";
}

std::string odfParagraph(const std::vector<std::string>& runs)
{
    std::string xml = "<text:p>";
    for (const std::string& run : runs)
        xml += "<text:span>" + run + "</text:span>";
    return xml + "<text:tab/>end</text:p>";
}

std::string htmlParagraph(const std::vector<std::string>& runs)
{
    std::string xml = "<p>";
    for (const std::string& run : runs)
        xml += "<span>" + run + "</span>";
    return xml + "\n  &#233;t&#233;</p>\n";
}

// Stored, not deflated: deflating takes a test longer than reading does.
std::vector<testing::ZipEntry> stored(std::vector<testing::ZipEntry> entries)
{
    for (testing::ZipEntry& entry : entries)
        entry.stored = true;
    return entries;
}

const PackagedKind Kinds[] = {
    {DocumentKind::Docx, "a.docx",
        [](std::size_t bytes, const std::string& last) {
            return stored(testing::docxEntries(paragraphs(bytes, wordParagraph) + last));
        }},
    {DocumentKind::Odt, "a.odt",
        [](std::size_t bytes, const std::string& last) {
            return stored(testing::odtEntries(paragraphs(bytes, odfParagraph) + last));
        }},
    {DocumentKind::Epub, "a.epub",
        [](std::size_t bytes, const std::string& last) {
            // Two chapters: the second begins in the middle of a piece.
            return stored(testing::epubEntries(
                {paragraphs(bytes / 3, htmlParagraph), paragraphs(bytes - bytes / 3, htmlParagraph) + last}));
        }},
};

std::vector<SentenceSpan> spansOf(const SentenceSpanList& list)
{
    std::vector<SentenceSpan> spans;
    for (const SentenceSpan& span : list)
        spans.push_back(span);
    return spans;
}

// Several pieces of the builder and more than one part of the standard figures.
constexpr std::size_t TextBytes = std::size_t{600} << 10;

TEST(DocumentsReadInPieces, GiveTheRecordSpansTextAndFiguresOfTheWholeExtractedText)
{
    const ScratchFolder folder;
    for (const PackagedKind& kind : Kinds) {
        const std::string path = testing::writeZip(folder.path() + kind.name, kind.entries(TextBytes, ""));

        // The whole extracted text, scanned in one go.
        const std::string extracted = extraction::readDocumentText(kind.kind, path);
        ASSERT_GT(extracted.size(), 4 * extraction::TextBuilder::HandedOnPieceBytes) << kind.name;
        DocumentReading whole;
        whole.reset();
        whole.collectSentenceSpans = true;
        whole.scanText = extracted + std::string(ScanSpaceTail);
        whole.scanStatistics();
        const std::string workingText = extracted + std::string(ScanSpaceTail) + "\r\n";
        StandardFigures expected = standardFigures(workingText, ParagraphRule::Automatic, 1);
        expected.language = settledLanguage(workingText, TextOptions{}); // detected: English
        ASSERT_TRUE(expected.graphSamples.has_value());

        for (const bool figuresBeside : {true, false}) {
            DocumentAnalysisOptions options;
            options.sentenceSpans = true;
            options.keptTextLimit = SIZE_MAX;
            options.standardFigures = true;
            options.standardThreads = 3;
            options.standardSentences = !figuresBeside; // made from the whole text afterwards
            const DocumentAnalysis analysed = analyzeDocument(path, options);
            SCOPED_TRACE(std::string(kind.name) + (figuresBeside ? ", figures beside the reading" : ""));
            EXPECT_EQ(kind.kind, analysed.kind);
            EXPECT_EQ(whole.record.chars, analysed.record.chars);
            EXPECT_EQ(whole.record.words, analysed.record.words);
            EXPECT_EQ(whole.record.sentences, analysed.record.sentences);
            EXPECT_EQ(whole.record.syllables, analysed.record.syllables);
            EXPECT_EQ(whole.record.gradeLevel, analysed.record.gradeLevel);
            EXPECT_EQ(whole.record.label, analysed.record.label);
            EXPECT_EQ(spansOf(whole.sentenceSpans), spansOf(analysed.sentenceSpans));
            EXPECT_TRUE(analysed.text == workingText);
            ASSERT_TRUE(analysed.standard.has_value());
            EXPECT_EQ(expected, *analysed.standard);
        }
        // The figures alone, the text not kept for them: the same figures, graph samples included.
        DocumentAnalysisOptions alone;
        alone.standardFigures = true;
        alone.standardThreads = 3;
        const DocumentAnalysis notKept = analyzeDocument(path, alone);
        EXPECT_EQ("", notKept.text) << kind.name;
        ASSERT_TRUE(notKept.standard.has_value()) << kind.name;
        EXPECT_EQ(expected, *notKept.standard) << kind.name;
    }
}

// A document whose markup breaks after many pieces were handed on (and parts segmented) fails
// as a whole: the reader's error, nothing made of the pieces before it.
TEST(DocumentsReadInPieces, MarkupBrokenAfterManyPiecesIsTheReadersError)
{
    const ScratchFolder folder;
    const std::string broken[] = {"<w:p><w:r><w:t>end</w:r></w:p>", "<text:p>end</text:span>", "<p>end</div>"};
    for (std::size_t i = 0; i < std::size(Kinds); ++i) {
        const std::string path
            = testing::writeZip(folder.path() + Kinds[i].name, Kinds[i].entries(TextBytes, broken[i]));
        DocumentAnalysisOptions options;
        options.standardFigures = true;
        options.standardThreads = 2;
        try {
            analyzeDocument(path, options);
            ADD_FAILURE() << Kinds[i].name << " was read";
        } catch (const extraction::DocumentReadError& error) {
            EXPECT_EQ(Kinds[i].kind, error.kind());
            EXPECT_NE(std::string::npos, error.reason().find("mismatched tag")) << error.reason();
        }
    }
}

// A builder that hands its text on gives the pieces of the text a whole one holds, and still
// refuses more than MaxTextBytes in all, however much it has handed on.
TEST(DocumentsReadInPieces, ABuilderHandingItsTextOnGivesTheSameTextAndTheSameLimit)
{
    struct Collected : extraction::TextPieceSink {
        std::string text;
        std::size_t pieces = 0;
        void take(std::string_view piece) override
        {
            text.append(piece);
            ++pieces;
        }
    };
    const auto write = [](extraction::TextBuilder& text) {
        for (int i = 0; i < 20000; ++i) {
            text.append("Word\xC2\xA0");
            text.softSpace();
            text.append("caf\xC3\xA9\xC2\xAD");
            text.tab();
            if (i % 7 == 0)
                text.lineBreak();
            if (i % 11 == 0)
                text.endLine();
        }
        text.lineBreak();
        text.lineBreak(); // breaks at the end add nothing
    };
    extraction::TextBuilder whole;
    write(whole);
    Collected collected;
    extraction::TextBuilder handingOn(collected);
    write(handingOn);
    EXPECT_EQ("", handingOn.finish());
    EXPECT_GT(collected.pieces, 2u);
    EXPECT_TRUE(whole.finish() == collected.text);

    struct Counted : extraction::TextPieceSink {
        std::size_t bytes = 0;
        void take(std::string_view piece) override { bytes += piece.size(); }
    } counted;
    extraction::TextBuilder huge(counted);
    const std::string megabyte(std::size_t{1} << 20, 'x');
    EXPECT_THROW(
        {
            for (std::size_t i = 0; i <= extraction::TextBuilder::MaxTextBytes / megabyte.size(); ++i)
                huge.append(megabyte);
        },
        extraction::DocumentFormatError);
    EXPECT_LE(counted.bytes, extraction::TextBuilder::MaxTextBytes);
}

} // namespace
} // namespace vorlane
