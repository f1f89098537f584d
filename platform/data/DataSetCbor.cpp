// Wire form of a dataset (CBOR, RFC 8949), format version 1.
//
//   dataset  = [ "qor-dataset", 1, [* fielddef], [* row] ]
//   fielddef = [ name: text, type: uint, size: uint, required: bool ]
//   row      = [ status: uint, value * N ]                      status 0 Unchanged, 1 New
//            / [ status: uint, value * N, original value * N ]  status 2 Modified, 3 Deleted
//
// N is the number of field definitions; rows come in the natural (insertion) order.
// Type codes: 1 String, 2 Memo, 3 Boolean, 4 Byte, 5 SmallInt, 6 Integer, 7 LargeInt, 8 Float,
// 9 Currency, 10 DateTime, 11 Blob, 12 Guid.
// Values: null for a null of any type; String and Memo text strings; Boolean true/false; Byte,
// SmallInt, Integer and LargeInt integers in their type's range; Float a 64-bit float (finite);
// Currency the integer count of ten-thousandths; DateTime the integer local wall-clock
// milliseconds Julian day * 86400000 + milliseconds since midnight, no time zone, years 1-9999;
// Blob a byte string; Guid a 16-byte string in RFC 4122 byte order.
// AllRecords writes every row that is not Deleted; ModifiedOnly writes the New, Modified and
// Deleted rows. Arrays are written with definite length; the reader takes either length.

#include "DataSet.h"

#include "DataError.h"
#include "DataSetStore.h"
#include "DataSetValue.h"
#include "DecodeBudget.h"

#include <QCborStreamReader>
#include <QCborStreamWriter>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QVarLengthArray>
#include <QUuid>
#include <cmath>
#include <limits>

namespace qor {

namespace {

constexpr quint64 kFormatVersion = 1;
constexpr auto kFormatTag = QLatin1StringView("qor-dataset");

bool HasOriginal(RowStatus status)
{
    return status == RowStatus::Modified || status == RowStatus::Deleted;
}

class DataSetWriter {
public:
    explicit DataSetWriter(const DataSetStore& store) : m_store(store), m_writer(&m_data) {}

    QByteArray Write(MarshalOptions options)
    {
        m_writer.startArray(4);
        m_writer.append(kFormatTag);
        m_writer.append(kFormatVersion);
        WriteDefs();
        WriteRows(options);
        m_writer.endArray();
        return m_data;
    }

private:
    void WriteDefs()
    {
        m_writer.startArray(quint64(m_store.Defs().size()));
        for (const FieldDef& def : m_store.Defs()) {
            m_writer.startArray(4);
            WriteText(def.name);
            m_writer.append(quint64(def.type));
            m_writer.append(quint64(def.size));
            m_writer.append(def.required);
            m_writer.endArray();
        }
        m_writer.endArray();
    }

    void WriteRows(MarshalOptions options)
    {
        const auto wanted = [options](RowStatus status) {
            return options == MarshalOptions::AllRecords ? status != RowStatus::Deleted : status != RowStatus::Unchanged;
        };
        std::vector<int> selected;
        selected.reserve(m_store.NaturalOrder().size());
        for (const int slot : m_store.NaturalOrder()) {
            if (wanted(m_store.Row(slot).status))
                selected.push_back(slot);
        }
        const auto width = quint64(m_store.Defs().size());
        m_writer.startArray(quint64(selected.size()));
        for (const int slot : selected) {
            const StoredRow& row = m_store.Row(slot);
            const bool withOriginal = HasOriginal(row.status);
            m_writer.startArray(1 + width * (withOriginal ? 2 : 1));
            m_writer.append(quint64(row.status));
            WriteValues(row.values);
            if (withOriginal)
                WriteValues(row.Original());
            m_writer.endArray();
        }
        m_writer.endArray();
    }

    void WriteValues(const QList<QVariant>& values)
    {
        const QList<FieldDef>& defs = m_store.Defs();
        for (qsizetype i = 0; i < defs.size(); ++i)
            WriteValue(defs[i].type, values[i]);
    }

