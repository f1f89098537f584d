#pragma once

#include "DataSetTypes.h"

#include <QCborArray>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace qor {

class CallContext;
class DataSet;

// One kind of versioned child care record: its table, its key field and the columns the client
// writes; the read-only fields the server adds from other tables.
struct ChildCareRecordColumn {
    const char* column;
    FieldDef field;
    bool day = false; // a date stored as the start of its day
};

struct ChildCareRecordKind {
    QString table;
    QString keyField;
    QList<ChildCareRecordColumn> columns; // besides item_id, version and deleted
    QString joinedSelect;                 // select items over the aliases of joins, or empty
    QString joins;
    QList<FieldDef> joinedFields;
    // Refuses a row to be stored (FacadeError); the row's item id is empty for a new record.
    std::function<void(CallContext&, const DataSet& row, const QString& itemId)> check;

    QList<FieldDef> Fields() const;
    // The select of the record versions that pass the condition (over the alias t).
    QString Select(const QString& condition) const;
};

const ChildCareRecordKind& CentreRegistrationKind();
const ChildCareRecordKind& AdmissionKind();
const ChildCareRecordKind& CareKind();

// The condition of the newest version of each record (alias t).
QString NewestVersionCondition(const ChildCareRecordKind& kind);

QCborArray NewRecordRows(CallContext& context, const ChildCareRecordKind& kind);
// The newest version (deleted or not); no rows for an unknown key.
QCborArray RecordRows(CallContext& context, const ChildCareRecordKind& kind, const QString& itemId);
QCborArray RecordVersionRows(CallContext& context, const ChildCareRecordKind& kind, const QString& itemId, int version);
// Every version, oldest first.
QCborArray RecordVersionsRows(CallContext& context, const ChildCareRecordKind& kind, const QString& itemId);
// The patient's records that are not deleted, by start date.
QCborArray PatientRecordRows(CallContext& context, const ChildCareRecordKind& kind, int patientId);
// Stores the one row as the record's next version (a new record, with a new key, when its key is
// empty); the version made. FacadeError 850 unless there is one row, 851 for a missing patient,
// 152 for an end before the start, and what the kind's check raises.
int SaveRecord(CallContext& context, const ChildCareRecordKind& kind, DataSet& rows);
// Stores a deleted version of the record; 852 for an unknown key.
void DeleteRecord(CallContext& context, const ChildCareRecordKind& kind, const QString& itemId);
// Stores a next version of the centre registration with that responsible (null for 0); 852 for
// an unknown key.
void SetRegistrationResponsible(CallContext& context, const QString& itemId, int responsibleId);

// The value a day column is stored with.
QVariant StoredDay(const QDate& day);

} // namespace qor
