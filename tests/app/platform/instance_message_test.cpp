/*
 * Feeds a length-prefixed message to InstanceMessageReader in pieces and checks what add() reports
 * as taken. Four length bytes come first, then the text; the reader ends up complete or refused,
 * and in both states it wants no more bytes.
 */
#include "app/platform/instance_message.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace vorlane::app {
namespace {

constexpr qint64 Limit = 64;

TEST(InstanceMessageReader, TakesTheMessageInAnyPiecesAndNoByteMore)
{
    const QByteArray text = "/usr/bin/vorlane \"my notes.txt\"";
    const QByteArray sent = framedInstanceMessage(text) + "next";
    const qsizetype messageBytes = InstanceMessageReader::HeaderBytes + text.size();
    // The message is 4 + 31 = 35 bytes and "next" makes 39. With split 10 the calls take 10 and
    // 25; with split 37 they take 35 and 0, leaving "next" to the caller.
    for (qsizetype split = 0; split <= sent.size(); ++split) {
        InstanceMessageReader reader(Limit);
        const qsizetype first = reader.add(sent.constData(), split);
        EXPECT_EQ(std::min(split, messageBytes), first) << split;
        EXPECT_EQ(split >= messageBytes, reader.isComplete()) << split;
        const qsizetype second = reader.add(sent.constData() + first, sent.size() - first);
        EXPECT_EQ(messageBytes, first + second) << split;
        ASSERT_TRUE(reader.isComplete()) << split;
        EXPECT_EQ(0, reader.bytesWanted());
        EXPECT_EQ(text, reader.message());
    }

    InstanceMessageReader byteByByte(Limit);
    for (const char c : sent)
        byteByByte.add(&c, 1);
    EXPECT_EQ(text, byteByByte.message());
}

TEST(InstanceMessageReader, AnEmptyCommandLineIsCompleteWithItsLength)
{
    InstanceMessageReader reader(Limit);
    EXPECT_EQ(4, reader.bytesWanted());
    EXPECT_EQ(4, reader.add(framedInstanceMessage({}) + "x"));
    EXPECT_TRUE(reader.isComplete());
    EXPECT_TRUE(reader.message().isEmpty());
}

TEST(InstanceMessageReader, ALengthAboveTheLimitIsRefusedBeforeAnyText)
{
    // The second length would be -1 as a signed 32-bit number and so pass a plain comparison with
    // the limit.
    for (const qint64 declared : {Limit + 1, qint64(0xFFFFFFFFu)}) {
        QByteArray sent(4, '\0');
        // High byte first: 65 becomes 00 00 00 41 in hex.
        for (int i = 0; i < 4; ++i)
            sent[i] = static_cast<char>(declared >> (8 * (3 - i)));
        sent += QByteArray(100, 'x');
        InstanceMessageReader reader(Limit);
        EXPECT_EQ(4, reader.add(sent)) << declared;
        EXPECT_TRUE(reader.isRefused());
        EXPECT_FALSE(reader.isComplete());
        EXPECT_EQ(0, reader.bytesWanted());
    }
    InstanceMessageReader atTheLimit(Limit);
    atTheLimit.add(framedInstanceMessage(QByteArray(Limit, 'y')));
    EXPECT_TRUE(atTheLimit.isComplete());
}

} // namespace
} // namespace vorlane::app
