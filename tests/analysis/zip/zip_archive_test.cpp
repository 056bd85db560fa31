/*
 * Builds small packages in a scratch folder and checks the text or the exact error that comes back
 * from them. Two layers are exercised: ZipArchive and resolvePartName throw a DocumentFormatError
 * with the bare reason, while readDocumentText throws a FileError that puts the file's path and
 * kind before that reason. The helpers errorOf and formatErrorOf turn one exception type each into
 * its message. An exception of a type that a helper does not catch passes through it and fails the
 * test.
 */
#include "analysis/zip/zip_archive.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/extraction/document_format_error.h"
#include "analysis/extraction/document_readers.h"
#include "analysis/file_error.h"
#include "tests/support/document_packages.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::zip {
namespace {

using extraction::DocumentFormatError;
using testing::ScratchFolder;

// The message of the FileError that `read` throws, or "" when it throws none.
std::string errorOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const FileError& error) {
        return error.what();
    }
    return "";
}

// The same for the bare reason of the archive layer. Since "" stands for no exception, a check
// against a message also fails when the input is accepted.
std::string formatErrorOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const DocumentFormatError& error) {
        return error.what();
    }
    return "";
}

TEST(ZipArchive, ReadsPartsInPiecesAndTellsMissingOnes)
{
    ScratchFolder folder;
    const std::string big(300'000, 'x');
    // The third field stores an entry uncompressed, so both a deflated and a stored part are read
    // here.
    const std::string path = testing::writeZip(folder.path() + "a.zip", {{"a/b.xml", big}, {"s", "stored", true}});
    ZipArchive archive(path);
    EXPECT_TRUE(archive.contains("a/b.xml"));
    // Part names are matched with their case.
    EXPECT_FALSE(archive.contains("a/B.xml"));
    std::size_t pieces = 0;
    std::string read;
    archive.read("a/b.xml", [&](std::string_view piece) {
        ++pieces;
        read.append(piece);
    });
    EXPECT_EQ(big, read);
    // Only that there is more than one piece is checked, not how many, so the size of a piece may
    // change without breaking this test. The joined text above proves their order and
    // completeness.
    EXPECT_GT(pieces, 1u);
    EXPECT_EQ("stored", archive.readWhole("s"));
    EXPECT_EQ("missing nothere", formatErrorOf([&] { archive.readWhole("nothere"); }));
}

TEST(ZipArchive, ResolvesReferencesInsideTheArchiveOnly)
{
    EXPECT_EQ("word/document.xml", resolvePartName("", "word/document.xml"));
    EXPECT_EQ("word/document.xml", resolvePartName("", "/word/document.xml"));
    // The first argument is the part that holds the reference, not a folder: its last component is
    // dropped, which leaves OEBPS/ as the place to start from.
    EXPECT_EQ("OEBPS/text/c1.xhtml", resolvePartName("OEBPS/content.opf", "text/c1.xhtml"));
    // From OEBPS/ the ".." climbs to the root, Text/ goes down again and "." changes nothing.
    EXPECT_EQ("Text/c1.xhtml", resolvePartName("OEBPS/content.opf", "../Text/./c1.xhtml"));
    EXPECT_EQ("c.xhtml", resolvePartName("content.opf", "c.xhtml"));
    // OEBPS/ is one level deep, so a single ".." is still inside. The first reference climbs two
    // levels; the second goes down one and up three, which ends one above the root. An address and
    // a drive path get the same message.
    for (const char* outside : {"../../c.xhtml", "a/../../../c.xhtml", "http://example.com/c.xhtml", "C:\\c.xhtml"})
        EXPECT_EQ("a reference outside the archive: \"" + std::string(outside) + "\"",
                  formatErrorOf([&] { resolvePartName("OEBPS/content.opf", outside); }))
            << outside;
}

TEST(ZipArchive, RefusesHostileArchives)
{
    ScratchFolder folder;
    // Zeros deflate at roughly 1000 to 1, so these 4,000,000 bytes take up far less than the
    // 20,000 that a ratio of 200 would need.
    const std::string zeros(4'000'000, '\0');
    const std::string bomb = testing::writeZip(folder.path() + "bomb.zip", {{"bomb", zeros}});
    EXPECT_EQ("entry bomb inflates to more than 200 times its stored size (a zip bomb?)",
              formatErrorOf([&] { ZipArchive(bomb).readWhole("bomb"); }));

    // The bytes read count over every part, and every time a part is read.
    const std::string text(600, 'a');
    const std::string twice = testing::writeZip(folder.path() + "twice.zip", {{"t", text}});
    // The first read brings the total to 600 bytes, within the limit; the second would make it
    // 1200. Both must go through the same archive object, which keeps the total.
    ZipArchive limited(twice, ZipLimits{.maxBytesRead = 1000});
    EXPECT_EQ(text, limited.readWhole("t"));
    EXPECT_EQ("more than 1000 bytes inflated from the archive (a zip bomb?)",
              formatErrorOf([&] { limited.readWhole("t"); }));

    const std::string many = testing::writeZip(folder.path() + "many.zip", {{"1", ""}, {"2", ""}, {"3", ""}});
    // The constructor itself throws, before a part is asked for.
    EXPECT_EQ("too many entries in the archive (3, at most 2)",
              formatErrorOf([&] { ZipArchive(many, ZipLimits{.maxEntries = 2}); }));

    // One such name refuses the whole archive on opening, although content.xml beside it is an
    // ordinary name. The name with backslashes is refused too, though its ".." only undoes the "a"
    // before it.
    for (const char* name : {"../evil.xml", "a/../../evil.xml", "/etc/evil.xml", "a\\..\\evil.xml"}) {
        const std::string path = testing::writeZip(folder.path() + "names.zip", {{"content.xml", "<x/>"}, {name, "x"}});
        EXPECT_EQ("an entry named outside the archive: \"" + std::string(name) + "\"",
                  formatErrorOf([&] { ZipArchive archive(path); }))
            << name;
    }
}

// The parts that only lead to the others are a few kilobytes: one that inflates past the small
// part limit is refused once it passes it, not read whole (and then copied into the parser).
TEST(ZipArchive, ASmallPartIsReadWithALimitOfItsOwn)
{
    ScratchFolder folder;
    // The comment marks add seven bytes to the limit, so the padding alone passes it before the
    // real markup is reached.
    const std::string padding = "<!--" + std::string(MaxSmallPartBytes, 'x') + "-->";
    const auto refusal = [](const std::string& name) { return "Cannot read file " + name + ": not a valid "; };
    // The padded part is stored uncompressed: deflated, such a run of one letter would break the
    // ratio limit, and the test could not tell which limit refused it.
    const std::string docx = testing::writeZip(folder.path() + "rels.docx",
        {{"_rels/.rels", padding + testing::packageRelationships("word/document.xml"), true},
            {"word/document.xml", testing::wordDocumentXml("<w:p><w:r><w:t>Text</w:t></w:r></w:p>")}});
    std::vector<testing::ZipEntry> epub = testing::epubEntries({"Text"});
    // Relies on the order in which epubEntries returns its entries.
    epub[1].bytes = padding + epub[1].bytes; // META-INF/container.xml
    epub[1].stored = true;
    const std::string book = testing::writeZip(folder.path() + "container.epub", epub);
    for (const auto& [path, kind, part] : {std::tuple{docx, DocumentKind::Docx, "_rels/.rels"},
             std::tuple{book, DocumentKind::Epub, "META-INF/container.xml"}}) {
        const std::string error = errorOf([&] { extraction::readDocumentText(kind, path); });
        EXPECT_EQ(0u, error.rfind(refusal(path), 0)) << error;
        EXPECT_TRUE(error.ends_with("entry " + std::string(part)
            + " inflates to more than 16 MB, far more than such a "
              "part holds"))
            << error;
    }
}

TEST(ZipArchive, EveryPackagedKindReportsBadFilesNamingTheFileAndTheKind)
{
    ScratchFolder folder;
    // Supplies the bytes for the truncated file below. A ZIP archive keeps its directory at the
    // end, so the first half alone is not recognised as an archive.
    const std::string valid = testing::writeZip(folder.path() + "valid.zip", testing::docxEntries(""));
    const std::string validBytes = folder.read("valid.zip");
    struct BadFile {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const std::vector<BadFile> files = {
        {"plain", "Just some words, not an archive.\r\n", "not a readable ZIP archive (Not a zip archive)"},
        {"empty", "", "not a readable ZIP archive (Not a zip archive)"},
        {"truncated", validBytes.substr(0, validBytes.size() / 2), "not a readable ZIP archive (Not a zip archive)"},
        {"oldword", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(1000, '\0'),
         "an old binary or password-protected Office file, not a ZIP archive"},
    };
    const std::vector<std::pair<const char*, DocumentKind>> kinds = {
        {".docx", DocumentKind::Docx}, {".odt", DocumentKind::Odt}, {".epub", DocumentKind::Epub}};
    for (const auto& [extension, kind] : kinds) {
        // A structured binding cannot be captured plainly in C++17, so kind is copied in by an
        // initialiser.
        const auto read = [kind = kind](const std::string& path) { extraction::readDocumentText(kind, path); };
        for (const BadFile& file : files) {
            const std::string path = folder.write(file.name + std::string(extension), file.bytes);
            EXPECT_EQ("Cannot read file " + path + ": not a valid " + extension + " document: " + file.reason,
                      errorOf([&, read = read] { read(path); }))
                << file.name << extension;
        }
        // A file that cannot be opened gets a shorter message, with neither kind nor reason, which
        // keeps it apart from a file with bad contents.
        const std::string missing = folder.path() + "missing" + extension;
        EXPECT_EQ("Cannot open file " + missing, errorOf([&, read = read] { read(missing); }));
    }

    const std::string bomb = testing::writeZip(
        folder.path() + "bomb.docx", {{"_rels/.rels", testing::packageRelationships("word/document.xml")},
                                      {"word/document.xml", testing::wordDocumentXml(std::string(4'000'000, ' '))}});
    EXPECT_EQ("Cannot read file " + bomb
                  + ": not a valid .docx document: entry word/document.xml inflates to more than 200 times its "
                    "stored size (a zip bomb?)",
              errorOf([&] { extraction::readDocumentText(DocumentKind::Docx, bomb); }));
}

TEST(ZipArchive, RefusesEncryptedEntries)
{
    ScratchFolder folder;
    const std::string path = folder.path() + "locked.odt";
    // The package is written plain first, then reopened with libzip to encrypt content.xml alone.
    testing::writeZip(path, testing::odtEntries("<text:p>secret</text:p>"));
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), 0, &error);
    ASSERT_NE(nullptr, archive);
    // This is -1 when the name is missing. The cast below then makes it a huge index, which libzip
    // rejects, so the assertion there covers that case as well.
    const zip_int64_t index = zip_name_locate(archive, "content.xml", 0);
    ASSERT_EQ(0, zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, "password"));
    // libzip writes changes on closing: until this succeeds, the file on disk still holds the
    // plain entry.
    ASSERT_EQ(0, zip_close(archive));
    EXPECT_EQ("Cannot read file " + path + ": not a valid .odt document: encrypted entry content.xml",
              errorOf([&] { extraction::readDocumentText(DocumentKind::Odt, path); }));
}

} // namespace
} // namespace vorlane::zip
