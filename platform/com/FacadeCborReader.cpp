#include "FacadeCborReader.h"

#include "DataSetValue.h"
#include "DecodeBudget.h"
#include "FacadeErrors.h"
#include "FacadeWire.h"

#include <QCborArray>
#include <QCborStreamReader>
#include <QStringDecoder>
#include <limits>

namespace qor {

namespace {

constexpr auto kMaxInt64 = quint64(std::numeric_limits<qint64>::max());

class StrictCborReader {
public:
    explicit StrictCborReader(const QByteArray& message)
        : m_size(message.size()), m_reader(message), m_values(message.size(), kFacadeMemoryPerByte, kMaxFacadeValues)
    {
    }

    QCborValue ReadMessage()
    {
        QCborValue message = ReadValue(1);
        CheckReader();
        if (m_reader.currentOffset() != m_size)
            Fail(QStringLiteral("trailing bytes after the message"));
        return message;
    }

private:
    [[noreturn]] static void Fail(const QString& problem)
    {
        throw FacadeProtocolError(QStringLiteral("Invalid facade message: %1").arg(problem));
    }

    void CheckReader()
    {
        if (const QCborError error = m_reader.lastError(); error != QCborError::NoError)
            Fail(error.toString());
    }

    [[noreturn]] void FailUnreadable(QStringView what)
    {
        CheckReader();
        Fail(QStringLiteral("%1 cannot be read").arg(what));
    }

    qint64 Remaining() const { return m_size - m_reader.currentOffset(); }

    void Advance()
    {
        if (!m_reader.next())
            CheckReader();
    }

    // One value of the tree, before it is built: an element of its array, and an array's own
    // storage.
    void TakeValue(qint64 memoryBytes)
    {
        if (!m_values.Take(1, memoryBytes))
            Fail(QStringLiteral("more than %1 values, or more than the message can hold").arg(kMaxFacadeValues));
    }

    QCborValue ReadValue(int level)
    {
        constexpr qint64 kElementBytes = 16;
        constexpr qint64 kArrayBytes = 96;
        TakeValue(m_reader.isArray() ? kElementBytes + kArrayBytes : kElementBytes);
        switch (m_reader.type()) {
        case QCborStreamReader::UnsignedInteger:
        case QCborStreamReader::NegativeInteger:
            return ReadInteger();
        case QCborStreamReader::ByteArray:
            return ReadChunks(u"a byte string");
        case QCborStreamReader::String:
            return ReadText();
        case QCborStreamReader::Array:
            return ReadArray(level);
        case QCborStreamReader::Tag:
            return ReadTagged();
        case QCborStreamReader::SimpleType:
            return ReadSimple();
        case QCborStreamReader::Float16:
            return ReadFloat(double(m_reader.toFloat16()));
        case QCborStreamReader::Float:
            return ReadFloat(double(m_reader.toFloat()));
        case QCborStreamReader::Double:
            return ReadFloat(m_reader.toDouble());
        case QCborStreamReader::Map:
            Fail(QStringLiteral("a map is not a facade value"));
        case QCborStreamReader::Invalid:
            break;
        }
        FailUnreadable(u"an item");
    }

    qint64 ReadInteger()
    {
        qint64 number = 0;
        if (m_reader.isUnsignedInteger()) {
            const quint64 magnitude = m_reader.toUnsignedInteger();
            if (magnitude > kMaxInt64)
                Fail(QStringLiteral("an integer out of range"));
            number = qint64(magnitude);
        } else {
            // The item encodes -1 - n.
            const quint64 n = quint64(m_reader.toNegativeInteger()) - 1;
            if (n > kMaxInt64)
                Fail(QStringLiteral("negative integer out of range"));
            number = -1 - qint64(n);
        }
        Advance();
        return number;
    }

    QCborValue ReadFloat(double number)
    {
        Advance();
        return number;
    }

    QCborValue ReadSimple()
    {
        QCborValue value;
        if (m_reader.isNull())
            value = QCborValue(nullptr);
        else if (m_reader.isBool())
            value = QCborValue(m_reader.toBool());
        else
            Fail(QStringLiteral("simple value %1 is not a facade value").arg(int(m_reader.toSimpleType())));
        Advance();
        return value;
    }

    QCborArray ReadArray(int level)
    {
        if (level > kMaxFacadeNesting)
            Fail(QStringLiteral("arrays nested deeper than %1 levels").arg(kMaxFacadeNesting));
        // Every item takes at least one byte.
        if (m_reader.isLengthKnown() && m_reader.length() > quint64(Remaining()))
            Fail(QStringLiteral("an array longer than the message"));
        if (!m_reader.enterContainer())
            FailUnreadable(u"an array");
        QCborArray array;
        while (m_reader.hasNext())
            array.append(ReadValue(level + 1));
        CheckReader();
        if (!m_reader.leaveContainer())
            FailUnreadable(u"an array");
        return array;
    }

    QCborValue ReadTagged()
    {
        const auto tag = quint64(m_reader.toTag());
        Advance();
        if (tag == kDataSetTag) {
            if (!m_reader.isByteArray())
                Fail(QStringLiteral("a dataset must be a byte string"));
            return QCborValue(QCborTag(tag), ReadChunks(u"a dataset"));
        }
        if (tag == kDateTimeTag) {
            if (!m_reader.isInteger())
                Fail(QStringLiteral("a date time must be an integer"));
            const qint64 ms = ReadInteger();
            if (!IsWallClockMsInRange(ms))
                Fail(QStringLiteral("a date time out of range"));
            return QCborValue(QCborTag(tag), ms);
        }
        Fail(QStringLiteral("tag %1 is not a facade value").arg(tag));
    }

    // A string's bytes, twice: text may widen to UTF-16.
    void TakeStringBytes(qint64 bytes)
    {
        if (!m_values.Take(0, 2 * bytes))
            Fail(QStringLiteral("strings longer than the message can hold"));
    }

    // The chunks of a byte or text string, each checked against the bytes left before reading.
    QByteArray ReadChunks(QStringView what)
    {
        QByteArray data;
        for (;;) {
            const qsizetype chunkSize = m_reader.currentStringChunkSize();
            if (chunkSize < 0)
                FailUnreadable(what);
            if (chunkSize > Remaining())
                Fail(QStringLiteral("%1 longer than the message").arg(what));
            TakeStringBytes(chunkSize);
            const qsizetype offset = data.size();
            data.resize(offset + chunkSize);
            const auto chunk = m_reader.readStringChunk(data.data() + offset, chunkSize);
            if (chunk.status == QCborStreamReader::EndOfString)
                return data;
            if (chunk.status != QCborStreamReader::Ok || chunk.data != chunkSize)
                FailUnreadable(what);
        }
    }

    QString ReadText()
    {
        const QByteArray utf8 = ReadChunks(u"a text string");
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        QString text = decoder(utf8);
        if (decoder.hasError())
            Fail(QStringLiteral("a text string is not valid UTF-8"));
        return text;
    }

    qint64 m_size;
    QCborStreamReader m_reader;
    DecodeBudget m_values;
};

} // namespace

QCborValue ReadFacadeCbor(const QByteArray& message)
{
    if (message.size() > kMaxFacadeMessageSize)
        throw FacadeProtocolError(QStringLiteral("Invalid facade message: %1 bytes exceed the limit of %2")
                                      .arg(message.size())
                                      .arg(kMaxFacadeMessageSize));
    return StrictCborReader(message).ReadMessage();
}

} // namespace qor
