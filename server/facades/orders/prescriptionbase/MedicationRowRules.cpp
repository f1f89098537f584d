/*
 * Saves medication rows and looks after the marks the server alone sets: discontinued,
 * dose-changed and, under chained rules, the origin and the successor of a row. A change goes
 * through the engine as a new version, and the marks are then written into the columns of that
 * version. Marks sent by a client are therefore overwritten before the version is signed. The
 * reading side uses the same marks to separate running medications from ended ones and to collect
 * the earlier doses of a chain.
 */
#include "MedicationRowRules.h"

#include "CallContext.h"
#include "DataRowAccess.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "FacadeError.h"
#include "LayoutRows.h"
#include "PrescSVFacade.h"
#include "PrescriptionRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "StoreError.h"

namespace qor {

namespace {

using namespace PrescSVFacade::Fields;
using PrescriptionRows::DeltaRowValues;

// Looks the value up by field name in the table's field order. The answer refers into row, so row
// must outlive it.
const QVariant& ValueOf(const MedicationRows& rows, const DataRowValues& row, const QString& field)
{
    return row[PrescriptionRows::FieldIndex(rows.table.FieldDefs(), field)];
}

// The marks only the server's own operations set.
const QStringList& ServerMarks(const MedicationRows& rows)
{
    static const QStringList unchained = {kCanceledDate, kCanceledBy, kDoseChangedDate, kDoseChangedBy};
    static const QStringList chained = unchained + QStringList{kOriginDataRowID, kDoseChangedDataRowID};
    return rows.rules.chained ? chained : unchained;
}

// Writes into a version that exists already and makes no new one, so it has to follow the save
// that created the version.
void SetMark(const MedicationRows& rows, Database& database, int dataRowId, int version, const QString& field,
             const QVariant& stored)
{
    PrescriptionRows::SetVersionColumn(database, rows.table, dataRowId, version, field, stored);
}

[[noreturn]] void Refuse(const Refusal& refusal)
{
    throw FacadeError(refusal.code, refusal.text);
}

// The newest version of a medication row the caller may read: 250 for no row, notAMedication
// for a row of another module.
DataRowValues ReadableMedication(const MedicationRows& rows, CallContext& context, int dataRowId)
{
    const std::optional<DataRowValues> newest = rows.table.Newest(context.Db(), dataRowId);
    if (!newest) {
        // An id with no module table belongs to no row at all; one with a table belongs to some
        // other kind of row.
        if (PrescriptionRows::ModuleTableOf(context.Db(), dataRowId).isEmpty())
            throw DataRowNotFound();
        Refuse(rows.rules.notAMedication);
    }
    // A deleted medication is answered like one that never existed.
    if (FlagOf(*newest, DataRowColumn::Deleted))
        throw DataRowNotFound();
    RequireReadable(context, *newest);
    return *newest;
}

// One of the two dates is enough: a row ends by being discontinued or by being replaced at a new
// dose.
bool HasEnded(const MedicationRows& rows, const DataRowValues& row)
{
    return !ValueOf(rows, row, kCanceledDate).isNull() || !ValueOf(rows, row, kDoseChangedDate).isNull();
}

// A readable medication row that is neither discontinued nor dose-changed.
DataRowValues ChangeableMedication(const MedicationRows& rows, CallContext& context, int dataRowId)
{
    const DataRowValues row = ReadableMedication(rows, context, dataRowId);
    if (HasEnded(rows, row))
        Refuse(rows.rules.ended);
    return row;
}

} // namespace

namespace Medications {

// Lists medications that have not ended and whose end date, if there is one, has not passed. The
// start date plays no part.
FacadeDataSet Current(const MedicationRows& rows, CallContext& context, int patientId, int journalTypeId, const QDate& today)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    const qint64 startOfToday = WallClockMs(today.startOfDay());
    QList<LayoutValues> current;
    for (const DataRowValues& row :
         rows.table.NewestOfPatient(context.Db(), patientId, journalTypeId, context.CurrentSession().unitId, std::nullopt)) {
        const QVariant& end = ValueOf(rows, row, kEndDate);
        // The comparison is with the start of today, so an end date of 10 January at midnight is
        // still listed on the 10th and gone on the 11th.
        if (!HasEnded(rows, row) && (end.isNull() || end.toLongLong() >= startOfToday))
            current << row;
    }
    return LayoutRowsToDataSet(rows.table.FieldDefs(), current);
}

int Save(const MedicationRows& rows, CallContext& context, const DataSet& medication)
{
    const DeltaRowValues row = PrescriptionRows::TheOnlyRow(medication, rows.table.FieldDefs(), rows.rules.rowsCode);
    const FacadeDataSet saved = rows.engine.SaveRecordset(context, medication);
    const int dataRowId = PrescriptionRows::IntOfSaved(*saved, kDataRowID);
    const int version = PrescriptionRows::IntOfSaved(*saved, kVersion);
    // A deleted version gets no marks carried over and is not signed.
    if (row.status == RowStatus::Deleted)
        return dataRowId;
    Database& database = context.Db();
    // The version just before the saved one holds the marks to keep: when an edit makes version 4,
    // they are read from version 3.
    const std::optional<DataRowValues> madeFrom = row.status == RowStatus::Modified
                                                      ? rows.table.Version(database, dataRowId, version - 1)
                                                      : std::nullopt;
    // Every mark is written, also when it is null, so that whatever the client sent in these
    // fields is replaced. A new row 12 under chained rules gets 12 as its own origin, which starts
    // a chain.
    for (const QString& mark : ServerMarks(rows)) {
        QVariant kept = madeFrom ? ValueOf(rows, *madeFrom, mark) : QVariant();
        if (!madeFrom && mark == kOriginDataRowID)
            kept = dataRowId;
        SetMark(rows, database, dataRowId, version, mark, kept);
    }
    PrescriptionRows::SignWhenAsked(context, rows.engine, row, dataRowId, version);
    return dataRowId;
}

void Discontinue(const MedicationRows& rows, CallContext& context, int dataRowId, int version, const QDateTime& canceledDate,
                 const QString& comment)
{
    // Called for its refusals alone; the row it answers is not needed.
    ChangeableMedication(rows, context, dataRowId);
    const qint64 when = PrescriptionRows::StoredMoment(canceledDate);
    const int canceledBy = context.CurrentSession().userDataId;
    // The marks go on the version made here, so the version before it still shows the medication
    // as running.
    const int next = PrescriptionRows::SaveNextVersion(context, rows.engine, dataRowId, version, kComment, comment);
    SetMark(rows, context.Db(), dataRowId, next, kCanceledDate, when);
    SetMark(rows, context.Db(), dataRowId, next, kCanceledBy, canceledBy);
}

// Two rows change: the new dose is saved as a row of its own, and the old row gets a further
// version that marks it as replaced. All refusals made here come before the first save.
int SaveDoseChange(const MedicationRows& rows, CallContext& context, const DataSet& medication, int oldDataRowId)
{
    const DataRowValues old = ChangeableMedication(rows, context, oldDataRowId);
    const DeltaRowValues row = PrescriptionRows::TheOnlyRow(medication, rows.table.FieldDefs(), rows.rules.rowsCode);
    if (row.status != RowStatus::New)
        throw FacadeError(rows.rules.rowsCode, rows.rules.doseChangeNotNew);
    // Patient and journal type together make the casebook, and both must equal those of the old
    // row.
    for (DataRowColumn column : {DataRowColumn::PatientID, DataRowColumn::JournalTypeID}) {
        if (row.values[Col(column)] != old[Col(column)])
            Refuse(rows.rules.otherCasebook);
    }
    const FacadeDataSet saved = rows.engine.SaveRecordset(context, medication);
    const int newId = PrescriptionRows::IntOfSaved(*saved, kDataRowID);
    const int newVersion = PrescriptionRows::IntOfSaved(*saved, kVersion);
    Database& database = context.Db();
    for (const QString& mark : ServerMarks(rows))
        SetMark(rows, database, newId, newVersion, mark, QVariant());
    if (rows.rules.chained) {
        const QVariant& origin = ValueOf(rows, old, kOriginDataRowID);
        // The origin is passed on, not the direct predecessor. In a chain 12, 15, 20 both 15 and
        // 20 have origin 12. An old row without an origin becomes the origin itself.
        SetMark(rows, database, newId, newVersion, kOriginDataRowID, origin.isNull() ? QVariant(oldDataRowId) : origin);
    }

    const int oldVersion = IntOf(old, DataRowColumn::Version);
    // The old comment is written back unchanged; the version is made just to carry the marks
    // below.
    const int replaced = PrescriptionRows::SaveNextVersion(context, rows.engine, oldDataRowId, oldVersion, kComment,
                                                           ValueOf(rows, old, kComment).toString());
    // The old dose ends at the DataDate of the new row, not at the time of the call.
    SetMark(rows, database, oldDataRowId, replaced, kDoseChangedDate,
            saved->FieldByName(QStringLiteral("DataDate")).AsDateTime());
    SetMark(rows, database, oldDataRowId, replaced, kDoseChangedBy, context.CurrentSession().userDataId);
    if (rows.rules.chained)
        SetMark(rows, database, oldDataRowId, replaced, kDoseChangedDataRowID, newId);
    // Just the new row can be signed here, after its marks are in place.
    PrescriptionRows::SignWhenAsked(context, rows.engine, row, newId, newVersion);
    return newId;
}

// Answers the replaced doses of the chain that dataRowId belongs to. For the chain 12, 15, 20 each
// of the three ids gives 12 and 15, since 20 has no successor yet.
FacadeDataSet DoseHistory(const MedicationRows& rows, const QList<FieldDef>& fields, CallContext& context, int patientId,
                          int journalTypeId, int dataRowId)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    const std::optional<DataRowValues> shown = rows.table.Newest(context.Db(), dataRowId);
    QList<LayoutValues> history;
    if (!shown)
        return LayoutRowsToDataSet(fields, history);
    const QVariant origin = ValueOf(rows, *shown, kOriginDataRowID);
    for (const DataRowValues& row :
         rows.table.NewestOfPatient(context.Db(), patientId, journalTypeId, context.CurrentSession().unitId, std::nullopt)) {
        if (ValueOf(rows, row, kOriginDataRowID) != origin || ValueOf(rows, row, kDoseChangedDataRowID).isNull())
            continue;
        LayoutValues values;
        // Picks the values by name, so fields may be a subset of the table's fields in another
        // order.
        for (const FieldDef& field : fields)
            values << row[PrescriptionRows::FieldIndex(rows.table.FieldDefs(), field.name)];
        history << values;
    }
    return LayoutRowsToDataSet(fields, history);
}

} // namespace Medications

} // namespace qor
