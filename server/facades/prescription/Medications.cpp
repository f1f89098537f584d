/*
 * Reads and writes medication rows through a data row table for lookups and a data row engine for
 * versioned saves, both handed in as one MedicationRows. A write first reads and checks the rows
 * involved, then lets the engine store a new version, and last sets the server's marks directly on
 * that stored version. A medication ends by a mark rather than by deletion: either a
 * discontinuation date or a dose change that points to the replacing row. Rows that replace each
 * other share one origin id, and the dose history is found by that id.
 */
#include "Medications.h"

#include "CallContext.h"
#include "DataRowAccess.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "FacadeError.h"
#include "LayoutRows.h"
#include "PrescriptionRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "StoreError.h"

namespace qor {

namespace {

using namespace PrescSVFacade;
using namespace PrescSVFacade::Fields;
using PrescriptionRows::DeltaRowValues;

// Finds the field's position in the table's layout and answers a reference into the row, so the
// result may be used only as long as the row lives.
const QVariant& ValueOf(const MedicationRows& rows, const DataRowValues& row, const QString& field)
{
    return row[PrescriptionRows::FieldIndex(rows.table.FieldDefs(), field)];
}

// The marks only the server's own operations set.
const QStringList& ServerMarks()
{
    // Save and SaveDoseChange both walk this list to overwrite whatever a client sent in these
    // fields. A mark left out of it would keep the client's value.
    static const QStringList marks = {kOriginDataRowID, kDoseChangedDate,  kDoseChangedBy,
                                      kDoseChangedDataRowID, kCanceledDate, kCanceledBy};
    return marks;
}

// Writes one column of an already stored version in place and creates no new version, so the id
// and version must come from the save just made.
void SetMark(const MedicationRows& rows, Database& database, int dataRowId, int version, const QString& field,
             const QVariant& stored)
{
    PrescriptionRows::SetVersionColumn(database, rows.table, dataRowId, version, field, stored);
}

// The newest version of a medication row the caller may read: 250 for no row, 382 for a row of
// another module.
DataRowValues ReadableMedication(const MedicationRows& rows, CallContext& context, int dataRowId)
{
    const std::optional<DataRowValues> newest = rows.table.Newest(context.Db(), dataRowId);
    if (!newest) {
        // The row is missing from this table, so the module lookup decides the error: no module at
        // all means the id is unknown, while a module name means the row exists but is of another
        // kind.
        if (PrescriptionRows::ModuleTableOf(context.Db(), dataRowId).isEmpty())
            throw DataRowNotFound();
        throw FacadeError(kNotAMedicationCode, QStringLiteral("The data row is no medication"));
    }
    // A deleted row is answered like an unknown one, before the read rights are looked at.
    if (FlagOf(*newest, DataRowColumn::Deleted))
        throw DataRowNotFound();
    RequireReadable(context, *newest);
    return *newest;
}

// Only the two dates decide. The user and row id marks that go with them are not consulted, so an
// ending must always set its date.
bool HasEnded(const MedicationRows& rows, const DataRowValues& row)
{
    return !ValueOf(rows, row, kCanceledDate).isNull() || !ValueOf(rows, row, kDoseChangedDate).isNull();
}

void RequireNotEnded(const MedicationRows& rows, const DataRowValues& row)
{
    if (HasEnded(rows, row))
        throw FacadeError(kMedicationEndedCode, QStringLiteral("The medication was discontinued or its dosage changed"));
}

int IntOfSaved(const DataSet& saved, const QString& field)
{
    return saved.FieldByName(field).AsInteger();
}

// Saves the newest version again unchanged, as the next version, under the concurrency check of
// `version`; answers the new version.
int SaveNextVersion(const MedicationRows& rows, CallContext& context, int dataRowId, int version,
                    const QString& comment)
{
    // Loads the row afresh, so that all fields but the comment are saved as they are stored now.
    // If the caller holds version 3 and the loaded row is version 4, the save stops here before
    // anything is edited.
    const FacadeDataSet row = rows.engine.GetDataRow(context, dataRowId);
    row->First();
    if (IntOfSaved(*row, kVersion) != version)
        throw ConcurrencyError(QStringLiteral("data row %1 has a newer version").arg(dataRowId));
    row->Edit();
    row->FieldByName(kComment).SetAsString(comment);
    row->Post();
    // Set regardless of whether the comment differs from the old one, as the caller needs a new
    // version to put its marks on.
    row->MarkModified();
    return IntOfSaved(*rows.engine.SaveRecordset(context, *row), kVersion);
}

// A user can have several user_data rows; the highest id is taken. MAX over no rows gives one null
// value, so the null check is what catches an unknown user.
int CurrentUserDataId(Database& database, int userId)
{
    const QVariant dataId =
        SqlQuery(database, QStringLiteral("SELECT MAX(user_data_id) FROM user_data WHERE user_id = :user"))
            .Bind(QStringLiteral("user"), userId)
            .ExecScalar();
    if (dataId.isNull())
        throw FacadeError(kUnknownUserCode, QStringLiteral("User not found"));
    return dataId.toInt();
}

// Turns a client's date into the number form that is stored, and refuses an invalid date instead
// of storing a meaningless number.
qint64 StoredMoment(const QDateTime& moment)
{
    if (!moment.isValid())
        throw FacadeProtocolError(QStringLiteral("The date is not valid"));
    return WallClockMs(moment);
}

} // namespace

// Built on the first call and then shared for the rest of the program. Callers may keep its
// address, and some compare it to tell which table a row belongs to, so it must remain a single
// object.
const DataRowTable& MedicationTable()
{
    static const DataRowTable table(MedicationModule());
    return table;
}

const DataRowEngine& MedicationEngine()
{
    static const DataRowEngine engine(MedicationModule());
    return engine;
}

// Holds references to the two shared objects, so the returned struct is cheap to make for each
// call and can be a temporary.
MedicationRows SwedishMedicationRows()
{
    return {MedicationTable(), MedicationEngine()};
}

namespace Medications {

FacadeDataSet Current(const MedicationRows& rows, CallContext& context, int patientId, int journalTypeId,
                      const QDate& today)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // End dates are compared with the first moment of the day, not with the present time. With
    // today as 10 May, a row ending 10 May at 00:00 is still current, and one ending 9 May at
    // 23:59 is not.
    const qint64 startOfToday = WallClockMs(today.startOfDay());
    QList<LayoutValues> current;
    for (const DataRowValues& row : rows.table.NewestOfPatient(context.Db(), patientId, journalTypeId,
                                                              context.CurrentSession().unitId, std::nullopt)) {
        const QVariant& end = ValueOf(rows, row, kEndDate);
        if (!HasEnded(rows, row) && (end.isNull() || end.toLongLong() >= startOfToday))
            current << row;
    }
    return LayoutRowsToDataSet(rows.table.FieldDefs(), current);
}

int Save(const MedicationRows& rows, CallContext& context, const DataSet& medication)
{
    // Taken before the save because it refuses anything but one row, and because the row's status
    // and signing wish are needed afterwards.
    const DeltaRowValues row = PrescriptionRows::TheOnlyRow(medication, rows.table.FieldDefs(), kPrescriptionRowsCode);
    const FacadeDataSet saved = rows.engine.SaveRecordset(context, medication);
    const int dataRowId = IntOfSaved(*saved, kDataRowID);
    const int version = IntOfSaved(*saved, kVersion);
    // A deletion gets neither marks nor a signature.
    if (row.status == RowStatus::Deleted)
        return dataRowId;
    Database& database = context.Db();
    // The save has raised the version by one, so the marks to keep are on the version before: a
    // change stored as version 4 copies them from version 3.
    const std::optional<DataRowValues> madeFrom =
        row.status == RowStatus::Modified ? rows.table.Version(database, dataRowId, version - 1) : std::nullopt;
    for (const QString& mark : ServerMarks()) {
        // Without an earlier version each mark is cleared except the origin. A new row stored with
        // id 57 gets 57 as its origin and null in the other marks.
        QVariant kept = madeFrom ? ValueOf(rows, *madeFrom, mark) : QVariant();
        if (!madeFrom && mark == kOriginDataRowID)
            kept = dataRowId;
        SetMark(rows, database, dataRowId, version, mark, kept);
    }
    // Comes after the marks, so that the version already carries them when it is signed.
    PrescriptionRows::SignWhenAsked(context, rows.engine, row, dataRowId, version);
    return dataRowId;
}

void Discontinue(const MedicationRows& rows, CallContext& context, int dataRowId, int version, int canceledByUserId,
                 const QDateTime& canceledDate, const QString& comment)
{
    RequireNotEnded(rows, ReadableMedication(rows, context, dataRowId));
    // The date and the user are resolved before the save, so that a bad value fails before a new
    // version exists.
    const qint64 when = StoredMoment(canceledDate);
    const int canceledBy = CurrentUserDataId(context.Db(), canceledByUserId);
    const int next = SaveNextVersion(rows, context, dataRowId, version, comment);
    SetMark(rows, context.Db(), dataRowId, next, kCanceledDate, when);
    SetMark(rows, context.Db(), dataRowId, next, kCanceledBy, canceledBy);
}

int SaveDoseChange(const MedicationRows& rows, CallContext& context, const DataSet& medication, int oldDataRowId)
{
    const DataRowValues old = ReadableMedication(rows, context, oldDataRowId);
    RequireNotEnded(rows, old);
    const DeltaRowValues row = PrescriptionRows::TheOnlyRow(medication, rows.table.FieldDefs(), kPrescriptionRowsCode);
    // A modified or deleted row would not give the replacement an id of its own, and the old row
    // could then end up pointing to itself.
    if (row.status != RowStatus::New)
        throw FacadeError(kPrescriptionRowsCode, QStringLiteral("One row is saved at a time"));
    // The replacement must stay in the same casebook, since the dose history is read for one
    // patient and journal type. Checked before anything is saved.
    for (DataRowColumn column : {DataRowColumn::PatientID, DataRowColumn::JournalTypeID}) {
        if (row.values[Col(column)] != old[Col(column)])
            throw FacadeError(kMedicationOfOtherPatientCode,
                              QStringLiteral("The medication belongs to another casebook"));
    }
    // The new row is saved first because the old row's marks are filled from its id, date and
    // owner.
    const FacadeDataSet saved = rows.engine.SaveRecordset(context, medication);
    const int newId = IntOfSaved(*saved, kDataRowID);
    const int newVersion = IntOfSaved(*saved, kVersion);
    Database& database = context.Db();
    // Clears marks the client may have copied from the old row; otherwise the replacement could
    // look ended from the start.
    for (const QString& mark : ServerMarks())
        SetMark(rows, database, newId, newVersion, mark, QVariant());
    // The origin is passed on, not the direct predecessor. If 10 is replaced by 20 and 20 by 30,
    // both 20 and 30 have origin 10.
    const QVariant& origin = ValueOf(rows, old, kOriginDataRowID);
    SetMark(rows, database, newId, newVersion, kOriginDataRowID, origin.isNull() ? QVariant(oldDataRowId) : origin);

    // The version read at the start is the one checked, so a change to the old row since then
    // raises the concurrency error. The old comment is passed along because SaveNextVersion
    // overwrites that field.
    const int oldVersion = IntOf(old, DataRowColumn::Version);
    const int replaced =
        SaveNextVersion(rows, context, oldDataRowId, oldVersion, ValueOf(rows, old, kComment).toString());
    SetMark(rows, database, oldDataRowId, replaced, kDoseChangedDate,
            saved->FieldByName(QStringLiteral("DataDate")).AsDateTime());
    SetMark(rows, database, oldDataRowId, replaced, kDoseChangedBy,
            saved->FieldByName(QStringLiteral("OwnedBy")).Value());
    SetMark(rows, database, oldDataRowId, replaced, kDoseChangedDataRowID, newId);
    PrescriptionRows::SignWhenAsked(context, rows.engine, row, newId, newVersion);
    return newId;
}

FacadeDataSet DoseHistory(const MedicationRows& rows, const QList<FieldDef>& fields, CallContext& context,
                          int patientId, int journalTypeId, int dataRowId)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    const std::optional<DataRowValues> shown = rows.table.Newest(context.Db(), dataRowId);
    QList<LayoutValues> history;
    // An unknown id gives an empty set with the requested fields, not an error.
    if (!shown)
        return LayoutRowsToDataSet(fields, history);
    const QVariant origin = ValueOf(rows, *shown, kOriginDataRowID);
    for (const DataRowValues& row : rows.table.NewestOfPatient(context.Db(), patientId, journalTypeId,
                                                              context.CurrentSession().unitId, std::nullopt)) {
        // Keeps rows of the same origin that have a successor. In the chain 10, 20, 30 the answer
        // holds 10 and 20, whichever of the three ids was asked for; 30 is still in force and is
        // left out.
        if (ValueOf(rows, row, kOriginDataRowID) != origin || ValueOf(rows, row, kDoseChangedDataRowID).isNull())
            continue;
        LayoutValues values;
        // Values are added in the order of the requested fields, which must match the order in
        // which the data set is built below.
        for (const FieldDef& field : fields)
            values << row[PrescriptionRows::FieldIndex(rows.table.FieldDefs(), field.name)];
        history << values;
    }
    return LayoutRowsToDataSet(fields, history);
}

} // namespace Medications

} // namespace qor
