#pragma once

#include "DataRowTable.h"

#include <QDateTime>
#include <QVariant>

namespace qor {

class Database;

// Who writes a demo area's rows, and where.
struct DemoCasebook {
    QVariant journalTypeId;
    QVariant unitId;
    QVariant userDataId;

    bool IsComplete() const { return !journalTypeId.isNull() && !unitId.isNull() && !userDataId.isNull(); }
};

// The casebook of journal type journalType at unit, written by the newest user data of login;
// incomplete when one of them is missing.
DemoCasebook FindDemoCasebook(Database& database, const QString& journalType, const QString& unit, const QString& login);

// Version 1 of a new signed row of the table, written by the casebook's user on the date: a new
// data row id, the common fields set, the module's own fields null.
DataRowValues SignedDemoVersion(Database& database, const DataRowTable& table, const DemoCasebook& casebook,
                                int patientId, const QDateTime& date);

// A discontinuation row of the table (its fields: the discontinued row's id, the comment) for the
// row, signed by the casebook's user on the date; its id.
int AddDemoDiscontinuation(Database& database, const DataRowTable& table, const DemoCasebook& casebook, int patientId,
                           const QVariant& discontinuedRowId, const QDateTime& date, const QString& comment);

} // namespace qor
