#pragma once

#include "DataSetTypes.h"

#include <QList>
#include <QVariant>

// Internal to the dataset layer: sort text and the order of stored cells.

namespace qor {

// Reads "Field[ ASC|DESC][, Field2[ ASC|DESC]...]" (keywords in any case); empty text gives
// no keys. Anything else throws DataError. Field names are not checked here.
QList<SortKey> ParseSortText(const QString& text);
QString SortText(const QList<SortKey>& keys);

// <0, 0 or >0 for two stored cells of one type. Null comes first; text compares
// case-insensitively, then case-sensitively so that the order is total.
int CompareStored(FieldType type, const QVariant& a, const QVariant& b);

} // namespace qor
