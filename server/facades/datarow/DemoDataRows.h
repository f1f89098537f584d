#pragma once

#include "DataRowTable.h"

#include <QDateTime>
#include <QVariant>

namespace qor {

class Database;

// Who writes a module's demo rows, and in which casebook type.
struct DemoRowAuthor {
    QVariant journalTypeId;
    QVariant unitId;
    QVariant userDataId;

    bool IsComplete() const { return !journalTypeId.isNull() && !unitId.isNull() && !userDataId.isNull(); }
};

// anna at Vårdcentralen Norrby in "Primary care"; incomplete before the demo users exist.
DemoRowAuthor FindDemoRowAuthor(Database& database);

// The first version of a new data row of the table for the patient, made by the author at the
// moment and signed by them then when signedRow; the module's own fields null.
DataRowValues DemoFirstVersion(Database& database, const DataRowTable& table, const DemoRowAuthor& author,
                               int patientId, const QDateTime& at, bool signedRow = true);

} // namespace qor
