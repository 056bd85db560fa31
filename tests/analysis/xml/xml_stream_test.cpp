#include "analysis/xml/xml_stream.h"

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "analysis/docx/docx_reader.h"
#include "analysis/extraction/document_format_error.h"
#include "tests/support/document_packages.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::xml {
namespace {

using extraction::DocumentFormatError;

// The text of a .docx package whose main part is `xml`, read as the program reads it.
std::string mainPartText(const std::string& xml)
{
    const testing::ScratchFolder folder;
    return docx::readDocxText(testing::writeZip(
        folder.path() + "part.docx",
        {{"_rels/.rels", testing::packageRelationships("word/document.xml")}, {"word/document.xml", xml}}));
}

// Drops the text that was read; "" means that no format error was thrown. An exception of an
// unrelated type passes through and fails the test.
std::string formatErrorOf(const std::string& xml)
{
    try {
        mainPartText(xml);
    } catch (const DocumentFormatError& error) {
        return error.what();
    }
    return "";
}

constexpr const char* Document = "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">";

TEST(XmlStream, RefusesMalformedAndHostileMarkup)
{
    EXPECT_EQ("word/document.xml line 1: no element found", formatErrorOf(""));
    EXPECT_EQ("word/document.xml line 2: mismatched tag", formatErrorOf(std::string(Document) + "\n<w:p></w:r>"));

    // The billion laughs: ten levels of ten references each.
    std::string bomb = "<?xml version=\"1.0\"?><!DOCTYPE w:document [<!ENTITY l0 \"laugh laugh laugh\">";
    // Fully expanded, l10 would be 10^10 copies of l0, from a part of less than a kilobyte.
    for (int level = 1; level <= 10; ++level) {
        bomb += "<!ENTITY l" + std::to_string(level) + " \"";
        for (int i = 0; i < 10; ++i)
            bomb += "&l" + std::to_string(level - 1) + ";";
        bomb += "\">";
    }
    bomb += "]>" + std::string(Document) + "<w:p><w:r><w:t>&l10;</w:t></w:r></w:p></w:document>";
    EXPECT_EQ("word/document.xml line 1: limit on input amplification factor (from DTD and entities) breached",
              formatErrorOf(bomb));

    // A million nested elements: refused at the depth limit, without recursion.
    std::string deep = Document;
    // The tags stay open, yet the message expected is about depth: the limit has to strike before
    // the end of the part is reached.
    for (int i = 0; i < 1'000'000; ++i)
        deep += "<w:p>";
    EXPECT_EQ("word/document.xml line 1: elements nested more than 4096 deep", formatErrorOf(deep));

    // External entities are never read.
    EXPECT_EQ("", formatErrorOf("<!DOCTYPE w:document [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" + std::string(Document)
                                + "<w:p><w:r><w:t>&x;</w:t></w:r></w:p></w:document>"));
    // The check before shows that the reference raises no error, this one that it adds no text.
    EXPECT_EQ("", mainPartText("<!DOCTYPE w:document [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                             + std::string(Document) + "<w:p><w:r><w:t>&x;</w:t></w:r></w:p></w:document>"));
}

// expat scans an unfinished token again from its start at every piece it is handed: fed in the
// pieces an archive inflates, a token of n bytes would cost n * n / 64 KiB. Tokens up to the
// limit are read in time linear in their size, longer ones refused as soon as they pass it.
TEST(XmlStream, ReadsLongTokensInLinearTimeAndRefusesThosePastTheLimit)
{
    constexpr std::size_t MB = std::size_t{1} << 20;
    const std::string paragraph = "<w:p><w:r><w:t>Found</w:t></w:r></w:p>";
    const std::string refused
        = "word/document.xml line 1: markup of more than 16 MB in one token (a comment, a tag and "
          "its attribute values, or a processing instruction)";
    const struct {
        const char* what;
        std::string xml;
        std::string error; // "" when read
    } cases[] = {
        {"a 12 MB comment", "<!--" + std::string(12 * MB, 'c') + "-->" + paragraph, ""},
        {"a 12 MB attribute value", "<w:p w:rsidR=\"" + std::string(12 * MB, 'a') + "\"/>" + paragraph, ""},
        {"a 20 MB comment", "<!--" + std::string(20 * MB, 'c') + "-->" + paragraph, refused},
        {"a 20 MB processing instruction", "<?x " + std::string(20 * MB, 'p') + "?>" + paragraph, refused},
        {"a 20 MB text", "<w:p><w:r><w:t>" + std::string(20 * MB, 't') + "</w:t></w:r></w:p>", ""},
    };
    const testing::ScratchFolder folder;
    for (const auto& c : cases) {
        const std::string xml = std::string(Document) + "<w:body>" + c.xml + "</w:body></w:document>";
        const std::string path = testing::writeZip(folder.path() + "part.docx",
            {{"_rels/.rels", testing::packageRelationships("word/document.xml")}, {"word/document.xml", xml, true}});
        const auto start = std::chrono::steady_clock::now();
        try {
            const std::string text = docx::readDocxText(path);
            EXPECT_EQ("", c.error) << c.what;
            EXPECT_TRUE(text.ends_with("Found") || text.size() == 20 * MB) << c.what;
        } catch (const DocumentFormatError& error) {
            EXPECT_EQ(c.error, error.what()) << c.what;
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << c.what;
    }
}

} // namespace
} // namespace vorlane::xml
