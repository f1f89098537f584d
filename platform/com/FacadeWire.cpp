#include "FacadeWire.h"

#include "DataError.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "FacadeCborReader.h"

#include <QCborStreamReader>
#include <limits>
#include <new>

namespace qor {

namespace {

constexpr auto kRequestMagic = QLatin1StringView("qor-facade");
constexpr auto kResultMagic = QLatin1StringView("qor-result");
constexpr auto kErrorMagic = QLatin1StringView("qor-error");
// The message array is level 1, the argument or result list level 2.
constexpr int kValueLevel = 3;

[[noreturn]] void FailMessage(const QString& problem)
{
    throw FacadeProtocolError(QStringLiteral("Invalid facade message: %1").arg(problem));
}

QString ItemName(FacadeItem role, qsizetype index)
{
    return (role == FacadeItem::Argument ? QStringLiteral("argument %1") : QStringLiteral("result %1")).arg(index);
}

bool IsTagged(const QCborValue& value, quint64 tag)
{
    return value.isTag() && quint64(value.tag()) == tag;
}

bool IsDataSetValue(const QCborValue& value)
{
    return IsTagged(value, kDataSetTag) && value.taggedValue().isByteArray();
}

bool IsDateTimeValue(const QCborValue& value)
{
    return IsTagged(value, kDateTimeTag) && value.taggedValue().isInteger() &&
           IsWallClockMsInRange(value.taggedValue().toInteger());
}

QString KindName(const QCborValue& value)
{
    switch (value.type()) {
    case QCborValue::Integer:
        return QStringLiteral("an integer");
    case QCborValue::Double:
        return QStringLiteral("a float");
    case QCborValue::ByteArray:
        return QStringLiteral("a byte string");
    case QCborValue::String:
        return QStringLiteral("a text string");
    case QCborValue::Array:
        return QStringLiteral("an array");
    case QCborValue::Map:
        return QStringLiteral("a map");
    case QCborValue::False:
    case QCborValue::True:
        return QStringLiteral("a boolean");
    case QCborValue::Null:
        return QStringLiteral("null");
    case QCborValue::Undefined:
        return QStringLiteral("undefined");
    default:
        break;
    }
    if (IsDataSetValue(value))
        return QStringLiteral("a dataset");
    if (IsDateTimeValue(value))
        return QStringLiteral("a date time");
    if (value.isTag())
        return QStringLiteral("tag %1").arg(quint64(value.tag()));
    return QStringLiteral("CBOR type %1").arg(int(value.type()));
}

// Whether a value, at its nesting level, can travel; the problem when it cannot.
QString ProblemOfValue(const QCborValue& value, int level)
{
    switch (value.type()) {
    case QCborValue::Integer:
    case QCborValue::Double:
    case QCborValue::ByteArray:
    case QCborValue::String:
    case QCborValue::False:
    case QCborValue::True:
    case QCborValue::Null:
        return {};
    case QCborValue::Array: {
        if (level > kMaxFacadeNesting)
            return QStringLiteral("arrays nested deeper than %1 levels").arg(kMaxFacadeNesting);
        for (const QCborValue& item : value.toArray()) {
            if (QString problem = ProblemOfValue(item, level + 1); !problem.isEmpty())
                return problem;
        }
        return {};
    }
    default:
        break;
    }
    if (IsDataSetValue(value) || IsDateTimeValue(value))
        return {};
    return QStringLiteral("%1 is not a facade value").arg(KindName(value));
}

void CheckSendable(const QCborArray& items, FacadeItem role)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (const QString problem = ProblemOfValue(items.at(i), kValueLevel); !problem.isEmpty())
            throw FacadeProtocolError(QStringLiteral("Facade %1 cannot be sent: %2").arg(ItemName(role, i), problem));
    }
}

QByteArray Encoded(const QCborArray& message)
{
    QByteArray bytes = QCborValue(message).toCbor();
    if (bytes.size() > kMaxFacadeMessageSize)
        throw FacadeProtocolError(
            QStringLiteral("A facade message of %1 bytes exceeds the limit of %2").arg(bytes.size()).arg(kMaxFacadeMessageSize));
    return bytes;
}