    void WriteValue(FieldType type, const QVariant& value)
    {
        if (!value.isValid()) {
            m_writer.appendNull();
            return;
        }
        switch (type) {
        case FieldType::String:
        case FieldType::Memo:
            WriteText(StoredCell<QString>(value));
            break;
        case FieldType::Boolean:
            m_writer.append(StoredCell<bool>(value));
            break;
        case FieldType::Byte:
        case FieldType::SmallInt:
        case FieldType::Integer:
            m_writer.append(qint64(StoredCell<int>(value)));
            break;
        case FieldType::LargeInt:
        case FieldType::Currency:
        case FieldType::DateTime:
            m_writer.append(qint64(StoredCell<qlonglong>(value)));
            break;
        case FieldType::Float:
            m_writer.append(StoredCell<double>(value));
            break;
        case FieldType::Blob:
            m_writer.append(StoredCell<QByteArray>(value));
            break;
        case FieldType::Guid:
            m_writer.append(StoredCell<QUuid>(value).toRfc4122());
            break;
        }
    }

    // Encodes through one reused buffer instead of a new UTF-8 copy per string.
    void WriteText(QStringView text)
    {
        m_utf8.resize(m_encoder.requiredSpace(text.size()));
        const char* end = m_encoder.appendToBuffer(m_utf8.data(), text);
        m_writer.appendTextString(m_utf8.constData(), end - m_utf8.constData());
    }

    const DataSetStore& m_store;
    QByteArray m_data;
    QCborStreamWriter m_writer;
    QStringEncoder m_encoder{QStringEncoder::Utf8};
    QVarLengthArray<char, 1024> m_utf8;
};

// Reads the wire form strictly: every item must have the expected type and place.
class DataSetReader {
public:
    explicit DataSetReader(const QByteArray& data)
        : m_size(data.size()), m_reader(data), m_cells(data.size(), kWireMemoryPerByte, kMaxWireCells)
    {
    }

    std::shared_ptr<DataSetStore> Read()
    {
        auto store = std::make_shared<DataSetStore>();
        EnterArray(u"the dataset");
        if (ReadText(u"the format tag") != kFormatTag)
            Fail(QStringLiteral("not a dataset"));
        if (const quint64 version = ReadUnsigned(u"the format version"); version != kFormatVersion)
            Fail(QStringLiteral("unsupported format version %1").arg(version));
        ReadDefs(*store);
        ReadRows(*store);
        LeaveArray(u"the dataset");
        if (m_reader.currentOffset() != m_size)
            Fail(QStringLiteral("trailing bytes after the dataset"));
        return store;
    }

private:
    [[noreturn]] static void Fail(const QString& problem)
    {
        throw DataError(QStringLiteral("Malformed dataset data: %1").arg(problem));
    }

    void CheckReader()
    {
        if (const QCborError error = m_reader.lastError(); error != QCborError::NoError)
            Fail(error.toString());
    }

    [[noreturn]] void FailType(QStringView what, QStringView expected)
    {
        CheckReader();
        Fail(QStringLiteral("%1 must be %2").arg(what, expected));
    }

    [[noreturn]] void FailUnreadable(QStringView what)
    {
        CheckReader();
        Fail(QStringLiteral("%1 cannot be read").arg(what));
    }

    void Advance()
    {
        if (!m_reader.next())
            CheckReader();
    }

    bool HasNext()
    {
        CheckReader();
        return m_reader.hasNext();
    }

    void EnterArray(QStringView what)
    {
        if (!m_reader.isArray())
            FailType(what, u"an array");
        if (!m_reader.enterContainer())
            CheckReader();
    }

    void LeaveArray(QStringView what)
    {
        if (HasNext())
            Fail(QStringLiteral("too many items in %1").arg(what));
        if (!m_reader.leaveContainer())
            CheckReader();
    }

