#pragma once

#include "DataRowTable.h"

#include <QDateTime>
#include <QVariant>

namespace qor {

class Database;

// Who writes a module's demo rows, and where: anna's newest user data in "Primary care" at
// "Vårdcentralen Norrby"; incomplete on a database without them.
struct DemoCasebook {
    QVariant journalTypeId;
    QVariant unitId;
    QVariant userDataId;

    bool IsComplete() const { return !journalTypeId.isNull() && !unitId.isNull() && !userDataId.isNull(); }
};
DemoCasebook PrimaryCareDemoCasebook(Database& database);

// Version 1 of a new signed row of the table, written by the casebook's author on the date; the
// module's own columns are left for the caller.
DataRowValues SignedFirstVersion(Database& database, const DataRowTable& table, const DemoCasebook& casebook,
                                 int patientId, const QDateTime& date);

// The demo patients' ids: up to count living patients after the first (whose casebooks stay
// empty), lowest id first.
QList<int> DemoPatientsAfterFirst(Database& database, int count);

} // namespace qor
