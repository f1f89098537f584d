#pragma once

#include "DataSetTypes.h"

#include <QDateTime>
#include <QVariant>
#include <optional>

// Cell values inside the dataset layer. A cell holds the stored form of its field's type:
//   String, Memo  QString           Float     double
//   Boolean       bool              Currency  qlonglong, ten-thousandths
//   Byte, SmallInt, Integer  int    DateTime  qlonglong, wall-clock milliseconds (WallClockMs)
//   LargeInt      qlonglong         Blob      QByteArray
//   Guid          QUuid
// and null is an invalid QVariant. Callers see the public form (ToPublic): the same, except
// Currency as double and DateTime as QDateTime.

namespace qor {

QString FieldTypeName(FieldType type);
std::optional<FieldType> FieldTypeFromCode(qint64 code);

// The smallest and largest value an integer type takes.
struct IntegerRange {
    qint64 min;
    qint64 max;
};
std::optional<IntegerRange> IntegerRangeOf(FieldType type);

// The stored form of any value for the field, or DataError naming the field when the value
// does not convert without loss.
QVariant ToStored(const FieldDef& def, const QVariant& value);
QVariant ToPublic(FieldType type, const QVariant& stored);
// The text form: what Field::AsString gives; "" for null.
QString StoredText(FieldType type, const QVariant& stored);

// The exact decimal text of ten-thousandths: "-12.5", "3".
QString CurrencyText(qint64 raw);

// Julian day * 86400000 + milliseconds since midnight of the local wall-clock time.
qint64 WallClockMs(const QDateTime& local);
// The local date time of a wall-clock count; invalid when the date is out of QDate's range.
QDateTime FromWallClockMs(qint64 ms);
// Whether a wall-clock count lies in the years 1 to 9999, the range a DateTime field takes.
bool IsWallClockMsInRange(qint64 ms);

// A cell read in place; the stored forms are exact types.
template <typename T>
const T& StoredCell(const QVariant& stored)
{
    Q_ASSERT(stored.metaType() == QMetaType::fromType<T>());
    return *static_cast<const T*>(stored.constData());
}

} // namespace qor
