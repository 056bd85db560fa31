#include "analysis/display_text.h"

#include <gtest/gtest.h>

namespace vorlane {
namespace {

TEST(DisplayUtf8, KeepsUtf8AndReadsOtherBytesAsWindows1252)
{
    EXPECT_EQ("plain", displayUtf8("plain"));
    EXPECT_EQ("caf\xc3\xa9", displayUtf8("caf\xc3\xa9"));                 // UTF-8 kept
    EXPECT_EQ("caf\xc3\xa9", displayUtf8("caf\xe9"));                     // Latin-1 byte
    EXPECT_EQ("\xe2\x80\x9cq\xe2\x80\x9d", displayUtf8("\x93q\x94"));     // curly quotes
    EXPECT_EQ("\xe2\x82\xac", displayUtf8("\x80"));                       // euro sign
    EXPECT_EQ("\xc3\x83(", displayUtf8("\xc3("));                         // lead byte without its tail
    EXPECT_EQ("\xc3\xad\xc2\xa0\xe2\x82\xac", displayUtf8("\xed\xa0\x80")); // a surrogate is not UTF-8
}

} // namespace
} // namespace vorlane
