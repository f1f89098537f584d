/*
 * Converts values between dataset fields and database columns. SqlParameter gives the form to
 * bind, and StoredFromSql turns a column value back into the field's stored form or throws.
 * ExactInteger lets a whole number arrive as an integer or as text with the same result.
 */
#include "SqlValues.h"

#include "DataError.h"
#include "DataSetValue.h"
#include "StoreError.h"

#include <QDateTime>
#include <QUuid>
#include <limits>
#include <optional>

namespace qor {

namespace {

constexpr qint64 kMsPerDay = 86400000;

[[noreturn]] void FailColumn(const FieldDef& def)
{
    throw StoreError(
        StoreErrorKind::Other,
        QStringLiteral("Column '%1' holds a value that a %2 field cannot take").arg(def.name, FieldTypeName(def.type)));
}

// Whole numbers only: integers of any width, or their text (PostgreSQL NUMERIC results).
std::optional<qint64> ExactInteger(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const qulonglong number = value.toULongLong();
        // The cast would turn a larger number negative: 9223372036854775808 would become the
        // lowest qint64.
        if (number > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(number);
    }
    case QMetaType::QString: {
        bool ok = false;
        // Text with a fraction fails as a whole: "12.50" gives no number instead of 12.
        const qint64 number = value.toString().toLongLong(&ok);
        return ok ? std::optional<qint64>(number) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

QVariant SqlParameter(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().isNull() ? QVariant(QStringLiteral("")) : value;
    case QMetaType::QByteArray:
        return value.toByteArray().isNull() ? QVariant(QByteArray("", 0)) : value;
    case QMetaType::QUuid:
        return value.value<QUuid>().toString(QUuid::WithBraces).toUpper();
    case QMetaType::QDateTime: {
        const QDateTime time = value.toDateTime();
        // Converted to local time first, so a UTC time is bound as the local clock shows it.
        return time.isValid() ? QVariant(qlonglong(WallClockMs(time.toLocalTime()))) : QVariant();
    }
    case QMetaType::QDate: {
        const QDate date = value.toDate();
        // Midnight of the date, counted from Julian day 0: 2000-01-01 is day 2451545 and binds as
        // 211813488000000.
        return date.isValid() ? QVariant(qlonglong(date.toJulianDay() * kMsPerDay)) : QVariant();
    }
    default:
        return value;
    }
}

QVariant StoredFromSql(const FieldDef& def, const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (def.type) {
    case FieldType::Currency:
    case FieldType::DateTime: {
        // A double is refused even without a fraction. These two types return here and do not pass
        // through ToStored.
        const std::optional<qint64> number = ExactInteger(value);
        if (!number || (def.type == FieldType::DateTime && !IsWallClockMsInRange(*number)))
            FailColumn(def);
        return qlonglong(*number);
    }
    case FieldType::String:
        // A size of 0 sets no limit; with size 3, "abc" goes on to ToStored and "abcd" is refused,
        // not cut.
        if (def.size > 0 && value.typeId() == QMetaType::QString && value.toString().size() > def.size) {
            throw StoreError(StoreErrorKind::Other,
                             QStringLiteral("Column '%1' holds text longer than %2 characters").arg(def.name).arg(def.size));
        }
        break;
    default:
        break;
    }
    try {
        return ToStored(def, value);
    } catch (const DataError&) {
        // Callers get a StoreError for a bad column value, whichever step refused it.
        FailColumn(def);
    }
}

// No numbers give an empty text, which PostgreSQL does not accept as the list of an IN.
QString SqlIntegerList(const QList<int>& numbers)
{
    QStringList texts;
    texts.reserve(numbers.size());
    for (int number : numbers)
        texts << QString::number(number);
    return texts.join(QStringLiteral(", "));
}

} // namespace qor
