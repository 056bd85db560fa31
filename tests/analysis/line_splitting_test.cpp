#include "analysis/line_splitting.h"

#include <gtest/gtest.h>

namespace vorlane {
namespace {

TEST(JoinLinesCrLf, EveryLineEndsInCrLf)
{
    using namespace std::string_literals;
    EXPECT_EQ("", joinLinesCrLf(""));
    EXPECT_EQ("Hello\r\n", joinLinesCrLf("Hello"));
    EXPECT_EQ("a\r\nb\r\nc\r\n", joinLinesCrLf("a\nb\rc\r\n"));
    EXPECT_EQ("\r\n", joinLinesCrLf("\n"));              // one empty line
    EXPECT_EQ("\r\n\r\n", joinLinesCrLf("\r\r\n"));      // CR, then a CR LF pair
    EXPECT_EQ("ab\r\n", joinLinesCrLf("ab\0cd\nef"s));   // NUL ends the text
    EXPECT_EQ("", joinLinesCrLf("\0abc"s));
}

} // namespace
} // namespace vorlane
