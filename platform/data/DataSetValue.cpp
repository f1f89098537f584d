#include "DataSetValue.h"

#include "DataError.h"

#include <QLocale>
#include <QStringDecoder>
#include <QUuid>
#include <QtNumeric>
#include <algorithm>
#include <cmath>
#include <limits>

namespace qor {

namespace {

constexpr qint64 kMsPerDay = 86400000;
constexpr qint64 kCurrencyScale = 10000;
constexpr int kCurrencyDecimals = 4;
constexpr qint64 kLargestExactDouble = qint64(1) << 53;
// 2^63 as a double: the first value past the qint64 range.
constexpr double kInt64Limit = 9223372036854775808.0;

QString DateTimeFormat()
{
    return QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");
}

[[noreturn]] void Fail(const FieldDef& def, const QString& problem)
{
    throw DataError(QStringLiteral("Field '%1': %2").arg(def.name, problem));
}

// What kind of value was given, never the value: it may hold patient data, and the message may
// reach a log.
QString Given(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return QStringLiteral("the text given");
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return QStringLiteral("the date given");
    case QMetaType::QByteArray:
        return QStringLiteral("the bytes given");
    case QMetaType::Bool:
        return QStringLiteral("the boolean given");
    default:
        return value.canConvert<double>() ? QStringLiteral("the number given") : QStringLiteral("the value given");
    }
}

[[noreturn]] void FailConversion(const FieldDef& def, const QVariant& value)
{
    Fail(def,
         QStringLiteral("cannot convert %1 to %2").arg(QString::fromLatin1(value.metaType().name()), FieldTypeName(def.type)));
}

[[noreturn]] void FailInvalid(const FieldDef& def, const QVariant& value)
{
    Fail(def, QStringLiteral("%1 is not a valid %2 value").arg(Given(value), FieldTypeName(def.type)));
}

[[noreturn]] void FailRange(const FieldDef& def, const QVariant& value)
{
    Fail(def, QStringLiteral("%1 is out of range for %2").arg(Given(value), FieldTypeName(def.type)));
}

bool IsNullValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return true;
    case QMetaType::QDate:
        return !value.toDate().isValid();
    case QMetaType::QDateTime:
        return !value.toDateTime().isValid();
    default:
        return false;
    }
}

bool IsText(FieldType type)
{
    return type == FieldType::String || type == FieldType::Memo;
}

bool IsFloating(const QVariant& value)
{
    return value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float;
}

// The value of any integral variant; nullopt for every other kind.
std::optional<qint64> IntegralOf(const FieldDef& def, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong number = value.toULongLong();
        if (number > qulonglong(std::numeric_limits<qint64>::max()))
            FailRange(def, value);
        return qint64(number);
    }
    default:
        return std::nullopt;
    }
}

QString NumberText(double number)
{
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

QString GuidText(const QUuid& id)
{
    return id.toString(QUuid::WithBraces).toUpper();
}

// Exact decimal text ("-12.3456") to ten-thousandths; digits past the fourth decimal must be 0.
std::optional<qint64> ParseCurrencyText(const QString& input)
{
    const QString text = input.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    quint64 magnitude = 0;
    int digits = 0;
    int decimals = -1; // -1 until the decimal point
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const quint64 digit = c - u'0';
        ++digits;
        if (decimals >= 0 && ++decimals > kCurrencyDecimals) {
            if (digit != 0)
                return std::nullopt;
            continue;
        }
        if (qMulOverflow(magnitude, quint64(10), &magnitude) || qAddOverflow(magnitude, digit, &magnitude))
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    for (int kept = std::clamp(decimals, 0, kCurrencyDecimals); kept < kCurrencyDecimals; ++kept) {
        if (qMulOverflow(magnitude, quint64(10), &magnitude))
            return std::nullopt;
    }
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    if (magnitude > limit)
        return std::nullopt;
    return negative ? qint64(quint64(0) - magnitude) : qint64(magnitude);
}

QString StrictUtf8(const FieldDef& def, const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    if (decoder.hasError())
        Fail(def, QStringLiteral("bytes are not valid UTF-8"));
    return text;
}

QVariant ToText(const FieldDef& def, const QVariant& value)
{
    QString text;
    switch (value.typeId()) {
    case QMetaType::QString:
        text = value.toString();
        break;
    case QMetaType::QByteArray:
        text = StrictUtf8(def, value.toByteArray());
        break;
    case QMetaType::Bool:
        text = StoredText(FieldType::Boolean, value);
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        text = NumberText(value.toDouble());
        break;
    case QMetaType::QDate:
        text = value.toDate().toString(Qt::ISODate);
        break;
    case QMetaType::QDateTime:
        text = value.toDateTime().toLocalTime().toString(DateTimeFormat());
        break;
    case QMetaType::QUuid:
        text = GuidText(value.value<QUuid>());
        break;
    default:
        if (const auto number = IntegralOf(def, value)) {
            text = QString::number(*number);
            break;
        }
        FailConversion(def, value);
    }
    if (def.type == FieldType::String && def.size > 0 && text.size() > def.size)
        Fail(def, QStringLiteral("text longer than %1 characters").arg(def.size));
    return text;
}

QVariant ToBoolean(const FieldDef& def, const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(u"true", Qt::CaseInsensitive) == 0 || text == u"1")
            return true;
        if (text.compare(u"false", Qt::CaseInsensitive) == 0 || text == u"0")
            return false;
        FailInvalid(def, value);
    }
    if (const auto number = IntegralOf(def, value)) {
        if (*number != 0 && *number != 1)
            FailRange(def, value);
        return *number == 1;
    }
    FailConversion(def, value);
}