    void ReadDefs(DataSetStore& store)
    {
        EnterArray(u"the field definitions");
        while (HasNext()) {
            if (store.Defs().size() == kMaxWireFields)
                Fail(QStringLiteral("more than %1 fields").arg(kMaxWireFields));
            EnterArray(u"a field definition");
            FieldDef def;
            def.name = ReadText(u"a field name");
            const qint64 code = ReadInteger(u"a field type");
            const auto type = FieldTypeFromCode(code);
            if (!type)
                Fail(QStringLiteral("unknown field type code %1").arg(code));
            def.type = *type;
            const quint64 size = ReadUnsigned(u"a field size");
            if (size > quint64(std::numeric_limits<int>::max()))
                Fail(QStringLiteral("field size %1 out of range").arg(size));
            def.size = int(size);
            def.required = ReadBool(u"a required flag");
            LeaveArray(u"a field definition");
            try {
                store.AddDef(def);
            } catch (const DataError& error) {
                Fail(error.Message());
            }
        }
        LeaveArray(u"the field definitions");
    }

    void ReadRows(DataSetStore& store)
    {
        EnterArray(u"the rows");
        qint64 rowCount = 0;
        while (HasNext()) {
            if (++rowCount > kMaxWireRows)
                Fail(QStringLiteral("more than %1 rows").arg(kMaxWireRows));
            EnterArray(u"a row");
            const quint64 code = ReadUnsigned(u"a row status");
            if (code > quint64(RowStatus::Deleted))
                Fail(QStringLiteral("unknown row status %1").arg(code));
            const auto status = RowStatus(code);
            TakeRowCells(store.Defs().size() * (HasOriginal(status) ? 2 : 1));
            QList<QVariant> values = ReadValues(store.Defs());
            QList<QVariant> original;
            if (HasOriginal(status))
                original = ReadValues(store.Defs());
            LeaveArray(u"a row");
            store.Restore(status, std::move(values), std::move(original));
        }
        LeaveArray(u"the rows");
    }

    // A row's cells, before they are allocated.
    void TakeRowCells(qsizetype cells)
    {
        if (!m_cells.Take(cells, qint64(sizeof(StoredRow)) + cells * qint64(sizeof(QVariant))))
            Fail(QStringLiteral("more cells than %1, or more than the data can hold").arg(kMaxWireCells));
    }

    QList<QVariant> ReadValues(const QList<FieldDef>& defs)
    {
        QList<QVariant> values(defs.size());
        QVariant* cell = values.data();
        for (const FieldDef& def : defs) {
            if (!HasNext())
                Fail(QStringLiteral("a row has fewer values than fields"));
            *cell++ = ReadValue(def);
        }
        return values;
    }

    [[noreturn]] static void FailValue(const FieldDef& def, const QString& problem)
    {
        Fail(QStringLiteral("field '%1': %2").arg(def.name, problem));
    }

    QVariant ReadValue(const FieldDef& def)
    {
        if (m_reader.isNull()) {
            Advance();
            return {};
        }
        switch (def.type) {
        case FieldType::String:
        case FieldType::Memo: {
            QString text = ReadText(def.name);
            if (def.size > 0 && text.size() > def.size)
                FailValue(def, QStringLiteral("text longer than %1 characters").arg(def.size));
            return text;
        }
        case FieldType::Boolean:
            return ReadBool(def.name);
        case FieldType::Byte:
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::LargeInt:
            return ReadIntegral(def);
        case FieldType::Float: {
            const double number = ReadDouble(def.name);
            if (!std::isfinite(number))
                FailValue(def, QStringLiteral("not a finite number"));
            return number;
        }
        case FieldType::Currency:
            return qlonglong(ReadInteger(def.name));
        case FieldType::DateTime: {
            const qint64 ms = ReadInteger(def.name);
            if (!IsWallClockMsInRange(ms))
                FailValue(def, QStringLiteral("date time out of range"));
            return qlonglong(ms);
        }
        case FieldType::Blob:
            return ReadBytes(def.name);
        case FieldType::Guid: {
            const QByteArray bytes = ReadBytes(def.name);
            if (bytes.size() != 16)
                FailValue(def, QStringLiteral("a Guid takes 16 bytes, not %1").arg(bytes.size()));
            return QVariant::fromValue(QUuid::fromRfc4122(bytes));
        }
        }
        FailValue(def, QStringLiteral("unknown field type"));
    }

