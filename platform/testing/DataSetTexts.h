#pragma once

#include <QString>
#include <QStringList>

namespace qor {
class DataSet;
}

namespace qor::test {

// The texts of one field in every row of the dataset, in its order.
QStringList ColumnTexts(DataSet& rows, const QString& field);
// "field|field|..." of every row in its order, a null shown as "<null>".
QStringList RowTexts(DataSet& rows, const QStringList& fields);

} // namespace qor::test