qint64 WholeNumber(const FieldDef& def, const QVariant& value)
{
    const double number = value.toDouble();
    if (!std::isfinite(number) || number != std::trunc(number))
        FailInvalid(def, value);
    if (number < -kInt64Limit || number >= kInt64Limit)
        FailRange(def, value);
    return qint64(number);
}

QVariant ToIntegral(const FieldDef& def, const QVariant& value)
{
    qint64 number = 0;
    if (const auto integral = IntegralOf(def, value)) {
        number = *integral;
    } else if (IsFloating(value)) {
        number = WholeNumber(def, value);
    } else if (value.typeId() == QMetaType::Bool) {
        number = value.toBool() ? 1 : 0;
    } else if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        number = value.toString().trimmed().toLongLong(&ok);
        if (!ok)
            FailInvalid(def, value);
    } else {
        FailConversion(def, value);
    }
    const IntegerRange range = *IntegerRangeOf(def.type);
    if (number < range.min || number > range.max)
        FailRange(def, value);
    if (def.type == FieldType::LargeInt)
        return qlonglong(number);
    return int(number);
}

QVariant ToFloat(const FieldDef& def, const QVariant& value)
{
    double number = 0;
    if (const auto integral = IntegralOf(def, value)) {
        if (*integral > kLargestExactDouble || *integral < -kLargestExactDouble)
            FailRange(def, value);
        number = double(*integral);
    } else if (IsFloating(value)) {
        number = value.toDouble();
    } else if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        number = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            FailInvalid(def, value);
    } else {
        FailConversion(def, value);
    }
    if (!std::isfinite(number))
        FailInvalid(def, value);
    return number;
}

QVariant ToCurrency(const FieldDef& def, const QVariant& value)
{
    qint64 raw = 0;
    if (const auto integral = IntegralOf(def, value)) {
        if (qMulOverflow(*integral, kCurrencyScale, &raw))
            FailRange(def, value);
    } else if (IsFloating(value)) {
        const double scaled = std::round(value.toDouble() * double(kCurrencyScale));
        if (!std::isfinite(scaled))
            FailInvalid(def, value);
        if (scaled < -kInt64Limit || scaled >= kInt64Limit)
            FailRange(def, value);
        raw = qint64(scaled);
    } else if (value.typeId() == QMetaType::QString) {
        const auto parsed = ParseCurrencyText(value.toString());
        if (!parsed)
            FailInvalid(def, value);
        raw = *parsed;
    } else {
        FailConversion(def, value);
    }
    return qlonglong(raw);
}

qint64 ParsedWallClockMs(const FieldDef& def, const QVariant& value)
{
    const QString text = value.toString().trimmed();
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs); // a date alone reads as midnight
    if (!parsed.isValid())
        FailInvalid(def, value);
    return WallClockMs(parsed.toLocalTime());
}

QVariant ToDateTime(const FieldDef& def, const QVariant& value)
{
    qint64 ms = 0;
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        ms = WallClockMs(value.toDateTime().toLocalTime());
        break;
    case QMetaType::QDate:
        ms = value.toDate().toJulianDay() * kMsPerDay;
        break;
    case QMetaType::QString:
        ms = ParsedWallClockMs(def, value);
        break;
    default:
        FailConversion(def, value);
    }
    if (!IsWallClockMsInRange(ms))
        FailRange(def, value);
    return qlonglong(ms);
}

QVariant ToBlob(const FieldDef& def, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        return value;
    case QMetaType::QString:
        return value.toString().toUtf8();
    case QMetaType::QUuid:
        return value.value<QUuid>().toRfc4122();
    default:
        FailConversion(def, value);
    }
}

QVariant ToGuid(const FieldDef& def, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QUuid:
        return value;
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        const QUuid id = QUuid::fromString(text);
        const bool zeroText = text == QUuid().toString(QUuid::WithBraces) || text == QUuid().toString(QUuid::WithoutBraces);
        if (id.isNull() && !zeroText)
            FailInvalid(def, value);
        return QVariant::fromValue(id);
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        if (bytes.size() != 16)
            Fail(def, QStringLiteral("a Guid takes 16 bytes, not %1").arg(bytes.size()));
        return QVariant::fromValue(QUuid::fromRfc4122(bytes));
    }
    default:
        FailConversion(def, value);
    }
}

} // namespace

