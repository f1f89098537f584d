#pragma once

#include "Error.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

namespace qor {

// The failure of reading a stored byte layout that ends early or announces more than it holds.
class EJourStreamError : public Exception {
public:
    using Exception::Exception;
};

// Reads little-endian values from a byte array and refuses to read past its end, so announced
// sizes are checked before anything is allocated for them.
class JourByteReader {
public:
    explicit JourByteReader(const QByteArray& bytes) : m_bytes(bytes) {}

    qsizetype Remaining() const { return m_bytes.size() - m_position; }
    bool AtEnd() const { return Remaining() == 0; }

    quint8 ReadU8() { return quint8(Take(1)[0]); }
    quint32 ReadU32() { return qFromLittleEndian<quint32>(Take(4).constData()); }
    QByteArray ReadBytes(quint32 size) { return Take(qsizetype(size)).toByteArray(); }
    // A size that must fit in what is left.
    quint32 ReadSize()
    {
        const quint32 size = ReadU32();
        if (size > quint64(Remaining()))
            throw EJourStreamError(QStringLiteral("Stream read error: %1 bytes announced, %2 left").arg(size).arg(Remaining()));
        return size;
    }

private:
    QByteArrayView Take(qsizetype size)
    {
        if (size > Remaining())
            throw EJourStreamError(QStringLiteral("Stream read error"));
        const QByteArrayView part(m_bytes.constData() + m_position, size);
        m_position += size;
        return part;
    }

    const QByteArray& m_bytes;
    qsizetype m_position = 0;
};

inline void AppendU32(QByteArray& target, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    target.append(bytes, 4);
}

} // namespace qor
