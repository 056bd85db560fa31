#pragma once
// The message a later copy of the program sends to the running one: a 4-byte big-endian
// length, then that many bytes of its command line. The bytes come from outside: a declared
// length above the limit is refused before anything of the text is taken, and no byte past
// the message is ever asked for.

#include <QByteArray>
#include <QtGlobal>

namespace vorlane::app {

class InstanceMessageReader {
public:
    static constexpr qsizetype HeaderBytes = 4;

    explicit InstanceMessageReader(qint64 maxMessageBytes) : m_maxMessageBytes(maxMessageBytes) {}

    // How many more bytes the reader needs now: the rest of the length, then the rest of the
    // text; 0 once the message is complete or refused.
    qint64 bytesWanted() const;

    // Takes from the front of `bytes` what the message still needs (the length, then the text
    // it announces), never a byte past the message; returns how many bytes it took.
    qsizetype add(const char* bytes, qsizetype size);
    qsizetype add(const QByteArray& bytes) { return add(bytes.constData(), bytes.size()); }

    bool isComplete() const { return m_complete; }
    // The declared length is above the limit: the peer is to be cut off.
    bool isRefused() const { return m_refused; }
    // The command line, once complete.
    const QByteArray& message() const { return m_received; }

private:
    qint64 m_maxMessageBytes;
    QByteArray m_received;
    qint64 m_expected = -1; // the declared length, once the header is in
    bool m_complete = false;
    bool m_refused = false;
};

// `commandLine` behind its length, as a later copy sends it.
QByteArray framedInstanceMessage(const QByteArray& commandLine);

} // namespace vorlane::app
