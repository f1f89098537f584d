/*
 * Stores a list of byte blocks in one stream and reads it back, and provides a growing in-memory
 * device for such streams. The layout is a count, then the length of each part, then the parts
 * without separators, with all numbers as 32-bit little-endian. The parts "ab" and "c" thus take 4
 * + 8 + 3 = 15 bytes.
 */
#include "MultiStream.h"

#include "Error.h"

#include <QBuffer>
#include <QtEndian>

#include <cstring>

namespace qor {

namespace {

[[noreturn]] void ReadError()
{
    throw Exception(QStringLiteral("Stream read error"));
}

void WriteInt32(QIODevice& destination, qint32 value)
{
    const qint32 little = qToLittleEndian(value);
    destination.write(reinterpret_cast<const char*>(&little), sizeof little);
}

qint32 ReadInt32(QIODevice& source)
{
    qint32 little = 0;
    if (source.read(reinterpret_cast<char*>(&little), sizeof little) != sizeof little)
        ReadError();
    return qFromLittleEndian(little);
}

} // namespace

void TZVMultiStream::SaveToStream(QIODevice& destination) const
{
    if (!destination.seek(0))
        throw Exception(QStringLiteral("The stream cannot be rewritten"));
    // The old content is dropped first, or a shorter new one would leave the old tail behind it.
    // Devices of other kinds are only overwritten from the start.
    if (auto* small = qobject_cast<TSmallMemoryStream*>(&destination))
        small->SetSize(0);
    else if (auto* buffer = qobject_cast<QBuffer*>(&destination))
        buffer->buffer().clear();
    WriteInt32(destination, qint32(m_parts.size()));
    for (const QByteArray& part : m_parts)
        WriteInt32(destination, qint32(part.size()));
    for (const QByteArray& part : m_parts)
        destination.write(part);
}

void TZVMultiStream::LoadFromStream(QIODevice& source)
{
    if (!source.seek(0))
        ReadError();
    const qint32 count = ReadInt32(source);
    qint64 left = source.size() - source.pos();
    // Each part needs 4 bytes for its length, so a count that the rest of the stream cannot hold
    // is refused before the loop. The product is 64-bit, so a huge count cannot overflow it.
    if (count < 0 || qint64(count) * 4 > left)
        ReadError();
    QList<qint32> lengths;
    for (qint32 i = 0; i < count; ++i) {
        const qint32 length = ReadInt32(source);
        if (length < 0)
            ReadError();
        lengths << length;
    }
    // The old parts survive an error in the count or the lengths. If the data ends early, the
    // parts read so far stay, including the incomplete one, and the exception follows.
    m_parts.clear();
    for (const qint32 length : lengths) {
        QByteArray part = source.read(length);
        const bool complete = part.size() == length;
        m_parts.append(std::move(part));
        if (!complete)
            ReadError();
    }
}

TSmallMemoryStream::TSmallMemoryStream(QObject* parent) : QIODevice(parent)
{
    open(QIODevice::ReadWrite);
}

void TSmallMemoryStream::SetSize(qint64 size)
{
    Reserve(size);
    m_data.resize(size, '\0');
    // Shrinking pulls the position back to the new end, so the next write leaves no gap.
    if (pos() > size)
        QIODevice::seek(size);
}

// Gives the memory back, whereas SetSize(0) leaves m_capacity as it is for further writing.
void TSmallMemoryStream::Clear()
{
    m_data = QByteArray();
    m_capacity = 0;
    QIODevice::seek(0);
}

bool TSmallMemoryStream::seek(qint64 position)
{
    return position >= 0 && QIODevice::seek(position);
}

qint64 TSmallMemoryStream::readData(char* data, qint64 maxSize)
{
    // With the position behind the end the difference is negative, and the lower bound makes it 0
    // bytes.
    const qint64 count = qBound<qint64>(0, qMin(maxSize, m_data.size() - pos()), maxSize);
    if (count > 0)
        std::memcpy(data, m_data.constData() + pos(), size_t(count));
    return count;
}

qint64 TSmallMemoryStream::writeData(const char* data, qint64 size)
{
    if (size <= 0)
        return 0;
    const qint64 end = pos() + size;
    if (end > m_data.size()) {
        Reserve(end);
        // A write behind the end fills the gap with zero bytes: 3 bytes written at position 5 of a
        // 2-byte stream give size 8, with bytes 2 to 4 zero.
        m_data.resize(end, '\0');
    }
    std::memcpy(m_data.data() + pos(), data, size_t(size));
    return size;
}

void TSmallMemoryStream::Reserve(qint64 needed)
{
    if (needed <= m_capacity)
        return;
    // Rounds up to whole steps, so many small writes cause few reallocations: one byte more than
    // two steps reserves three.
    m_capacity = (needed + kCapacityStep - 1) / kCapacityStep * kCapacityStep;
    m_data.reserve(m_capacity);
}

} // namespace qor
