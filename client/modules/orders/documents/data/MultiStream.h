#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>

namespace qor {

// Several byte streams packed into one: Count, then each part's length (32-bit signed,
// little-endian), then the parts back to back, without padding. A filled-in form keeps its two
// report archives so.
class TZVMultiStream {
public:
    int Count() const { return int(m_parts.size()); }
    const QByteArray& Parts(int index) const { return m_parts.at(index); }
    void Add(const QByteArray& part) { m_parts.append(part); }
    void Clear() { m_parts.clear(); }

    // Replaces the content of the destination (a buffer or small memory stream; another device
    // is written from its start) with the packed parts; it is left after the last byte.
    void SaveToStream(QIODevice& destination) const;
    // Replaces the parts with those read from the start of the source. A count or length that
    // is negative or more than the source holds raises "Stream read error" before any part is
    // made; a source that ends inside a part raises it after the parts before it were added.
    void LoadFromStream(QIODevice& source);

private:
    QList<QByteArray> m_parts;
};

// A memory stream for many small contents: its buffer grows in steps of 256 bytes.
class TSmallMemoryStream : public QIODevice {
    Q_OBJECT

public:
    static constexpr qint64 kCapacityStep = 256;

    explicit TSmallMemoryStream(QObject* parent = nullptr);

    const QByteArray& Data() const { return m_data; }
    qint64 Capacity() const { return m_capacity; }
    // Keeps the content up to the new size; the position moves to the end when it lay beyond.
    void SetSize(qint64 size);
    // Frees the buffer; size and position 0.
    void Clear();

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_data.size(); }
    bool seek(qint64 position) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void Reserve(qint64 needed);

    QByteArray m_data;
    qint64 m_capacity = 0;
};

} // namespace qor