// The message array with its magic and version checked.
QCborArray ReadEnvelope(const QByteArray& bytes, QStringView what)
{
    const QCborValue message = ReadFacadeCbor(bytes);
    if (!message.isArray() || message.toArray().size() < 2 || !message.toArray().at(0).isString())
        FailMessage(QStringLiteral("not a facade %1").arg(what));
    const QCborArray envelope = message.toArray();
    const QCborValue version = envelope.at(1);
    if (!version.isInteger())
        FailMessage(QStringLiteral("the version must be an integer"));
    if (version.toInteger() != qint64(kFacadeWireVersion))
        FailMessage(QStringLiteral("unsupported version %1").arg(version.toInteger()));
    return envelope;
}

void CheckItemCount(const QCborArray& envelope, qsizetype expected, QLatin1StringView magic)
{
    if (envelope.size() != expected)
        FailMessage(QStringLiteral("a \"%1\" message has %2 items instead of %3").arg(magic).arg(envelope.size()).arg(expected));
}

QString NameOf(const QCborValue& value, QStringView what)
{
    if (!value.isString() || value.toString().isEmpty())
        FailMessage(QStringLiteral("%1 must be a non-empty text string").arg(what));
    return value.toString();
}

[[noreturn]] void ThrowServerError(const QCborArray& envelope)
{
    CheckItemCount(envelope, 4, kErrorMagic);
    const QCborValue hresult = envelope.at(2);
    if (!hresult.isInteger() || hresult.toInteger() < 0 || hresult.toInteger() > qint64(std::numeric_limits<quint32>::max()))
        FailMessage(QStringLiteral("the HRESULT must be an unsigned 32-bit integer"));
    if (!envelope.at(3).isString())
        FailMessage(QStringLiteral("the error text must be a text string"));
    throw EOleException(quint32(hresult.toInteger()), envelope.at(3).toString());
}

[[noreturn]] void FailItem(FacadeItem role, qsizetype index, const QString& problem)
{
    throw FacadeProtocolError(QStringLiteral("Facade %1 %2").arg(ItemName(role, index), problem));
}

QCborValue ItemAt(const QCborArray& items, qsizetype index, FacadeItem role)
{
    if (index < 0 || index >= items.size())
        FailItem(role, index, QStringLiteral("is missing (%1 given)").arg(items.size()));
    return items.at(index);
}

[[noreturn]] void FailKind(FacadeItem role, qsizetype index, const QCborValue& value, QStringView expected)
{
    FailItem(role, index, QStringLiteral("must be %1, not %2").arg(expected, KindName(value)));
}

std::unique_ptr<DataSet> DataSetOf(const QCborValue& value, const QString& what)
{
    try {
        return DataSet::FromCbor(value.taggedValue().toByteArray());
    } catch (const DataError& error) {
        throw FacadeProtocolError(QStringLiteral("Facade %1: %2").arg(what, error.Message()));
    } catch (const std::bad_alloc&) {
        // A length field the dataset reader tried to allocate: the bytes came from the peer.
        throw FacadeProtocolError(QStringLiteral("Facade %1: a dataset declares more data than it holds").arg(what));
    }
}

QDateTime DateTimeOf(const QCborValue& value)
{
    return FromWallClockMs(value.taggedValue().toInteger());
}

// A short text item of a request's head; null for anything else.
QString PeekName(QCborStreamReader& reader)
{
    constexpr qsizetype kMostNameBytes = 256;
    if (!reader.isString() || !reader.isLengthKnown() || reader.length() > quint64(kMostNameBytes))
        return {};
    const QCborStreamReader::StringResult<QString> text = reader.readString();
    if (text.status != QCborStreamReader::Ok)
        return {};
    // A definite-length string arrives in one chunk; reading on ends it.
    if (reader.readString().status != QCborStreamReader::EndOfString)
        return {};
    return text.data;
}

