#pragma once

#include "DataSetTypes.h"

#include <QList>
#include <QString>
#include <QVariant>

// How dataset values live in columns, the same on both databases:
//   String, Memo                       text
//   Boolean                            BOOLEAN (SQLite stores 0 and 1)
//   Byte, SmallInt, Integer, LargeInt  integers
//   Float                              DOUBLE PRECISION
//   Currency                           BIGINT, ten-thousandths
//   DateTime                           BIGINT, local wall-clock milliseconds (WallClockMs), no zone
//   Blob                               BLOB / BYTEA ({blob} in SqlDialect.h)
//   Guid                               text "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case

namespace qor {

// The value to bind for a parameter. Stored dataset values and plain values go as they are,
// except: a QUuid goes as its text, a QDateTime or QDate as wall-clock milliseconds (invalid
// ones as null), and empty text or bytes stay empty instead of turning null. A Currency binds
// as its ten-thousandths (Field::AsCurrencyRaw), not as a double.
QVariant SqlParameter(const QVariant& value);

// The stored form (DataSetValue.h) of a column value for the field: the field's type must take
// the value without loss. StoreError naming the field otherwise; it never shows the value.
QVariant StoredFromSql(const FieldDef& def, const QVariant& value);

// "1, 2, 3": the numbers as the list of an IN clause.
QString SqlIntegerList(const QList<int>& numbers);

} // namespace qor
