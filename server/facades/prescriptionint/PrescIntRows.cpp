/*
 * Saves, lists and ends international prescriptions, each change being a new version of a data
 * row. The engine writes the version first; this code then sets the four mark columns on exactly
 * that version, using the number the save answered. A discontinuation date or a dose-change date
 * in the newest version ends the row, and Cancel and SaveDoseChange both refuse such a row through
 * ChangeableRow. Signing, where asked for, comes after the marks are in place.
 */
#include "PrescIntRows.h"

#include "CallContext.h"
#include "DataRowAccess.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetValue.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "PrescriptionRows.h"

namespace qor {

namespace {

using namespace PrescFacade;
using namespace PrescFacade::Fields;
using PrescriptionRows::DeltaRowValues;

const QList<FieldDef>& Layout()
{
    return PrescIntTable().FieldDefs();
}

// The answer refers into the row passed in, so that row has to outlive it.
const QVariant& ValueOf(const DataRowValues& row, const QString& field)
{
    return row[PrescriptionRows::FieldIndex(Layout(), field)];
}

// The marks only the server's own operations set.
const QStringList& ServerMarks()
{
    static const QStringList marks = {kCanceledDate, kCanceledBy, kDoseChangedDate, kDoseChangedBy};
    return marks;
}

void SetMark(Database& database, int dataRowId, int version, const QString& field, const QVariant& stored)
{
    PrescriptionRows::SetVersionColumn(database, PrescIntTable(), dataRowId, version, field, stored);
}

// Overwrites all four marks of a version just saved, so values a client sent in those fields do
// not stay. Without a version to copy from, each becomes null.
void KeepMarks(Database& database, int dataRowId, int version, const std::optional<DataRowValues>& madeFrom)
{
    for (const QString& mark : ServerMarks())
        SetMark(database, dataRowId, version, mark, madeFrom ? ValueOf(*madeFrom, mark) : QVariant());
}

// The newest version of a prescription row the caller may read, not deleted and not ended: 250
// for no row, 530 for a row of another module, 531 for an ended row.
DataRowValues ChangeableRow(CallContext& context, int dataRowId)
{
    const std::optional<DataRowValues> newest = PrescIntTable().Newest(context.Db(), dataRowId);
    if (!newest) {
        // Newest finds nothing both for an unknown id and for a row of another module. An empty
        // module table name means there is no such row at all.
        if (PrescriptionRows::ModuleTableOf(context.Db(), dataRowId).isEmpty())
            throw DataRowNotFound();
        throw FacadeError(kNotAPrescriptionCode, QStringLiteral("The data row is no prescription"));
    }
    // A deleted row is answered like a missing one.
    if (FlagOf(*newest, DataRowColumn::Deleted))
        throw DataRowNotFound();
    // Rights are tested before the marks, so a caller who may not read the row is refused before
    // learning whether it has ended.
    RequireReadable(context, *newest);
    if (!ValueOf(*newest, kCanceledDate).isNull() || !ValueOf(*newest, kDoseChangedDate).isNull())
        throw FacadeError(kPrescriptionEndedCode, QStringLiteral("The prescription was discontinued or its dosage changed"));
    return *newest;
}

DeltaRowValues TheOnlyRow(const DataSet& prescription)
{
    return PrescriptionRows::TheOnlyRow(prescription, Layout(), kPrescriptionRowsCode);
}

// Answers the number of the version it made; the callers put their marks on that one and not on
// the version they passed in.
int NextVersion(CallContext& context, int dataRowId, int version, const QString& comment)
{
    return PrescriptionRows::SaveNextVersion(context, PrescIntEngine(), dataRowId, version, kComment, comment);
}

} // namespace

// Built on the first call and shared by all later ones, so references to it stay valid.
const DataRowTable& PrescIntTable()
{
    static const DataRowTable table(PrescriptionModule());
    return table;
}

const DataRowEngine& PrescIntEngine()
{
    static const DataRowEngine engine(PrescriptionModule());
    return engine;
}

namespace PrescIntRows {

int Save(CallContext& context, const DataSet& prescription)
{
    // Checked before the engine saves, so a recordset with the wrong number of rows is refused
    // with nothing written.
    const DeltaRowValues row = TheOnlyRow(prescription);
    const FacadeDataSet saved = PrescIntEngine().SaveRecordset(context, prescription);
    const int dataRowId = PrescriptionRows::IntOfSaved(*saved, kDataRowID);
    const int version = PrescriptionRows::IntOfSaved(*saved, QStringLiteral("Version"));
    // A deletion neither sets marks nor signs.
    if (row.status == RowStatus::Deleted)
        return dataRowId;
    Database& database = context.Db();
    // A changed row takes its marks from the version just before the one saved: when the save
    // answers version 4, they are copied from version 3. A new row has no earlier version and gets
    // nulls.
    KeepMarks(database, dataRowId, version,
              row.status == RowStatus::Modified ? PrescIntTable().Version(database, dataRowId, version - 1) : std::nullopt);
    PrescriptionRows::SignWhenAsked(context, PrescIntEngine(), row, dataRowId, version);
    return dataRowId;
}

FacadeDataSet Latest(CallContext& context, int patientId, int journalTypeId, int maxRows)
{
    if (maxRows < 0)
        throw FacadeError(kNegativeRowCountCode, QStringLiteral("The row count is negative"));
    return PrescIntEngine().GetMiniDataRows(context, patientId, journalTypeId, maxRows);
}

void Cancel(CallContext& context, int dataRowId, int version, int /*careLiable*/, const QDateTime& canceledDate,
            const QString& comment)
{
    // Called for its checks; the row it answers is not needed.
    ChangeableRow(context, dataRowId);
    const qint64 when = PrescriptionRows::StoredMoment(canceledDate);
    const int canceledBy = context.CurrentSession().userDataId;
    const int next = NextVersion(context, dataRowId, version, comment);
    // Both marks go on the new version. If version 2 is discontinued and the next is 3, version 3
    // carries them and version 2 stays as it was.
    SetMark(context.Db(), dataRowId, next, kCanceledDate, when);
    SetMark(context.Db(), dataRowId, next, kCanceledBy, canceledBy);
}

int SaveDoseChange(CallContext& context, const DataSet& prescription, int oldDataRowId)
{
    // Kept for the whole method: its casebook, version number and comment are all used further
    // down.
    const DataRowValues old = ChangeableRow(context, oldDataRowId);
    const DeltaRowValues row = TheOnlyRow(prescription);
    // A changed row would save a further version of an existing prescription instead of a separate
    // one to replace the old.
    if (row.status != RowStatus::New)
        throw FacadeError(kPrescriptionRowsCode, QStringLiteral("The dose change is a new row"));
    // Patient and journal type both have to match, and this is settled before anything is saved.
    for (DataRowColumn column : {DataRowColumn::PatientID, DataRowColumn::JournalTypeID}) {
        if (row.values[Col(column)] != old[Col(column)])
            throw FacadeError(kOtherCasebookCode, QStringLiteral("The prescription belongs to another casebook"));
    }
    const FacadeDataSet saved = PrescIntEngine().SaveRecordset(context, prescription);
    const int newId = PrescriptionRows::IntOfSaved(*saved, kDataRowID);
    const int newVersion = PrescriptionRows::IntOfSaved(*saved, QStringLiteral("Version"));
    Database& database = context.Db();
    KeepMarks(database, newId, newVersion, std::nullopt);
    // The old row's next version is made from the version read at the start. Its own comment is
    // passed back in, since the helper takes a comment to store, and so it stays unchanged.
    const int replaced = NextVersion(context, oldDataRowId, IntOf(old, DataRowColumn::Version),
                                     ValueOf(old, kComment).toString());
    // The date is taken from the saved recordset, not from the one the client sent.
    SetMark(database, oldDataRowId, replaced, kDoseChangedDate, saved->FieldByName(kDataDate).AsDateTime());
    SetMark(database, oldDataRowId, replaced, kDoseChangedBy, context.CurrentSession().userDataId);
    PrescriptionRows::SignWhenAsked(context, PrescIntEngine(), row, newId, newVersion);
    return newId;
}

} // namespace PrescIntRows

} // namespace qor