QString FieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::String:
        return QStringLiteral("String");
    case FieldType::Memo:
        return QStringLiteral("Memo");
    case FieldType::Boolean:
        return QStringLiteral("Boolean");
    case FieldType::Byte:
        return QStringLiteral("Byte");
    case FieldType::SmallInt:
        return QStringLiteral("SmallInt");
    case FieldType::Integer:
        return QStringLiteral("Integer");
    case FieldType::LargeInt:
        return QStringLiteral("LargeInt");
    case FieldType::Float:
        return QStringLiteral("Float");
    case FieldType::Currency:
        return QStringLiteral("Currency");
    case FieldType::DateTime:
        return QStringLiteral("DateTime");
    case FieldType::Blob:
        return QStringLiteral("Blob");
    case FieldType::Guid:
        return QStringLiteral("Guid");
    }
    return QStringLiteral("type %1").arg(int(type));
}

std::optional<FieldType> FieldTypeFromCode(qint64 code)
{
    if (code < qint64(FieldType::String) || code > qint64(FieldType::Guid))
        return std::nullopt;
    return FieldType(code);
}

std::optional<IntegerRange> IntegerRangeOf(FieldType type)
{
    switch (type) {
    case FieldType::Byte:
        return IntegerRange{0, std::numeric_limits<quint8>::max()};
    case FieldType::SmallInt:
        return IntegerRange{std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
    case FieldType::Integer:
        return IntegerRange{std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    case FieldType::LargeInt:
        return IntegerRange{std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
    default:
        return std::nullopt;
    }
}

QVariant ToStored(const FieldDef& def, const QVariant& value)
{
    if (IsNullValue(value))
        return {};
    if (!IsText(def.type) && value.typeId() == QMetaType::QString && value.toString().isEmpty())
        return {};
    switch (def.type) {
    case FieldType::String:
    case FieldType::Memo:
        return ToText(def, value);
    case FieldType::Boolean:
        return ToBoolean(def, value);
    case FieldType::Byte:
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
        return ToIntegral(def, value);
    case FieldType::Float:
        return ToFloat(def, value);
    case FieldType::Currency:
        return ToCurrency(def, value);
    case FieldType::DateTime:
        return ToDateTime(def, value);
    case FieldType::Blob:
        return ToBlob(def, value);
    case FieldType::Guid:
        return ToGuid(def, value);
    }
    Fail(def, QStringLiteral("unknown field type %1").arg(int(def.type)));
}

QVariant ToPublic(FieldType type, const QVariant& stored)
{
    if (!stored.isValid())
        return stored;
    switch (type) {
    case FieldType::Currency:
        return double(stored.toLongLong()) / double(kCurrencyScale);
    case FieldType::DateTime:
        return FromWallClockMs(stored.toLongLong());
    default:
        return stored;
    }
}

QString StoredText(FieldType type, const QVariant& stored)
{
    if (!stored.isValid())
        return {};
    switch (type) {
    case FieldType::Boolean:
        return stored.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Float:
        return NumberText(stored.toDouble());
    case FieldType::Currency:
        return CurrencyText(stored.toLongLong());
    case FieldType::DateTime:
        return FromWallClockMs(stored.toLongLong()).toString(DateTimeFormat());
    case FieldType::Blob:
        return QString::fromUtf8(stored.toByteArray());
    case FieldType::Guid:
        return GuidText(stored.value<QUuid>());
    default:
        return stored.toString();
    }
}

QString CurrencyText(qint64 raw)
{
    const bool negative = raw < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(raw) : quint64(raw);
    QString text = QString::number(magnitude / kCurrencyScale);
    if (const quint64 fraction = magnitude % kCurrencyScale) {
        QString digits = QStringLiteral("%1").arg(fraction, kCurrencyDecimals, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return negative ? QLatin1Char('-') + text : text;
}

qint64 WallClockMs(const QDateTime& local)
{
    return local.date().toJulianDay() * kMsPerDay + local.time().msecsSinceStartOfDay();
}

QDateTime FromWallClockMs(qint64 ms)
{
    qint64 day = ms / kMsPerDay;
    qint64 rest = ms % kMsPerDay;
    if (rest < 0) {
        rest += kMsPerDay;
        --day;
    }
    return QDateTime(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(int(rest)));
}

bool IsWallClockMsInRange(qint64 ms)
{
    static const qint64 first = QDate(1, 1, 1).toJulianDay() * kMsPerDay;
    static const qint64 last = (QDate(9999, 12, 31).toJulianDay() + 1) * kMsPerDay - 1;
    return ms >= first && ms <= last;
}

} // namespace qor
