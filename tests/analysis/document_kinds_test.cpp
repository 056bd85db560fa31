#include "analysis/document_kinds.h"

#include <gtest/gtest.h>

namespace vorlane {
namespace {

TEST(DocumentKinds, KnownByExtensionWithoutRegardToCase)
{
    EXPECT_TRUE(isDocumentFileName("notes.txt"));
    EXPECT_TRUE(isDocumentFileName("NOTES.TXT"));
    EXPECT_TRUE(isDocumentFileName("page.htm"));
    EXPECT_TRUE(isDocumentFileName("page.Html"));
    EXPECT_TRUE(isDocumentFileName("letter.rtf"));
    EXPECT_TRUE(isDocumentFileName(".txt"));
    EXPECT_FALSE(isDocumentFileName(""));
    EXPECT_FALSE(isDocumentFileName("txt"));
    EXPECT_FALSE(isDocumentFileName("notes.txt.gz"));
    EXPECT_FALSE(isDocumentFileName("photo.jpg"));
    EXPECT_FALSE(isDocumentFileName("page.htmx"));
}

} // namespace
} // namespace vorlane
