#pragma once

#include "DataSetTypes.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace qor {

class DataRowTable;
class Database;
class DemoWriter;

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
