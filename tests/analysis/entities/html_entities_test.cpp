/*
 * Checks two entity lookups against each other: a fuller one that turns a name or a whole
 * reference into a code point, with 0 for not recognised, and the .html reader's own table, which
 * replaces a reference with plain text. The same reference may give different results in the two,
 * and the tests pin those differences down.
 */
#include "analysis/entities/html_entities.h"

#include <string_view>

#include <gtest/gtest.h>

namespace vorlane::entities {
namespace {

TEST(HtmlEntities, ResolvesNamedAndNumberedReferences)
{
    // Names are case-sensitive: "AElig" is found but "NBSP" is not, although "nbsp" is.
    EXPECT_EQ(0xA0u, htmlEntityCharacter("nbsp"));
    EXPECT_EQ(0x2014u, htmlEntityCharacter("mdash"));
    EXPECT_EQ(0xC6u, htmlEntityCharacter("AElig"));
    EXPECT_EQ(0u, htmlEntityCharacter("NBSP"));
    EXPECT_EQ(0u, htmlEntityCharacter(""));
    EXPECT_EQ(U'&', entityReferenceCharacter("&amp;"));
    EXPECT_EQ(0xE9u, entityReferenceCharacter("&#233;"));
    EXPECT_EQ(0xE9u, entityReferenceCharacter("&#xe9;"));
    EXPECT_EQ(0xE9u, entityReferenceCharacter("&#XE9;"));
    // Zero, a surrogate and a number too large for 32 bits give U+FFFD rather than 0, which stays
    // reserved for references that are malformed or unknown.
    EXPECT_EQ(0xFFFDu, entityReferenceCharacter("&#0;"));
    EXPECT_EQ(0xFFFDu, entityReferenceCharacter("&#xD800;"));
    EXPECT_EQ(0xFFFDu, entityReferenceCharacter("&#99999999999;"));
    EXPECT_EQ(0u, entityReferenceCharacter("&#;"));
    EXPECT_EQ(0u, entityReferenceCharacter("&#12a;"));
    EXPECT_EQ(0u, entityReferenceCharacter("&unknown;"));
}

TEST(HtmlEntities, TheHtmlReaderKeepsItsOwnReplacementsBesideTheFullerSet)
{
    struct Case {
        std::string_view reference;
        const char* htmlReader; // nullptr: the .html reader leaves it as written
        char32_t fullerSet;     // 0: the fuller set does not know it
    };
    // In the fuller set a number is taken literally, so &#145; stays 0x91, while the reader's
    // table makes it an apostrophe.
    const Case cases[] = {
        {"&rsquo;", "\"", 0x2019}, {"&#8217;", "\"", 0x2019}, {"&#145;", "'", 0x91},
        {"&mdash;", nullptr, 0x2014}, {"&#151;", " - ", 0x97}, {"&eacute;", nullptr, 0xE9},
        {"&nbsp;", " ", 0xA0}, {"&trade;", "TM", 0x2122}, {"&amp;", "&", U'&'},
        {"&lang;", "<", 0},
    };
    for (const Case& c : cases) {
        const HtmlReaderEntity* entry = htmlReaderEntityOf(c.reference);
        if (c.htmlReader == nullptr) {
            EXPECT_EQ(nullptr, entry) << c.reference;
        } else {
            // Has to be an ASSERT, because the next check dereferences the entry.
            ASSERT_NE(nullptr, entry) << c.reference;
            EXPECT_EQ(c.htmlReader, entry->to) << c.reference;
        }
        EXPECT_EQ(c.fullerSet, entityReferenceCharacter(c.reference)) << c.reference;
    }
    // Every entry is written as the reader matches it: lower-case, from '&' to ';'.
    for (const HtmlReaderEntity& entry : HtmlReaderEntities) {
        EXPECT_TRUE(entry.from.starts_with('&') && entry.from.ends_with(';')) << entry.from;
        EXPECT_EQ(std::string_view::npos, entry.from.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ")) << entry.from;
    }
}

} // namespace
} // namespace vorlane::entities
