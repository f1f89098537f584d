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

const QList<FieldDef>& Layout()
{
    return MedicationTable().FieldDefs();
}

const QVariant& ValueOf(const DataRowValues& row, const QString& field)
{
    return row[PrescriptionRows::FieldIndex(Layout(), field)];
}

// The marks only the server's own operations set.
const QStringList& ServerMarks()
{
    static const QStringList marks = {kOriginDataRowID, kDoseChangedDate,  kDoseChangedBy,
                                      kDoseChangedDataRowID, kCanceledDate, kCanceledBy};
    return marks;
}

void SetMark(Database& database, int dataRowId, int version, const QString& field, const QVariant& stored)
{
    PrescriptionRows::SetVersionColumn(database, MedicationTable(), dataRowId, version, field, stored);
}

// The newest version of a medication row the caller may read: 250 for no row, 382 for a row of
// another module.
DataRowValues ReadableMedication(CallContext& context, int dataRowId)
{
    const std::optional<DataRowValues> newest = MedicationTable().Newest(context.Db(), dataRowId);
    if (!newest) {
        if (PrescriptionRows::ModuleTableOf(context.Db(), dataRowId).isEmpty())
            throw DataRowNotFound();
        throw FacadeError(kNotAMedicationCode, QStringLiteral("The data row is no medication"));
    }
    if (FlagOf(*newest, DataRowColumn::Deleted))
        throw DataRowNotFound();
    RequireReadable(context, *newest);
    return *newest;
}

bool HasEnded(const DataRowValues& row)
{
    return !ValueOf(row, kCanceledDate).isNull() || !ValueOf(row, kDoseChangedDate).isNull();
}

void RequireNotEnded(const DataRowValues& row)
{
    if (HasEnded(row))
        throw FacadeError(kMedicationEndedCode, QStringLiteral("The medication was discontinued or its dosage changed"));
}

} // namespace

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

namespace Medications {

FacadeDataSet Current(CallContext& context, int patientId, int journalTypeId, const QDate& today)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    const qint64 startOfToday = WallClockMs(today.startOfDay());
    QList<LayoutValues> current;
    for (const DataRowValues& row : MedicationTable().NewestOfPatient(context.Db(), patientId, journalTypeId,
                                                                     context.CurrentSession().unitId, std::nullopt)) {
        const QVariant& end = ValueOf(row, kEndDate);
        if (!HasEnded(row) && (end.isNull() || end.toLongLong() >= startOfToday))
            current << row;
    }
    return LayoutRowsToDataSet(Layout(), current);
}

int Save(CallContext& context, const DataSet& medication)
{
    const DeltaRowValues row = PrescriptionRows::TheOnlyRow(medication, Layout(), kPrescriptionRowsCode);
    const FacadeDataSet saved = MedicationEngine().SaveRecordset(context, medication);
    const int dataRowId = PrescriptionRows::IntOfSaved(*saved, kDataRowID);
    const int version = PrescriptionRows::IntOfSaved(*saved, kVersion);
    if (row.status == RowStatus::Deleted)
        return dataRowId;
    Database& database = context.Db();
    const std::optional<DataRowValues> madeFrom =
        row.status == RowStatus::Modified ? MedicationTable().Version(database, dataRowId, version - 1) : std::nullopt;
    for (const QString& mark : ServerMarks()) {
        QVariant kept = madeFrom ? ValueOf(*madeFrom, mark) : QVariant();
        if (!madeFrom && mark == kOriginDataRowID)
            kept = dataRowId;
        SetMark(database, dataRowId, version, mark, kept);
    }
    PrescriptionRows::SignWhenAsked(context, MedicationEngine(), row, dataRowId, version);
    return dataRowId;
}

void Discontinue(CallContext& context, int dataRowId, int version, int canceledByUserId, const QDateTime& canceledDate,
                 const QString& comment)
{
    RequireNotEnded(ReadableMedication(context, dataRowId));
    const qint64 when = PrescriptionRows::StoredMoment(canceledDate);
    const int canceledBy = PrescriptionRows::CurrentUserDataId(context.Db(), canceledByUserId, kUnknownUserCode);
    const int next = PrescriptionRows::SaveNextVersion(context, MedicationEngine(), dataRowId, version, kComment, comment);
    SetMark(context.Db(), dataRowId, next, kCanceledDate, when);
    SetMark(context.Db(), dataRowId, next, kCanceledBy, canceledBy);
}

int SaveDoseChange(CallContext& context, const DataSet& medication, int oldDataRowId)
{
    const DataRowValues old = ReadableMedication(context, oldDataRowId);
    RequireNotEnded(old);
    const DeltaRowValues row = PrescriptionRows::TheOnlyRow(medication, Layout(), kPrescriptionRowsCode);
    if (row.status != RowStatus::New)
        throw FacadeError(kPrescriptionRowsCode, QStringLiteral("One row is saved at a time"));
    for (DataRowColumn column : {DataRowColumn::PatientID, DataRowColumn::JournalTypeID}) {
        if (row.values[Col(column)] != old[Col(column)])
            throw FacadeError(kMedicationOfOtherPatientCode,
                              QStringLiteral("The medication belongs to another casebook"));
    }
    const FacadeDataSet saved = MedicationEngine().SaveRecordset(context, medication);
    const int newId = PrescriptionRows::IntOfSaved(*saved, kDataRowID);
    const int newVersion = PrescriptionRows::IntOfSaved(*saved, kVersion);
    Database& database = context.Db();
    for (const QString& mark : ServerMarks())
        SetMark(database, newId, newVersion, mark, QVariant());
    const QVariant& origin = ValueOf(old, kOriginDataRowID);
    SetMark(database, newId, newVersion, kOriginDataRowID, origin.isNull() ? QVariant(oldDataRowId) : origin);

    const int oldVersion = IntOf(old, DataRowColumn::Version);
    const int replaced = PrescriptionRows::SaveNextVersion(context, MedicationEngine(), oldDataRowId, oldVersion, kComment,
                                                              ValueOf(old, kComment).toString());
    SetMark(database, oldDataRowId, replaced, kDoseChangedDate, saved->FieldByName(QStringLiteral("DataDate")).AsDateTime());
    SetMark(database, oldDataRowId, replaced, kDoseChangedBy, saved->FieldByName(QStringLiteral("OwnedBy")).Value());
    SetMark(database, oldDataRowId, replaced, kDoseChangedDataRowID, newId);
    PrescriptionRows::SignWhenAsked(context, MedicationEngine(), row, newId, newVersion);
    return newId;
}

FacadeDataSet DoseHistory(CallContext& context, int patientId, int journalTypeId, int dataRowId)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    const std::optional<DataRowValues> shown = MedicationTable().Newest(context.Db(), dataRowId);
    QList<LayoutValues> history;
    if (!shown)
        return LayoutRowsToDataSet(DoseHistoryFields(), history);
    const QVariant origin = ValueOf(*shown, kOriginDataRowID);
    const QList<FieldDef> fields = DoseHistoryFields();
    for (const DataRowValues& row : MedicationTable().NewestOfPatient(context.Db(), patientId, journalTypeId,
                                                                     context.CurrentSession().unitId, std::nullopt)) {
        if (ValueOf(row, kOriginDataRowID) != origin || ValueOf(row, kDoseChangedDataRowID).isNull())
            continue;
        LayoutValues values;
        for (const FieldDef& field : fields)
            values << row[PrescriptionRows::FieldIndex(Layout(), field.name)];
        history << values;
    }
    return LayoutRowsToDataSet(fields, history);
}

} // namespace Medications

} // namespace qor
