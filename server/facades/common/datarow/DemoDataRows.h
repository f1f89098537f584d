#pragma once

#include "DataRowTable.h"

#include <QDateTime>
#include <QList>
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

// The casebook of journal type journalType at unit, written by the newest user data of login
// (anna at Vårdcentralen Norrby in "Primary care" unless named); incomplete when one of them is
// missing.
DemoCasebook FindDemoCasebook(Database& database, const QString& journalType = QStringLiteral("Primary care"),
                              const QString& unit = QStringLiteral("Vårdcentralen Norrby"),
                              const QString& login = QStringLiteral("anna"));

// Version 1 of a new row of the table, written by the casebook's user on the date and signed by
// them then when signedRow: a new data row id, the common fields set, the module's own fields null.
DataRowValues DemoFirstVersion(Database& database, const DataRowTable& table, const DemoCasebook& casebook, int patientId,
                               const QDateTime& date, bool signedRow = true);

// The values with the module's own fields, after the common ones, set from own in order.
DataRowValues WithOwnFields(DataRowValues values, const QList<QVariant>& own);

// Up to count living patients, by id, from the offset-th on.
QList<int> LivingDemoPatients(Database& database, int offset, int count);

// The demo patient of that code number as stored; null when there is none.
QVariant DemoPatientByCode(Database& database, const QString& codeNumber);

// The demo patient of the Danish and of the Latvian edition in their unit's general casebook:
// Søren at Lægehuset Østerby written by mads, Līga at Rīgas ģimenes ārstu prakse written by anna.
enum class DemoEdition { Danish, Latvian };

struct DemoEditionCasebook {
    DemoCasebook casebook;
    QVariant patientId;

    bool IsComplete() const { return casebook.IsComplete() && !patientId.isNull(); }
};

DemoEditionCasebook FindEditionCasebook(Database& database, DemoEdition edition);

// A signed row of an edition's demo patient, written daysAgo days ago: the module's own fields.
struct DemoEditionRow {
    DemoEdition edition;
    int daysAgo;
    QList<QVariant> own;
};

// Adds each row to its edition's casebook, leaving out those whose casebook or patient is missing.
void AddEditionDemoRows(Database& database, const DataRowTable& table, const QList<DemoEditionRow>& rows);

// Whether the module's table holds any row yet.
bool HasRows(Database& database, const DataRowTable& table);

// A discontinuation row of the table (its fields: the discontinued row's id, the comment) for the
// row, signed by the casebook's user on the date; its id.
int AddDemoDiscontinuation(Database& database, const DataRowTable& table, const DemoCasebook& casebook, int patientId,
                           const QVariant& discontinuedRowId, const QDateTime& date, const QString& comment);

} // namespace qor
