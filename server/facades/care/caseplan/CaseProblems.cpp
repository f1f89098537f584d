/*
 * Reads the diagnoses and health issues that a case can point to, from the journal's data rows.
 * The layouts of those rows come from the diagnosis and health issue modules, so values are found
 * by field name through FieldIndex and not by fixed positions. PatientDiagnoses lists a patient's
 * diagnoses after a check on the casebook type, while Diagnosis and HealthIssue fetch one row
 * through ReadableRow, which does the rights check. The results are built up in memory, starting
 * from an EmptySet with the fields in place.
 */
#include "CallContext.h"
#include "CasePlanStore.h"
#include "DataRowAccess.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetValue.h"
#include "DiagnoseFacade.h"
#include "HealthIssueFacade.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace CasePlanFacade;
using namespace CasePlanFacade::Fields;

// Gives the fields without rows, so a caller that finds nothing still returns a set with its
// columns.
FacadeDataSet EmptySet(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& def : fields)
        rows->AddFieldDef(def);
    return rows;
}

// The position of the field in the layout, which is also the index of its value in a
// DataRowValues. Names are compared without regard to case.
int FieldIndex(const DataRowTable& table, const QString& name)
{
    const QList<FieldDef>& defs = table.FieldDefs();
    for (int i = 0; i < defs.size(); ++i)
        if (defs[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    // Failing here keeps a missing field from being read as a wrong or empty value.
    throw Exception(QStringLiteral("The data row layout has no field ") + name);
}

// The newest version of the row when the session may read it.
std::optional<DataRowValues> ReadableRow(CallContext& context, const DataRowTable& table, int dataRowId)
{
    std::optional<DataRowValues> row = table.Newest(context.Db(), dataRowId);
    // A row whose newest version is marked deleted is treated like one that does not exist.
    if (!row || FlagOf(*row, DataRowColumn::Deleted)) {
        // This path ends before RequireReadable, so it has to note the rights check itself.
        context.NoteRightsChecked(); // no row to show
        return std::nullopt;
    }
    RequireReadable(context, *row);
    return row;
}

// Adds the extra codes of one diagnosis. They are stored per version, so the version must be that
// of the diagnosis row shown; each added row repeats the data row id, which ties it to its
// diagnosis.
void AppendComplements(CallContext& context, DataSet& subDiagnoses, int dataRowId, int version)
{
    SqlQuery complements(context.Db(), QStringLiteral("SELECT code, name FROM diagnose_complements WHERE data_row_id = :id "
                                                      "AND version = :version ORDER BY sort_order"));
    complements.Bind(QStringLiteral("id"), dataRowId).Bind(QStringLiteral("version"), version).Exec();
    while (complements.Next()) {
        subDiagnoses.Append();
        subDiagnoses.FieldByName(kDataRowID).SetValue(dataRowId);
        subDiagnoses.FieldByName(kCode).SetAsString(complements.Value(0).toString());
        subDiagnoses.FieldByName(kName).SetAsString(complements.Value(1).toString());
        subDiagnoses.Post();
    }
}

} // namespace

// Returns two sets, the diagnoses and their complements. The chronic flag selects one kind or the
// other, not both: true gives the chronic diagnoses alone, false the rest.
DiagnosisRecordsets CaseProblems::PatientDiagnoses(CallContext& context, int patientId, int journalTypeId, int maxRows,
                                                   bool chronic)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    const DataRowTable table(DiagnoseFacade::DiagnoseModule());
    // The positions are looked up once, before the loop, as they are the same for each row.
    const int code = FieldIndex(table, DiagnoseFacade::Fields::kCode);
    const int name = FieldIndex(table, DiagnoseFacade::Fields::kName);
    const int chronicDia = FieldIndex(table, DiagnoseFacade::Fields::kChronicDia);
    const int cancelled = FieldIndex(table, DiagnoseFacade::Fields::kCancelDataRowID);
    FacadeDataSet diagnoses = EmptySet(DiagnosisFields());
    FacadeDataSet subDiagnoses = EmptySet({FieldDef{kDataRowID, FieldType::Integer}, FieldDef{kName, FieldType::String, 500},
                                           FieldDef{kCode, FieldType::String, 10}});
    for (const DataRowValues& row :
         table.NewestOfPatient(context.Db(), patientId, journalTypeId, context.CurrentSession().unitId, std::nullopt)) {
        // A value in the cancel field marks the diagnosis as cancelled, and it is left out.
        if (row.value(chronicDia).toBool() != chronic || !row.value(cancelled).isNull())
            continue;
        // Tested after the filter, so just the rows kept count. With maxRows 2 and the first row
        // filtered out, the second and third can still be returned. A maxRows of 0 or less sets no
        // limit.
        if (maxRows > 0 && diagnoses->RecordCount() >= maxRows)
            break;
        const int dataRowId = IntOf(row, DataRowColumn::DataRowID);
        diagnoses->Append();
        diagnoses->FieldByName(kDataRowID).SetValue(dataRowId);
        diagnoses->FieldByName(kCode).SetAsString(row.value(code).toString());
        diagnoses->FieldByName(kName).SetAsString(row.value(name).toString());
        // The data date is held as a number of wall clock milliseconds and has to be converted
        // first.
        diagnoses->FieldByName(kDataDate).SetAsDateTime(FromWallClockMs(row.value(Col(DataRowColumn::DataDate)).toLongLong()));
        diagnoses->Post();
        AppendComplements(context, *subDiagnoses, dataRowId, IntOf(row, DataRowColumn::Version));
    }
    diagnoses->AcceptChanges();
    subDiagnoses->AcceptChanges();
    return {std::move(diagnoses), std::move(subDiagnoses)};
}

// At most one row, taken from the newest version of the data row.
FacadeDataSet CaseProblems::Diagnosis(CallContext& context, int dataRowId)
{
    const DataRowTable table(DiagnoseFacade::DiagnoseModule());
    FacadeDataSet diagnosis = EmptySet({FieldDef{kCode, FieldType::String, 10}, FieldDef{kName, FieldType::String, 500}});
    if (const std::optional<DataRowValues> row = ReadableRow(context, table, dataRowId)) {
        diagnosis->Append();
        diagnosis->FieldByName(kCode).SetAsString(row->value(FieldIndex(table, DiagnoseFacade::Fields::kCode)).toString());
        diagnosis->FieldByName(kName).SetAsString(row->value(FieldIndex(table, DiagnoseFacade::Fields::kName)).toString());
        diagnosis->Post();
        diagnosis->AcceptChanges();
    }
    return diagnosis;
}

// Works like Diagnosis, but a health issue gives a name and no code.
FacadeDataSet CaseProblems::HealthIssue(CallContext& context, int dataRowId)
{
    const DataRowTable table(HealthIssueFacade::HealthIssueModule());
    FacadeDataSet issue = EmptySet({FieldDef{kName, FieldType::String, 500}});
    if (const std::optional<DataRowValues> row = ReadableRow(context, table, dataRowId)) {
        issue->Append();
        issue->FieldByName(kName).SetAsString(row->value(FieldIndex(table, HealthIssueFacade::Fields::kName)).toString());
        issue->Post();
        issue->AcceptChanges();
    }
    return issue;
}

} // namespace qor
