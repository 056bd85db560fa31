#include "analysis/extraction/document_readers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/extraction/document_format_error.h"
#include "analysis/file_error.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::extraction {
namespace {

using testing::ScratchFolder;

TEST(DocumentReaders, EveryKindReadWholeHasAReaderAndTheStreamedKindsHaveNone)
{
    for (const DocumentKind kind :
        {DocumentKind::RichText, DocumentKind::Docx, DocumentKind::Odt, DocumentKind::Epub, DocumentKind::Markdown})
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

TEST(DocumentReaders, ReadsEachKindByItsReader)
{
    ScratchFolder folder;
    EXPECT_EQ("Hello world", readDocumentText(DocumentKind::Markdown, folder.write("a.md", "# Hello *world*\n")));
    EXPECT_EQ("Bold text", readDocumentText(DocumentKind::RichText, folder.write("a.rtf", "{\\rtf1 {\\b Bold} text}")));
}

} // namespace
} // namespace vorlane::extraction