// Reads a request's head up to its argument list; nullopt when it does not start as a request.
std::optional<FacadeCallName> ReadRequestName(QCborStreamReader& reader)
{
    if (!reader.isArray() || !reader.enterContainer())
        return std::nullopt;
    if (PeekName(reader) != kRequestMagic || !reader.isUnsignedInteger() || reader.toUnsignedInteger() != kFacadeWireVersion)
        return std::nullopt;
    reader.next();
    FacadeCallName name;
    name.coClass = PeekName(reader);
    name.operation = PeekName(reader);
    if (name.coClass.isEmpty() || name.operation.isEmpty())
        return std::nullopt;
    return name;
}

} // namespace

std::optional<FacadeCallName> PeekRequestName(QByteArrayView message)
{
    QCborStreamReader reader(reinterpret_cast<const quint8*>(message.data()), message.size());
    return ReadRequestName(reader);
}

std::optional<QString> PeekRequestTicket(QByteArrayView message)
{
    QCborStreamReader reader(reinterpret_cast<const quint8*>(message.data()), message.size());
    if (!ReadRequestName(reader) || !reader.isArray() || !reader.enterContainer())
        return std::nullopt;
    QString ticket = PeekName(reader);
    if (ticket.isNull())
        return std::nullopt;
    return ticket;
}

QByteArray EncodeRequest(const QString& coClass, const QString& operation, const QCborArray& args)
{
    if (coClass.isEmpty() || operation.isEmpty())
        throw FacadeProtocolError(QStringLiteral("A facade call needs a co-class and an operation"));
    CheckSendable(args, FacadeItem::Argument);
    return Encoded({kRequestMagic, qint64(kFacadeWireVersion), coClass, operation, args});
}

FacadeRequest DecodeRequest(const QByteArray& message)
{
    const QCborArray envelope = ReadEnvelope(message, u"request");
    if (envelope.at(0).toString() != kRequestMagic)
        FailMessage(QStringLiteral("not a facade request"));
    CheckItemCount(envelope, 5, kRequestMagic);
    FacadeRequest request;
    request.coClass = NameOf(envelope.at(2), u"the co-class");
    request.operation = NameOf(envelope.at(3), u"the operation");
    if (!envelope.at(4).isArray())
        FailMessage(QStringLiteral("the arguments must be an array"));
    request.args = envelope.at(4).toArray();
    return request;
}

QByteArray EncodeResult(const QCborArray& results)
{
    CheckSendable(results, FacadeItem::Result);
    return Encoded({kResultMagic, qint64(kFacadeWireVersion), results});
}

QByteArray EncodeError(quint32 hresult, const QString& text)
{
    return Encoded({kErrorMagic, qint64(kFacadeWireVersion), qint64(hresult), text});
}

QByteArray EncodeException(const std::exception& error)
{
    if (const auto* ole = dynamic_cast<const EOleException*>(&error))
        return EncodeError(ole->ErrorCode(), ole->Message());
    if (const auto* own = dynamic_cast<const Exception*>(&error))
        return EncodeError(kUnexpectedServerError, own->Message());
    return EncodeError(kUnexpectedServerError, QString::fromLocal8Bit(error.what()));
}

QCborArray DecodeResponse(const QByteArray& message)
{
    const QCborArray envelope = ReadEnvelope(message, u"response");
    const QString magic = envelope.at(0).toString();
    if (magic == kErrorMagic)
        ThrowServerError(envelope);
    if (magic != kResultMagic)
        FailMessage(QStringLiteral("not a facade response"));
    CheckItemCount(envelope, 3, kResultMagic);
    if (!envelope.at(2).isArray())
        FailMessage(QStringLiteral("the results must be an array"));
    return envelope.at(2).toArray();
}

