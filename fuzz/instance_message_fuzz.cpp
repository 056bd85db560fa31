// libFuzzer harness for the message a later copy of the program sends to the running one:
// any bytes in, handed to the reader in pieces whose sizes the first byte picks, as a socket
// may deliver them. The reader must take the 4-byte length and then exactly that many bytes,
// no byte more, refuse a length above the limit before taking any text, and give the text as
// it was sent; a message it completes must frame back to the bytes it took.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QtEndian>

#include "app/platform/instance_message.h"

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Small enough that inputs reach it; the reader treats every limit alike.
constexpr qint64 MaxMessageBytes = 512;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const unsigned pieceSeed = data[0];
    const QByteArray sent(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));

    vorlane::app::InstanceMessageReader reader(MaxMessageBytes);
    qsizetype delivered = 0;
    unsigned step = 0;
    while (delivered < sent.size()) {
        // Piece sizes 1 to 16 in a pattern of the first byte, the whole rest now and then.
        const unsigned pattern = (pieceSeed >> (step++ % 8)) & 0x1F;
        const qsizetype piece = pattern == 0x1F ? sent.size() - delivered
                                                : std::min<qsizetype>(1 + pattern % 16, sent.size() - delivered);
        const bool wanting = reader.bytesWanted() > 0;
        const qsizetype taken = reader.add(sent.constData() + delivered, piece);
        check(taken >= 0 && taken <= piece && (wanting || taken == 0));
        check(taken == piece || reader.bytesWanted() == 0);
        delivered += taken;
        if (taken < piece)
            break;
    }

    const qsizetype header = vorlane::app::InstanceMessageReader::HeaderBytes;
    if (delivered < header) {
        check(!reader.isComplete() && !reader.isRefused() && reader.bytesWanted() == header - delivered);
        return 0;
    }
    const qint64 declared = qFromBigEndian<quint32>(sent.constData());
    if (declared > MaxMessageBytes) {
        check(reader.isRefused() && !reader.isComplete() && delivered == header && reader.bytesWanted() == 0);
        return 0;
    }
    check(!reader.isRefused());
    if (sent.size() < header + declared) {
        check(!reader.isComplete() && delivered == sent.size()
              && reader.bytesWanted() == header + declared - sent.size());
        return 0;
    }
    check(reader.isComplete() && reader.bytesWanted() == 0 && delivered == header + declared);
    check(reader.message() == sent.mid(header, declared));
    check(vorlane::app::framedInstanceMessage(reader.message()) == sent.left(delivered));
    // Nothing more is taken once the message is complete.
    check(reader.add("x", 1) == 0 && reader.message() == sent.mid(header, declared));
    return 0;
}
