/*
 * Reads, saves, signs, deletes and discontinues diagnoses by pairing the data-row engine, which
 * holds the versioned rows, with the complement table, which holds a list for each version. Reads
 * fetch rows from the engine and then pass through WithComplements, which gathers the complements
 * of the listed versions in a second set. Writes go the other way: the engine stores a version
 * first, and its complements are inserted under the version number it returns. An operation that
 * makes a new version without a list from the client copies the complements of the version it was
 * based on.
 */
#include "Diagnoses.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DiagnoseRegisters.h"
#include "DiagnoseRows.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "DataRowLayout.h"
#include "LayoutRows.h"

namespace qor::Diagnoses {

namespace {

using namespace DiagnoseFacade;
using namespace DiagnoseFacade::Fields;

int IntField(const DataSet& rows, const QString& name)
{
    return rows.FieldByName(name).AsInteger();
}

// The complements of the current row of diagnoses, appended to complements with its DataRowId.
void AppendComplements(Database& database, const DataSet& diagnoses, DataSet& complements)
{
    // The lookup uses the version in the row itself, so an older version shows the complements it
    // had then and not the newest ones.
    const int dataRowId = IntField(diagnoses, QStringLiteral("DataRowID"));
    for (const LayoutValues& stored :
         DiagnoseComplementTable().Read(database, dataRowId, IntField(diagnoses, QStringLiteral("Version")))) {
        complements.Append();
        // Index 0 is the SortOrder, which is not passed on; the client sees the order only as the
        // order of the rows.
        complements.FieldByName(kCode).SetValue(stored[1]);
        complements.FieldByName(kName).SetValue(stored[2]);
        complements.FieldByName(kDataRowId).SetAsInteger(dataRowId);
        complements.Post();
    }
}

// The rows with the complements of each, both on their first row.
DiagnoseRecordsets WithComplements(Database& database, FacadeDataSet diagnoses)
{
    // One flat set serves all the diagnoses, and the DataRowId in each complement tells which one
    // it belongs to. With no diagnoses the set is empty but still has its fields.
    FacadeDataSet complements = LayoutRowsToDataSet(ComplementFields(), {});
    for (diagnoses->First(); !diagnoses->Eof(); diagnoses->Next())
        AppendComplements(database, *diagnoses, *complements);
    complements->AcceptChanges();
    complements->First();
    diagnoses->First();
    return {std::move(diagnoses), std::move(complements)};
}

// The complements given, by their order.
QList<LayoutValues> ComplementRows(const DataSet& given)
{
    QList<LayoutValues> rows;
    // Walking moves the cursor, which the const set given does not allow, so a clone is walked
    // instead.
    const std::unique_ptr<DataSet> complements = given.Clone();
    // The order is numbered from 0 by position, so two complements get 0 and 1 whatever the client
    // held. Codes and names that are too long are cut to the column sizes, not refused.
    for (complements->First(); !complements->Eof(); complements->Next())
        rows << LayoutValues{int(rows.size()), complements->FieldByName(kCode).AsString().left(kCodeSize),
                             complements->FieldByName(kName).AsString().left(kNameSize)};
    return rows;
}

bool IsCanceled(const DataSet& row)
{
    // Null and 0 both mean that the diagnosis is not discontinued.
    return !row.FieldByName(kCancelDataRowID).IsNull() && row.FieldByName(kCancelDataRowID).AsInteger() != 0;
}

// The checks of a saved version before its complements are stored.
void CheckSaved(CallContext& context, const DataSet& saved, qsizetype complementCount)
{
    // These checks look at a version the engine has already written, so a refusal depends on that
    // write being undone when the call fails.
    if (saved.FieldByName(kName).AsString().trimmed().isEmpty())
        throw FacadeError(kDiagnoseNameEmptyCode);
    if (!IsValidChronicYear(saved.FieldByName(kChronicYear).AsString().trimmed(), Now().date().year()))
        throw FacadeError(kChronicYearInvalidCode);
    // An id of zero or less means the diagnosis names no register item, so there is no item to
    // look up and no complement rule to apply.
    const int itemId = saved.FieldByName(kDiaItemId).AsInteger();
    if (itemId <= 0)
        return;
    const std::unique_ptr<DataSet> item = DiagnoseRegisters::Item(context.Db(), itemId);
    if (item->IsEmpty())
        throw FacadeError(kRegisterItemUnknownCode);
    // Both rules ask for at least one complement; an item with another rule may be saved with
    // none.
    const QString rule = item->FieldByName(kForceLink).AsString();
    if ((rule == kComplementAny || rule == kComplementLinked) && complementCount == 0)
        throw FacadeError(kComplementMissingCode);
}

// The common fields of the one diagnosis row of a save: its values and originals.
struct DiagnoseDeltaRow {
    RowStatus status;
    LayoutValues values;
    LayoutValues originals;

