#pragma once

#include "DataSet.h"

#include <QCborArray>
#include <QList>
#include <QString>
#include <QVariantList>
#include <ostream>
#include "QtPrinters.h"

namespace qor::test {

// People: ID Integer (required), Name String(20), City String(20), Born DateTime, Balance Currency.
void DefinePeople(DataSet& people);
// Appends one record per row, values by field index, and posts it.
void AppendRows(DataSet& dataSet, const QList<QVariantList>& rows);
// Five people, accepted (Unchanged):
//   1 anna  Oslo    1980-05-01  10.5
//   2 Bert  Bergen  null         3
//   3 Anna  oslo    1975-01-01  -2
//   4 null  Bergen  1990-12-31  10.5
//   5 carl  null    1980-05-01  null
void FillFivePeople(DataSet& people);
// The IDs of the view from first to last; leaves the cursor after the last record.
QList<int> IdsInView(DataSet& dataSet);
// The rows of the dataset's delta (ToCbor ModifiedOnly), as CBOR arrays [status, values..., originals...].
QCborArray DeltaRows(DataSet& dataSet);
// The current record's ID.
int CurrentId(const DataSet& dataSet);

} // namespace qor::test
