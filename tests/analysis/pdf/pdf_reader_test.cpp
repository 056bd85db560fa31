/*
 * Runs readPdfText() on files and compares the exact text or the exact error message it ends with.
 * The helper program it starts is chosen through PdfReadOptions: realHelper() parses stored PDFs
 * and ones built by onePagePdf(), while standIn() takes its behaviour from the first word of the
 * file, so crashes, hangs and malformed answers can be had on demand. failureOf() turns a
 * FileError into its text, which lets the failing cases be tables of a path, options and a reason.
 * Tests that write files do so in a scratch folder of their own.
 */
#include "analysis/pdf/pdf_reader.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "analysis/file_error.h"
#include "analysis/pdf/pdf_helper_location.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::pdf {
namespace {

using Clock = std::chrono::steady_clock;

// The macro must be a string literal, as it is joined to "/pdf/" at compile time. The closing
// slash lets file names be appended directly.
const std::string DataFolder = VORLANE_TEST_DATA_DIR "/pdf/";

PdfReadOptions realHelper()
{
    PdfReadOptions options;
    options.helperPath = VORLANE_PDF_HELPER;
    return options;
}

PdfReadOptions standIn()
{
    PdfReadOptions options;
    options.helperPath = VORLANE_PDF_STAND_IN_HELPER;
    return options;
}

std::string fileText(const std::string& path)
{
    // Binary mode keeps the line ends as stored, since the text is compared byte for byte.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The message readPdfText() fails with; "" when it succeeds.
std::string failureOf(const std::string& path, const PdfReadOptions& options)
{
    // Only FileError becomes text; an exception of an unrelated type leaves the function and fails
    // the test.
    try {
        readPdfText(path, options);
    } catch (const FileError& error) {
        return error.what();
    }
    // No expected message is empty, so a read that succeeds against expectation fails the
    // comparison.
    return {};
}

// A PDF of one page showing `content` (with Helvetica as /F1), its cross-reference table as
// it should be; `pages` is what the page tree claims.
std::string onePagePdf(const std::string& content, const std::string& pages = "1")
{
    // The order matters: the object at index i is written as number i + 1, and references such as
    // "4 0 R" rely on it.
    const std::string objects[] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count " + pages + " >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> "
        ">> >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    std::string pdf = "%PDF-1.4\n";
    // Six entries are the free entry 0 and the five objects. Another object means changing this
    // count and /Size in the trailer too.
    std::string xref = "xref\n0 6\n0000000000 65535 f \n";
    for (std::size_t i = 0; i < std::size(objects); ++i) {
        char entry[32];
        // The offset is taken before the object is appended, so it is where the object starts: the
        // first lies right after the 9 bytes of the header and gets "0000000009 00000 n".
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", pdf.size());
        xref += entry;
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    // Taken before the table is appended, so startxref points at the word "xref".
    const std::size_t start = pdf.size();
    return pdf + xref + "trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n" + std::to_string(start) + "\n%%EOF\n";
}

const std::string Hello = "BT /F1 12 Tf 72 700 Td (Hello from a small page.) Tj ET";

TEST(PdfReader, ReadsTheTextAReaderSees)
{
    EXPECT_EQ(fileText(DataFolder + "columns.txt"), readPdfText(DataFolder + "columns.pdf", realHelper()));
    // An owner password that forbids copying does not keep the reader from reading.
    EXPECT_EQ("A page of text.", readPdfText(DataFolder + "owner-only.pdf", realHelper()));
}

TEST(PdfReader, SaysWhyItCannotRead)
{
    const testing::ScratchFolder folder;
    const std::string bomb = DataFolder + "bomb.pdf";
    const std::string scanned = DataFolder + "scanned.pdf";
    const std::string locked = DataFolder + "locked.pdf";
    const std::string garbage = folder.write("garbage.pdf", "%PDF-1.4\nnothing a reader could use\n");
    const std::string billion = folder.write("billion.pdf", onePagePdf(Hello, "1000000000"));
    // The first 300 bytes end inside the page's content stream, so the table and the trailer are
    // both gone.
    const std::string truncated = folder.write("truncated.pdf", onePagePdf(Hello).substr(0, 300));
    const std::string deep = folder.write("deep.pdf",
        onePagePdf("BT /F1 12 Tf 72 700 Td " + std::string(50000, '[') + std::string(50000, ']') + " TJ ET"));
    PdfReadOptions small = realHelper();
    // 256 shifted left by 20 is 268,435,456 bytes, the 256 MB that the message names.
    small.memoryLimit = 256u << 20;
    const struct {
        const std::string& path;
        PdfReadOptions options;
        std::string reason;
    } cases[] = {
        {scanned, realHelper(),
            "This PDF holds no text (its pages are images; Vorlane does not read text from images)"},
        {locked, realHelper(), "This PDF is locked with a password; Vorlane cannot read it."},
        {garbage, realHelper(),
            "not a valid .pdf document: Couldn't find trailer dictionary; Couldn't read xref table"},
        {truncated, realHelper(),
            "not a valid .pdf document: Couldn't find trailer dictionary; Couldn't read xref table"},
        {billion, realHelper(), "not a valid .pdf document: Page count (1000000000) larger than number of objects (6)"},
        {deep, realHelper(), "not a valid .pdf document: Unknown operator ']'; Too few (0) args to 'TJ' operator"},
        {bomb, small, "This PDF needs more than 256 MB of memory to read; Vorlane stopped reading it."},
    };
    for (const auto& c : cases)
        EXPECT_EQ("Cannot read file " + c.path + ": " + c.reason, failureOf(c.path, c.options)) << c.path;
    EXPECT_EQ("Cannot open file " + folder.path() + "none.pdf", failureOf(folder.path() + "none.pdf", realHelper()));
    EXPECT_EQ("Cannot open file " + folder.path(), failureOf(folder.path(), realHelper()));
}

TEST(PdfReader, ReadsWhatPopplerCanMend)
{
    const testing::ScratchFolder folder;
    // Cross-reference offsets that point nowhere: Poppler rebuilds the table.
    std::string broken = onePagePdf(Hello);
    // The match starts 11 characters into an entry, after a 10-digit offset and a blank, so pos -
    // 11 is the offset's first digit. Replacing 10 characters by 10 moves nothing, and startxref
    // still finds the table. Entry 0 ends in "f" and is left alone.
    for (std::size_t pos = broken.find("00000 n"); pos != std::string::npos; pos = broken.find("00000 n", pos + 1))
        broken.replace(pos - 11, 10, "0000099999");
    EXPECT_EQ("Hello from a small page.", readPdfText(folder.write("xref.pdf", broken), realHelper()));
}

TEST(PdfReader, AHelperThatFailsEndsOneDocumentWithAMessage)
{
    const testing::ScratchFolder folder;
    PdfReadOptions quick = standIn();
    quick.timeLimit = std::chrono::milliseconds(300);
    const struct {
        const char* mode;
        PdfReadOptions options;
        std::string reason;
    } cases[] = {
        {"crash", standIn(), "Vorlane's PDF reader failed on this file (SIGSEGV); Vorlane stopped reading it."},
        {"sleep", quick, "This PDF took longer than 300 ms to read; Vorlane stopped reading it."},
        {"memory", standIn(), "This PDF needs more than 1 GB of memory to read; Vorlane stopped reading it."},
        {"garbage", standIn(), "Vorlane's PDF reader gave a malformed answer (a frame of 544434536 bytes)."},
        {"status", standIn(), "Vorlane's PDF reader gave no answer (it ended with status 3)."},
        {"half", standIn(), "Vorlane's PDF reader gave no answer (its output ended early)."},
    };
    for (const auto& c : cases) {
        const std::string path = folder.write(std::string(c.mode) + ".pdf", c.mode);
        const auto start = Clock::now();
        EXPECT_EQ("Cannot read file " + path + ": " + c.reason, failureOf(path, c.options)) << c.mode;
        // A reader that waited for the sleeping helper to end by itself would take a minute and
        // fail here.
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(5)) << c.mode;
    }
    EXPECT_EQ("one two", readPdfText(folder.write("page.pdf", "page one two"), standIn()));
    PdfReadOptions missing;
    // The page.pdf written just above is still there, so starting the helper is the one thing that
    // can fail.
    missing.helperPath = folder.path() + "no-such-helper";
    EXPECT_EQ("Cannot read file " + folder.path() + "page.pdf: Vorlane's PDF reader cannot be started: posix_spawn "
            + missing.helperPath + ": No such file or directory",
        failureOf(folder.path() + "page.pdf", missing));
}

TEST(PdfReader, StopsWhenAskedAndKillsTheHelper)
{
    const testing::ScratchFolder folder;
    const std::string path = folder.write("sleep.pdf", "sleep");
    // Declared before the options and the thread that point to it, so it outlives both uses.
    StopFlag stop;
    PdfReadOptions options = standIn();
    options.stop = &stop;
    // The delay gives the read time to get under way, so that the request meets a helper already
    // asleep.
    std::thread requester([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stop.request();
    });
    const auto start = Clock::now();
    // Must not be an ASSERT: returning before join() would destroy a running thread, which
    // terminates the program.
    EXPECT_THROW(readPdfText(path, options), AnalysisStopped);
    requester.join();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
}

TEST(PdfReader, TheHelperIsLookedForBesideTheProgramThenInstalled)
{
    const std::vector<std::string> candidates = pdfHelperCandidates("/opt/vorlane/bin");
    ASSERT_EQ(3u, candidates.size());
    EXPECT_EQ("/opt/vorlane/bin/vorlane-pdf-text", candidates[0]);
    // Only the two ends of this path are checked; the part between them may differ from one build
    // to another.
    EXPECT_TRUE(candidates[1].starts_with("/opt/vorlane/bin/")) << candidates[1];
    EXPECT_TRUE(candidates[1].ends_with("/vorlane/vorlane-pdf-text")) << candidates[1];
    EXPECT_EQ(installedPdfHelperFolder() + "/vorlane-pdf-text", candidates[2]);
    // The test program has the helper beside it.
    EXPECT_TRUE(pdfHelperPath().ends_with("/vorlane-pdf-text"));
}

} // namespace
} // namespace vorlane::pdf