    // The enum value is used as an index, so DataRowColumn must number the columns in the order of
    // CommonDataRowFields.
    const QVariant& Value(DataRowColumn column) const { return values[int(column)]; }
    const QVariant& Original(DataRowColumn column) const { return originals[int(column)]; }
};

DiagnoseDeltaRow TheDiagnoseRow(const DataSet& diagnose)
{
    // The delta must hold exactly one row: a set without changes is refused just as one with two
    // changed rows is.
    const QList<DeltaRow> rows = diagnose.DeltaRows();
    if (rows.size() != 1)
        throw FacadeProtocolError(QStringLiteral("SaveDiagnose takes one diagnosis row, not %1").arg(rows.size()));
    const DeltaLayout layout(CommonDataRowFields(), diagnose);
    const DeltaRow& row = rows.first();
    const LayoutValues values = layout.Values(row.values);
    // A row without originals gets a list of empty values of the same length, so Original() stays
    // within range for it.
    return {row.status, values, row.originals.isEmpty() ? LayoutValues(values.size()) : layout.Values(row.originals)};
}

FacadeDataSet DeleteDiagnose(CallContext& context, const DataSet& diagnose, const DiagnoseDeltaRow& row)
{
    // Id and version come from the originals, that is, the row as the client read it before
    // deleting it.
    const int dataRowId = row.Original(DataRowColumn::DataRowID).toInt();
    const int basedOn = row.Original(DataRowColumn::Version).toInt();
    // The callback clears the complements of all versions, because their foreign key would
    // otherwise hold on to the rows being removed. If the row was removed there is no version to
    // return, so the answer is an empty set with the usual fields.
    if (DiagnoseEngine().RemoveUnsigned(context, dataRowId, basedOn, [dataRowId](Database& database) {
            DiagnoseComplementTable().RemoveAll(database, dataRowId);
        }))
        return LayoutRowsToDataSet(DiagnoseEngine().NewRecordset()->FieldDefs(), {});
    // A row that could not be removed is kept and gets a further version marked as deleted. For a
    // signed version 1 that is version 2, and the complements of version 1 are copied to it.
    FacadeDataSet saved = DiagnoseEngine().SaveRecordset(context, diagnose);
    Database& database = context.Db();
    DiagnoseComplementTable().Insert(database, dataRowId, IntField(*saved, QStringLiteral("Version")),
                                     DiagnoseComplementTable().Read(database, dataRowId, basedOn));
    return saved;
}

} // namespace

bool IsValidChronicYear(const QString& year, int thisYear)
{
    if (year.isEmpty())
        return true;
    bool isNumber = false;
    const int value = year.toInt(&isNumber);
    // Length and range are both needed. "+202" has four characters and converts to 202, so only
    // the range refuses it, as with "0985"; "20a4" fails the conversion.
    return year.size() == kChronicYearSize && isNumber && value >= 1800 && value <= thisYear;
}

DiagnoseRecordsets NewDiagnose()
{
    return {DiagnoseEngine().NewRecordset(), LayoutRowsToDataSet(ComplementFields(), {})};
}

FacadeDataSet SaveDiagnose(CallContext& context, const DataSet& diagnose, const DataSet& complements)
{
    // The steps depend on their order: the engine assigns the id and version, the checks read that
    // stored version, the complements are inserted under it, and signing comes last, when the
    // version is complete.
    const DiagnoseDeltaRow row = TheDiagnoseRow(diagnose);
    if (row.status == RowStatus::Deleted)
        return DeleteDiagnose(context, diagnose, row);
    FacadeDataSet saved = DiagnoseEngine().SaveRecordset(context, diagnose);
    const int dataRowId = IntField(*saved, QStringLiteral("DataRowID"));
    const int version = IntField(*saved, QStringLiteral("Version"));
    const FacadeDataSet stored = DiagnoseEngine().GetDataRowVersion(context, dataRowId, version);
    const QList<LayoutValues> rows = ComplementRows(complements);
    CheckSaved(context, *stored, rows.size());
    DiagnoseComplementTable().Insert(context.Db(), dataRowId, version, rows);
    // The SignedBy sent is only a wish to sign. Its value is not passed on; the engine signs from
    // the call context.
    if (!row.Value(DataRowColumn::SignedBy).isNull())
        DiagnoseEngine().SignDataRow(context, dataRowId, version);
    return saved;
}

DiagnoseRecordsets PatientDiagnoses(CallContext& context, int patientId, int journalTypeId)
{
    FacadeDataSet rows = DiagnoseEngine().GetDataRows(context, patientId, journalTypeId);
    // DataRowID settles the order of diagnoses with the same date. The sort is set before the
    // complements are gathered, so they follow the same order.
    rows->SetSort(QStringLiteral("DataDate ASC, DataRowID ASC"));
    return WithComplements(context.Db(), std::move(rows));
}

DiagnoseRecordsets Diagnose(CallContext& context, int dataRowId)
{
    return WithComplements(context.Db(), DiagnoseEngine().GetDataRow(context, dataRowId));
}

DiagnoseRecordsets DiagnoseVersion(CallContext& context, int dataRowId, int version)
{
    return WithComplements(context.Db(), DiagnoseEngine().GetDataRowVersion(context, dataRowId, version));
}

DiagnoseRecordsets LatestDiagnoses(CallContext& context, int patientId, int journalTypeId, int maxRows, bool chronic)
{
    if (maxRows < 0)
        throw FacadeProtocolError(QStringLiteral("MaxRows must not be negative"));
    FacadeDataSet rows = DiagnoseEngine().GetDataRows(context, patientId, journalTypeId);
    // Newest first, so that the count below keeps the latest rows and drops the older ones.
    rows->SetSort(QStringLiteral("DataDate DESC, DataRowID DESC"));
    int kept = 0;
    rows->First();
    // Delete leaves the cursor on the following row, so Next is called only for a row that is
    // kept; calling it after a deletion too would skip a row. With maxRows 2, the third wanted row
    // finds kept at 2 and is deleted like the unwanted ones.
    while (!rows->Eof()) {
        const bool wanted = rows->FieldByName(kChronicDia).AsBoolean() == chronic && !IsCanceled(*rows);
        if (wanted && kept < maxRows) {
            ++kept;
            rows->Next();
        } else {
            rows->Delete();
        }
    }
    rows->AcceptChanges();
    return WithComplements(context.Db(), std::move(rows));
}

void SignDiagnose(CallContext& context, int dataRowId, int version)
{
    DiagnoseEngine().SignDataRow(context, dataRowId, version);
}

void CancelDiagnose(CallContext& context, int dataRowId, int version, int userId, const QDateTime& cancelDate,
                    const QString& comment)
{
    // Discontinuing writes a new version, which starts without complements. The callback copies
    // those of the version the client named to the version just saved.
    DiagnoseDiscontinuation().Discontinue(
        context, dataRowId, version, userId, cancelDate, comment, [&context, dataRowId, version](const DataSet& saved) {
            Database& database = context.Db();
            DiagnoseComplementTable().Insert(database, dataRowId, IntField(saved, QStringLiteral("Version")),
                                             DiagnoseComplementTable().Read(database, dataRowId, version));
        });
}

} // namespace qor::Diagnoses
