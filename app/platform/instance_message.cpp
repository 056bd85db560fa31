/*
 * Gathers a length-prefixed message from pieces of any size, using one buffer for the header and
 * then for the text; m_expected is negative until the header is in.
 */
#include "instance_message.h"

#include <QtEndian>
#include <algorithm>

namespace vorlane::app {

qint64 InstanceMessageReader::bytesWanted() const
{
    if (m_complete || m_refused)
        return 0;
    return (m_expected < 0 ? HeaderBytes : m_expected) - m_received.size();
}

qsizetype InstanceMessageReader::add(const char* bytes, qsizetype size)
{
    qsizetype taken = 0;
    // bytesWanted() is asked anew each round because a finished header changes it: 00 00 00 03 and
    // "abc" in one piece are taken as 4 bytes, then 3.
    while (taken < size && bytesWanted() > 0) {
        const qsizetype piece = static_cast<qsizetype>(std::min<qint64>(bytesWanted(), size - taken));
        m_received.append(bytes + taken, piece);
        taken += piece;
        if (m_expected < 0 && m_received.size() == HeaderBytes) {
            m_expected = qFromBigEndian<quint32>(m_received.constData());
            // Emptied so that the size now counts text bytes alone.
            m_received.clear();
            m_refused = m_expected > m_maxMessageBytes;
        }
        // A message of length 0 is complete as soon as its header is.
        if (m_expected >= 0 && m_received.size() == m_expected)
            m_complete = true;
    }
    return taken;
}

QByteArray framedInstanceMessage(const QByteArray& commandLine)
{
    QByteArray message(InstanceMessageReader::HeaderBytes, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(commandLine.size()), message.data());
    return message + commandLine;
}

} // namespace vorlane::app
