#pragma once

#include <QDateTime>
#include <QString>

namespace qor {

class DataSet;

// Values of the current record; a missing or null field gives the empty value.
int RowInteger(const DataSet& row, const QString& name);
bool RowBoolean(const DataSet& row, const QString& name);
QDateTime RowDateTime(const DataSet& row, const QString& name);

// The name of the user of a user data id from the frame data; "" without frame data.
QString UserNameOf(int userDataId);

} // namespace qor