namespace FacadeValue {

QCborValue FromDataSet(DataSet& dataSet, MarshalOptions options)
{
    return FromDataSetCbor(dataSet.ToCbor(options));
}

QCborValue FromDataSetCbor(QByteArray wire)
{
    return QCborValue(QCborTag(kDataSetTag), std::move(wire));
}

std::unique_ptr<DataSet> ToDataSet(const QCborValue& value)
{
    if (!IsDataSetValue(value))
        throw FacadeProtocolError(QStringLiteral("Facade value must be a dataset, not %1").arg(KindName(value)));
    return DataSetOf(value, QStringLiteral("dataset"));
}

QCborValue FromDateTime(const QDateTime& value)
{
    if (!value.isValid())
        return QCborValue(nullptr);
    const qint64 ms = WallClockMs(value.toLocalTime());
    if (!IsWallClockMsInRange(ms))
        throw FacadeProtocolError(
            QStringLiteral("Date time %1 cannot be sent: years 1 to 9999 only").arg(value.toString(Qt::ISODate)));
    return QCborValue(QCborTag(kDateTimeTag), ms);
}

QDateTime ToDateTime(const QCborValue& value)
{
    if (value.isNull())
        return {};
    if (!IsDateTimeValue(value))
        throw FacadeProtocolError(QStringLiteral("Facade value must be a date time, not %1").arg(KindName(value)));
    return DateTimeOf(value);
}

} // namespace FacadeValue

QString ArgString(const QCborArray& items, qsizetype index, FacadeItem role)
{
    const QCborValue value = ItemAt(items, index, role);
    if (!value.isString())
        FailKind(role, index, value, u"a text string");
    return value.toString();
}

QString ArgText(const QCborArray& items, qsizetype index, qsizetype maxLength, FacadeItem role)
{
    QString text = ArgString(items, index, role);
    if (text.size() > maxLength)
        FailItem(role, index, QStringLiteral("must not be longer than %1 characters").arg(maxLength));
    return text;
}

void RequireArgLength(const QString& text, qsizetype index, qsizetype maxLength)
{
    if (text.size() > maxLength)
        FailItem(FacadeItem::Argument, index, QStringLiteral("must not be longer than %1 characters").arg(maxLength));
}

int ArgInt(const QCborArray& items, qsizetype index, FacadeItem role)
{
    const qint64 number = ArgInt64(items, index, role);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        FailItem(role, index, QStringLiteral("is out of the 32-bit integer range"));
    return int(number);
}

qint64 ArgInt64(const QCborArray& items, qsizetype index, FacadeItem role)
{
    const QCborValue value = ItemAt(items, index, role);
    if (!value.isInteger())
        FailKind(role, index, value, u"an integer");
    return value.toInteger();
}

bool ArgBool(const QCborArray& items, qsizetype index, FacadeItem role)
{
    const QCborValue value = ItemAt(items, index, role);
    if (!value.isBool())
        FailKind(role, index, value, u"a boolean");
    return value.toBool();
}

double ArgDouble(const QCborArray& items, qsizetype index, FacadeItem role)
{
    const QCborValue value = ItemAt(items, index, role);
    if (value.isInteger())
        return double(value.toInteger());
    if (!value.isDouble())
        FailKind(role, index, value, u"a number");
    return value.toDouble();
}

QByteArray ArgBytes(const QCborArray& items, qsizetype index, FacadeItem role)
{
    const QCborValue value = ItemAt(items, index, role);
    if (!value.isByteArray())
        FailKind(role, index, value, u"a byte string");
    return value.toByteArray();
}

QDateTime ArgDateTime(const QCborArray& items, qsizetype index, FacadeItem role)
{
    const QCborValue value = ItemAt(items, index, role);
    if (value.isNull())
        return {};
    if (!IsDateTimeValue(value))
        FailKind(role, index, value, u"a date time");
    return DateTimeOf(value);
}

std::unique_ptr<DataSet> ArgDataSet(const QCborArray& items, qsizetype index, FacadeItem role)
{
    const QCborValue value = ItemAt(items, index, role);
    if (!IsDataSetValue(value))
        FailKind(role, index, value, u"a dataset");
    return DataSetOf(value, ItemName(role, index));
}

QCborArray ArgArray(const QCborArray& items, qsizetype index, FacadeItem role)
{
    const QCborValue value = ItemAt(items, index, role);
    if (!value.isArray())
        FailKind(role, index, value, u"an array");
    return value.toArray();
}

} // namespace qor
