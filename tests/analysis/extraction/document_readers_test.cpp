#include "analysis/extraction/document_readers.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "analysis/extraction/document_format_error.h"
#include "analysis/file_error.h"
#include "analysis/file_io.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::extraction {
namespace {

using testing::ScratchFolder;

TEST(DocumentReaders, EveryKindReadWholeHasAReaderAndTheStreamedKindsHaveNone)
{
    for (const DocumentKind kind : {DocumentKind::RichText, DocumentKind::Docx, DocumentKind::Odt, DocumentKind::Epub,
             DocumentKind::Markdown, DocumentKind::Pdf})
        EXPECT_NE(nullptr, documentKindRow(kind).read) << documentKindLabel(kind);
    EXPECT_EQ(nullptr, documentKindRow(DocumentKind::PlainText).read);
    EXPECT_EQ(nullptr, documentKindRow(DocumentKind::Html).read);
}

// GCC 12 at -O1 reports a copy past the end of the case table when it inlines the string
// concatenations of the loop below (-Warray-bounds, then -Wstringop-overflow); no such copy
// exists (the sanitizer build runs this test clean), so the false alarm is silenced here alone.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
TEST(DocumentReaders, AnUnreadableDocumentGivesOneErrorWithItsKindPathAndReason)
{
    ScratchFolder folder;
    struct Case {
        DocumentKind kind;
        std::string name;
        std::string bytes;
        std::string reason;
        std::string label;
    };
    const std::vector<Case> cases = {
        {DocumentKind::Docx, "a.docx", "plain words", "not a readable ZIP archive (Not a zip archive)", ".docx"},
        {DocumentKind::Odt, "a.odt", "plain words", "not a readable ZIP archive (Not a zip archive)", ".odt"},
        {DocumentKind::Epub, "a.epub", "", "not a readable ZIP archive (Not a zip archive)", ".epub"},
        {DocumentKind::Markdown, "a.md", std::string(300, '>') + " x\n",
            "block quotes or lists nested more than 256 deep", "Markdown"},
    };
    for (const Case& c : cases) {
        const std::string path = folder.write(c.name, c.bytes);
        try {
            readDocumentText(c.kind, path);
            ADD_FAILURE() << c.name;
        } catch (const DocumentReadError& error) {
            EXPECT_EQ(c.kind, error.kind()) << c.name;
            EXPECT_EQ(path, error.path());
            EXPECT_EQ(c.reason, error.reason());
            EXPECT_EQ("Cannot read file " + path + ": not a valid " + c.label + " document: " + c.reason,
                std::string(error.what()));
            // Callers that show a file's problems catch it as one.
            EXPECT_NE(nullptr, dynamic_cast<const FileError*>(&error));
        }
    }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// The handler for DocumentReadError has to come first: it is also a FileError, so the other order
// would hide a wrongly typed error.
TEST(DocumentReaders, AFileThatCannotBeOpenedIsNamedWithoutAKind)
{
    ScratchFolder folder;
    const std::string missing = folder.path() + "missing.docx";
    try {
        readDocumentText(DocumentKind::Docx, missing);
        ADD_FAILURE();
    } catch (const DocumentReadError&) {
        ADD_FAILURE() << "a missing file is no invalid document";
    } catch (const FileError& error) {
        EXPECT_EQ("Cannot open file " + missing, std::string(error.what()));
    }
}

// One small sample for each of two kinds shows that the kind passed in picks the reader: the
// Markdown marks and the RTF control words are both gone from the text.
TEST(DocumentReaders, ReadsEachKindByItsReader)
{
    ScratchFolder folder;
    EXPECT_EQ("Hello world", readDocumentText(DocumentKind::Markdown, folder.write("a.md", "# Hello *world*\n")));
    EXPECT_EQ("Bold text", readDocumentText(DocumentKind::RichText, folder.write("a.rtf", "{\\rtf1 {\\b Bold} text}")));
}

// A FIFO put where a document was checked to be (a file swapped for one between the check and
// the open): a reader that opens it to read waits for a writer for ever. Past `patience`,
// writers keep coming and going, so that a reader stuck so fails its test instead of hanging it.
class UnwrittenFifo {
public:
    explicit UnwrittenFifo(const std::string& path, std::chrono::milliseconds patience = std::chrono::seconds(2))
    {
        EXPECT_EQ(0, ::mkfifo(path.c_str(), 0600));
        m_rescue = std::thread([this, path, patience] {
            const auto from = std::chrono::steady_clock::now() + patience;
            while (!m_done) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (std::chrono::steady_clock::now() < from)
                    continue;
                if (const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0)
                    ::close(fd);
            }
        });
    }
    ~UnwrittenFifo()
    {
        m_done = true;
        m_rescue.join();
    }
    UnwrittenFifo(const UnwrittenFifo&) = delete;
    UnwrittenFifo& operator=(const UnwrittenFifo&) = delete;

private:
    std::atomic<bool> m_done{false};
    std::thread m_rescue;
};

// Every document is opened without waiting and refused unless the opened file is a regular
// one: a FIFO in place of a document gives "Cannot open file" at once, by every reader.
TEST(DocumentReaders, AFifoInPlaceOfADocumentIsRefusedAtOnce)
{
    ScratchFolder folder;
    const std::string path = folder.path() + "swapped";
    const UnwrittenFifo fifo(path);
    const std::vector<std::pair<const char*, std::function<void()>>> readers = {
        {"pieces", [&] { FileReader reader(path); }},
        {"whole", [&] { readWholeFile(path); }},
        {"rich text", [&] { readDocumentText(DocumentKind::RichText, path); }},
        {"docx", [&] { readDocumentText(DocumentKind::Docx, path); }},
        {"odt", [&] { readDocumentText(DocumentKind::Odt, path); }},
        {"epub", [&] { readDocumentText(DocumentKind::Epub, path); }},
        {"markdown", [&] { readDocumentText(DocumentKind::Markdown, path); }},
        {"pdf", [&] { readDocumentText(DocumentKind::Pdf, path); }},
    };
    for (const auto& [what, read] : readers) {
        const auto start = std::chrono::steady_clock::now();
        try {
            read();
            ADD_FAILURE() << what;
        } catch (const FileError& error) {
            EXPECT_EQ("Cannot open file " + path, std::string(error.what())) << what;
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << what << " waited for a writer";
    }
}

} // namespace
} // namespace vorlane::extraction
