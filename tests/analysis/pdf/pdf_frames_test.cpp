/*
 * Writes PDF contents as a stream of frames with the append functions and feeds the bytes to
 * PdfFrameReader, which rebuilds pages and words from them. A frame, as the hand-made ones show,
 * is a type letter, a four-byte length with the low byte first, and that many bytes of payload.
 * The document frame comes first, then pages in ascending order, each followed by its words, then
 * the end; a failure frame can end the stream instead. The reader keeps its state between calls of
 * feed, so each new stream needs a new reader.
 */
#include "analysis/pdf/pdf_frames.h"

#include <string>

#include <gtest/gtest.h>

namespace vorlane::pdf {
namespace {

PdfWord word(std::string text, double left, double top)
{
    PdfWord w;
    w.left = left;
    w.top = top;
    // Quarters and halves are exact in binary, so the sums looked for later hold without rounding:
    // 96.5 + 20.25 = 116.75 and 100 + 10.5 = 110.5.
    w.right = left + 20.25;
    w.bottom = top + 10.5;
    w.fontSize = 10;
    w.rotation = 3;
    w.spaceAfter = true;
    w.text = std::move(text);
    return w;
}

std::string twoPages()
{
    std::string out;
    appendDocumentFrame(out, 3);
    appendPageFrame(out, 1, 612, 792);
    appendWordFrame(out, word("Hello", 72, 100));
    appendWordFrame(out, word("w\xC3\xB6rld", 96.5, 100));
    // Page 2 has no frame: page numbers must rise and stay within the count, but may skip, so the
    // content holds two pages while pageCount is 3.
    appendPageFrame(out, 3, 595.28, 841.89);
    appendWordFrame(out, word("end", 72, 700));
    appendEndFrame(out);
    return out;
}

TEST(PdfFrames, ReadBackInPiecesOfAnySize)
{
    const std::string stream = twoPages();
    // Pieces of up to four bytes split the five bytes of type and length in every frame, so the
    // reader has to hold an incomplete frame until the rest arrives.
    for (std::size_t piece = 1; piece <= 7; ++piece) {
        PdfFrameReader reader;
        for (std::size_t at = 0; at < stream.size(); at += piece)
            reader.feed(std::string_view(stream).substr(at, piece));
        ASSERT_TRUE(reader.ended());
        EXPECT_FALSE(reader.failure());
        const PdfContent& content = reader.content();
        EXPECT_EQ(3, content.pageCount);
        ASSERT_EQ(2u, content.pages.size());
        EXPECT_EQ(3, content.pages[1].number);
        EXPECT_DOUBLE_EQ(595.28, content.pages[1].width);
        ASSERT_EQ(2u, content.pages[0].words.size());
        const PdfWord& second = content.pages[0].words[1];
        EXPECT_EQ("w\xC3\xB6rld", second.text);
        EXPECT_DOUBLE_EQ(96.5, second.left);
        EXPECT_DOUBLE_EQ(116.75, second.right);
        EXPECT_DOUBLE_EQ(110.5, second.bottom);
        EXPECT_EQ(3, second.rotation);
        EXPECT_TRUE(second.spaceAfter);
    }
}

TEST(PdfFrames, FailureCarriesItsMessageAndEndsTheStream)
{
    std::string out;
    // No document frame comes before it, as a failure may be the first frame. A message over the
    // limit is shortened, not refused.
    appendFailureFrame(out, PdfFailure::Damaged, std::string(5000, 'x'));
    PdfFrameReader reader;
    reader.feed(out);
    EXPECT_TRUE(reader.ended());
    EXPECT_EQ(PdfFailure::Damaged, reader.failure());
    EXPECT_EQ(MaxMessageBytes, reader.failureMessage().size());
    // A single byte, less than a whole frame, is enough to throw once the stream has ended.
    EXPECT_THROW(reader.feed("E"), PdfFrameError);
}

TEST(PdfFrames, LongWordsAreCutAtACharacter)
{
    std::string out;
    appendDocumentFrame(out, 1);
    appendPageFrame(out, 1, 100, 100);
    appendWordFrame(out, word("a" + std::string(MaxWordBytes, '\xE2'), 0, 0)); // not UTF-8: cut anyway
    // One byte over the limit, with the two-byte character lying across it: a cut at MaxWordBytes
    // would leave \xC3 alone, so both its bytes go.
    PdfWord accented = word(std::string(MaxWordBytes - 1, 'a') + "\xC3\xA9", 0, 0);
    appendWordFrame(out, accented);
    PdfFrameReader reader;
    reader.feed(out);
    EXPECT_EQ(MaxWordBytes - 1, reader.content().pages[0].words[1].text.size());
}

TEST(PdfFrames, MalformedStreamsAreRefused)
{
    std::string document;
    appendDocumentFrame(document, 2);
    std::string page1;
    appendPageFrame(page1, 1, 10, 10);
    std::string page2;
    appendPageFrame(page2, 2, 10, 10);
    std::string page5;
    appendPageFrame(page5, 5, 10, 10);
    std::string aWord;
    appendWordFrame(aWord, word("x", 0, 0));
    std::string end;
    appendEndFrame(end);
    // Bytes written by hand carry an explicit length because most contain NULs. The short word
    // delivers the 3 bytes it announces, but they cannot hold a word's position and size.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"unknown type", std::string("Q\0\0\0\0", 5)},
        {"frame too long", std::string("W\xFF\xFF\xFF\x7F", 5)},
        {"page before document", page1},
        {"word before page", document + aWord},
        {"end before document", end},
        {"second document", document + document},
        {"pages out of order", document + page2 + page1},
        {"page beyond the count", document + page5},
        {"short word", document + page1 + std::string("W\x03\0\0\0abc", 8)},
        {"unknown failure", std::string("F\x01\0\0\0\x09", 6)},
        {"bytes after the end", document + end + "E"},
    };
    for (const auto& c : cases) {
        PdfFrameReader reader;
        EXPECT_THROW(reader.feed(c.bytes), PdfFrameError) << c.name;
    }
}

TEST(PdfFrames, MorePagesThanAllowedAreRefused)
{
    std::string out;
    // The huge count is accepted as such, since the limit is on page frames received. It also
    // keeps the last page within the count, so that the throw comes from the limit.
    appendDocumentFrame(out, 1'000'000'000);
    for (int page = 1; page <= MaxPdfPages; ++page)
        appendPageFrame(out, page, 10, 10);
    PdfFrameReader reader;
    reader.feed(out);
    std::string more;
    appendPageFrame(more, MaxPdfPages + 1, 10, 10);
    EXPECT_THROW(reader.feed(more), PdfFrameError);
}

TEST(PdfFrames, MoreTextThanAllowedIsRefused)
{
    std::string start;
    appendDocumentFrame(start, 1);
    appendPageFrame(start, 1, 10, 10);
    std::string longWord;
    appendWordFrame(longWord, word(std::string(MaxWordBytes, 'x'), 0, 0));
    PdfFrameReader reader;
    reader.feed(start);
    // Feeds as many full words as fit: were the limit 10 and a word 3 bytes, that would be three
    // words, 9 bytes, and the one after the loop would go over.
    for (std::size_t text = 0; text + MaxWordBytes <= MaxPdfTextBytes; text += MaxWordBytes)
        reader.feed(longWord);
    EXPECT_THROW(reader.feed(longWord), PdfTooMuchText);
}

} // namespace
} // namespace vorlane::pdf
