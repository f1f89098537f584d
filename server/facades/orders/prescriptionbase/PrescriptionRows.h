#pragma once

#include "DataRowTable.h"
#include "DataSetTypes.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace qor {

class CallContext;
class DataRowEngine;
class DataSet;
class DemoWriter;

// A refusal of the server: its code and text.
struct Refusal {
    int code;
    QString text;
};

// What the prescription module's data row tables share.
namespace PrescriptionRows {

// The one row of a save's delta, read in the layout; FacadeError `code` for none or several.
struct DeltaRowValues {
    RowStatus status = RowStatus::Unchanged;
    DataRowValues values;
    DataRowValues originals; // empty for a new row
};
DeltaRowValues TheOnlyRow(const DataSet& delta, const QList<FieldDef>& layout, int code);

// Every row of the recordset in the layout's order of fields (as the client sent them).
QList<QList<QVariant>> AllRows(DataSet& rows, const QList<FieldDef>& layout);

// The position of a field in a layout; qor::Exception for a name the code got wrong.
int FieldIndex(const QList<FieldDef>& layout, const QString& name);

// Writes a module column of one stored version in place: marks the server keeps that are no
// content the client saves. The column is the code's.
void SetVersionColumn(Database& database, const DataRowTable& table, int dataRowId, int version, const QString& field,
                      const QVariant& stored);

// After a save: signs the version when the client sent the row with SignedBy set.
void SignWhenAsked(CallContext& context, const DataRowEngine& engine, const DeltaRowValues& row, int dataRowId, int version);

// A field of a save's answer.
int IntOfSaved(const DataSet& saved, const QString& field);

// Saves the newest version again with the comment, as the next version, under the concurrency
// check of `version`; answers the new version.
int SaveNextVersion(CallContext& context, const DataRowEngine& engine, int dataRowId, int version, const QString& commentField,
                    const QString& comment);

// A moment as stored; FacadeProtocolError for an invalid one.
qint64 StoredMoment(const QDateTime& moment);

// The casebook and owner of demo rows.
struct DemoCasebook {
    QVariant patient;
    QVariant journalType;
    QVariant unit;
    QVariant owner;
};
// The first demo patient's "Primary care" casebook at Norrby, owned by anna; none before the
// foundation's demo data is there.
std::optional<DemoCasebook> FindDemoCasebook(DemoWriter& rows);
// A version of a demo row made and signed by its owner at `at` (wall-clock ms): the common data
// row fields set, the module's own null.
DataRowValues SignedDemoVersion(const DataRowTable& table, const DemoCasebook& casebook, int dataRowId, int version, qint64 at);

// The data row's module table ("" for no such row).
QString ModuleTableOf(Database& database, int dataRowId);

// The versions of the row sent as messages of the co-class, oldest first; the caller has read
// the row.
std::unique_ptr<DataSet> SentVersions(Database& database, const QString& coClass, int dataRowId);

} // namespace PrescriptionRows

} // namespace qor
