#pragma once

#include "DataRowTable.h"

#include <QDateTime>
#include <QVariant>

namespace qor {

class Database;

// Who writes a module's demo rows, and where: the demo user's newest user data at a demo unit in
// a demo journal type, found by their names.
struct DemoRowAuthor {
    QVariant journalTypeId;
    QVariant unitId;
    QVariant userDataId;

    // Null ids for names the database does not know.
    static DemoRowAuthor Find(Database& database, const QString& journalType, const QString& unit,
                              const QString& loginName);
    bool IsComplete() const { return !journalTypeId.isNull() && !unitId.isNull() && !userDataId.isNull(); }
};

// Version 1 of a new row of the table, written and signed by the author on the date; the module's
// own values follow the common ones.
DataRowValues SignedDemoVersion(Database& database, const DataRowTable& table, const DemoRowAuthor& author,
                                int patientId, const QDateTime& date, const QList<QVariant>& own);

// The first `count` living patients after skipping `offset`, by id.
QList<int> LivingDemoPatients(Database& database, int offset, int count);

// Whether the module's table holds any row.
bool HasRows(Database& database, const DataRowTable& table);

} // namespace qor
