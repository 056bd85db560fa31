// The files outside the program that name the document kinds (the desktop entry, the AppStream
// metadata, the manual pages, the package description and the README) name the kinds of the
// kind table: a kind added, removed or changed in one place and not the others fails here.

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/document_kinds.h"

namespace vorlane {
namespace {

const std::string SourceFolder = VORLANE_TEST_DATA_DIR "/../../";

std::string sourceFile(const std::string& name)
{
    std::ifstream in(SourceFolder + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> tableMediaTypes()
{
    std::set<std::string> types;
    for (const DocumentKindRow& row : documentKindRows()) {
        for (const std::string_view type : row.mediaTypes)
            types.emplace(type);
    }
    return types;
}

TEST(DocumentKindLists, TheDesktopEntryAndAppStreamDeclareTheTablesMediaTypes)
{
    const std::string desktop = sourceFile("packaging/org.example.Vorlane.desktop");
    std::smatch line;
    ASSERT_TRUE(std::regex_search(desktop, line, std::regex("\nMimeType=([^\n]*)")));
    std::set<std::string> declared;
    const std::string types = line[1];
    for (std::size_t start = 0; start < types.size();) {
        const std::size_t end = std::min(types.find(';', start), types.size());
        if (end > start)
            declared.insert(types.substr(start, end - start));
        start = end + 1;
    }
    EXPECT_EQ(tableMediaTypes(), declared) << "the desktop entry's MimeType";

    const std::string metadata = sourceFile("packaging/org.example.Vorlane.metainfo.xml.in");
    declared.clear();
    const std::regex mediatype("<mediatype>([^<]*)</mediatype>");
    for (auto it = std::sregex_iterator(metadata.begin(), metadata.end(), mediatype); it != std::sregex_iterator(); ++it)
        declared.insert((*it)[1]);
    EXPECT_EQ(tableMediaTypes(), declared) << "the AppStream metadata's mediatype elements";
}

// Every list of four or more extensions in these texts ("(.htm, .html, .rtf, ...)", wrapped
// anywhere) is the table's, in one of the two orders the program names them in.
TEST(DocumentKindLists, ManualPagesPackageTextsAndTheReadmeListTheTablesExtensions)
{
    const std::string inRows = documentExtensionList(ExtensionOrder::Rows);
    const std::string plainTextFirst = documentExtensionList(ExtensionOrder::PlainTextFirst);
    const std::regex list(R"(\.[a-z0-9]+(, \.[a-z0-9]+){3,})");
    for (const char* name : {"packaging/man/vorlane.1.in", "packaging/man/vorlane-scan.1.in",
                             "packaging/org.example.Vorlane.metainfo.xml.in", "packaging/CMakeLists.txt", "README.md"}) {
        const std::string text = std::regex_replace(sourceFile(name), std::regex(R"(\s+)"), " ");
        int lists = 0;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), list); it != std::sregex_iterator(); ++it) {
            ++lists;
            EXPECT_TRUE(it->str() == inRows || it->str() == plainTextFirst) << name << ": " << it->str();
        }
        EXPECT_GT(lists, 0) << name << " names no list of the extensions";
    }

    // The README's CSV `kind` names.
    std::string names;
    std::vector<std::string_view> inOrder{documentKindName(DocumentKind::PlainText)};
    for (const DocumentKindRow& row : documentKindRows()) {
        if (row.kind != DocumentKind::PlainText)
            inOrder.push_back(row.name);
    }
    for (std::size_t i = 0; i < inOrder.size(); ++i)
        names.append(i == 0 ? "" : i + 1 == inOrder.size() ? " or " : ", ").append("`").append(inOrder[i]).append("`");
    const std::string readme = std::regex_replace(sourceFile("README.md"), std::regex(R"(\s+)"), " ");
    EXPECT_NE(std::string::npos, readme.find(": " + names + ";")) << names;
}

} // namespace
} // namespace vorlane
