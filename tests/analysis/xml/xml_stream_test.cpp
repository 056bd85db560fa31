/*
 * Feeds handwritten main parts through the .docx reading path and compares the exact message of
 * the error that comes back. Each markup string is zipped into a package in a scratch folder and
 * read by readDocxText, and whatever format error it raises becomes a plain string, so that a
 * check is a single comparison.
 */
#include "analysis/xml/xml_stream.h"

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

} // namespace
} // namespace vorlane::xml