    QVariant ReadIntegral(const FieldDef& def)
    {
        const qint64 number = ReadInteger(def.name);
        const IntegerRange range = *IntegerRangeOf(def.type);
        if (number < range.min || number > range.max)
            FailValue(def, QStringLiteral("out of range for %1").arg(FieldTypeName(def.type)));
        if (def.type == FieldType::LargeInt)
            return qlonglong(number);
        return int(number);
    }

    qint64 ReadInteger(QStringView what)
    {
        constexpr auto kMax = quint64(std::numeric_limits<qint64>::max());
        qint64 number = 0;
        if (m_reader.isUnsignedInteger()) {
            const quint64 magnitude = m_reader.toUnsignedInteger();
            if (magnitude > kMax)
                Fail(QStringLiteral("%1 out of range").arg(what));
            number = qint64(magnitude);
        } else if (m_reader.isNegativeInteger()) {
            // The item encodes -1 - n.
            const quint64 n = quint64(m_reader.toNegativeInteger()) - 1;
            if (n > kMax)
                Fail(QStringLiteral("%1 out of range").arg(what));
            number = -1 - qint64(n);
        } else {
            FailType(what, u"an integer");
        }
        Advance();
        return number;
    }

    quint64 ReadUnsigned(QStringView what)
    {
        if (!m_reader.isUnsignedInteger())
            FailType(what, u"an unsigned integer");
        const quint64 number = m_reader.toUnsignedInteger();
        Advance();
        return number;
    }

    bool ReadBool(QStringView what)
    {
        if (!m_reader.isBool())
            FailType(what, u"a boolean");
        const bool value = m_reader.toBool();
        Advance();
        return value;
    }

    double ReadDouble(QStringView what)
    {
        if (!m_reader.isDouble())
            FailType(what, u"a 64-bit float");
        const double value = m_reader.toDouble();
        Advance();
        return value;
    }

    // Reads the UTF-8 chunks into one buffer and decodes once, refusing invalid UTF-8.
    QString ReadText(QStringView what)
    {
        if (!m_reader.isString())
            FailType(what, u"a text string");
        QVarLengthArray<char, 256> utf8;
        for (;;) {
            const qsizetype chunkSize = m_reader.currentStringChunkSize();
            if (chunkSize < 0 || !ChunkFits(chunkSize))
                FailUnreadable(what);
            const qsizetype offset = utf8.size();
            utf8.resize(offset + chunkSize);
            const auto chunk = m_reader.readStringChunk(utf8.data() + offset, chunkSize);
            if (chunk.status == QCborStreamReader::EndOfString)
                break;
            if (chunk.status != QCborStreamReader::Ok || chunk.data != chunkSize)
                FailUnreadable(what);
        }
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        QString text = decoder(QByteArrayView(utf8.constData(), utf8.size()));
        if (decoder.hasError())
            Fail(QStringLiteral("%1 is not valid UTF-8").arg(what));
        return text;
    }

    QByteArray ReadBytes(QStringView what)
    {
        if (!m_reader.isByteArray())
            FailType(what, u"a byte string");
        QByteArray bytes;
        for (;;) {
            const qsizetype chunkSize = m_reader.currentStringChunkSize();
            if (chunkSize >= 0 && !ChunkFits(chunkSize))
                FailUnreadable(what);
            auto chunk = m_reader.readByteArray();
            if (chunk.status != QCborStreamReader::Ok)
                break;
            bytes += chunk.data;
        }
        if (m_reader.lastError() != QCborError::NoError)
            FailUnreadable(what);
        return bytes;
    }

    // A declared string length can be trusted only as far as the input reaches.
    bool ChunkFits(qsizetype chunkSize) const { return chunkSize <= m_size - m_reader.currentOffset(); }

    qint64 m_size;
    QCborStreamReader m_reader;
    DecodeBudget m_cells;
};

} // namespace

QByteArray DataSet::ToCbor(MarshalOptions options)
{
    CheckBrowseMode();
    return DataSetWriter(*m_store).Write(options);
}

std::unique_ptr<DataSet> DataSet::FromCbor(const QByteArray& data)
{
    return std::unique_ptr<DataSet>(new DataSet(DataSetReader(data).Read()));
}

} // namespace qor
