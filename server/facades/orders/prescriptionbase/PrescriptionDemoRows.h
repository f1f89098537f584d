#pragma once

#include "DataSetTypes.h"
#include "DemoWriter.h"
#include "PrescriptionRows.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace qor {

class DataRowTable;
class Database;

// A row's values in a layout, set by field name (a demo row's version, a line of a version).
class NamedRowValues {
public:
    // Every value null.
    explicit NamedRowValues(QList<FieldDef> layout);
    NamedRowValues(QList<FieldDef> layout, QList<QVariant> values);

    // qor::Exception for a field the layout lacks.
    NamedRowValues& Set(const QString& field, const QVariant& value);
    const QList<QVariant>& Values() const { return m_values; }

private:
    QList<FieldDef> m_layout;
    QList<QVariant> m_values;
};

// What an edition's demo writer keeps: the rows it ensures, those it writes itself and the demo
// casebook of its rows.
class PrescriptionDemoWriter {
public:
    explicit PrescriptionDemoWriter(Database& database) : m_database(database), m_rows(database) {}

    // The rows ensured and written.
    int Added() const { return m_rows.Added() + m_added; }
    // The first demo patient's casebook (PrescriptionRows::FindDemoCasebook); false before the
    // foundation's demo data is there.
    bool FindFirstPatientsCasebook();

protected:
    // The moment `days` days before now, as stored (wall-clock ms).
    static qint64 DaysAgo(int days);
    // A version of a demo row of the casebook, made and signed by its owner at `at`.
    NamedRowValues SignedVersion(const DataRowTable& table, int dataRowId, int version, qint64 at) const;

    Database& m_database;
    DemoWriter m_rows;
    int m_added = 0;
    PrescriptionRows::DemoCasebook m_casebook;
};

// A demo pharmacy of the address register; a null phone stores none.
struct DemoPharmacy {
    const char* name;
    const char* address1;
    const char* zipCode;
    const char* city;
    const char* country;
    const char* phone;
    const char* eid;
};
// The pharmacy (found by its EID, added when missing) taking the message type; answers its id.
int EnsureDemoPharmacy(DemoWriter& rows, const DemoPharmacy& pharmacy, const QString& messageType);

// The second version of a demo medication row, replaced by a dose change on `changed` (wall-clock
// ms) by `changedBy`: `secondVersion` with the dose-change marks, made the row's newest.
void InsertDemoDoseChange(Database& database, const DataRowTable& table, NamedRowValues secondVersion, qint64 changed,
                          const QVariant& changedBy, int newDataRowId);

} // namespace qor
