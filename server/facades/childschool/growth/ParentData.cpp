/*
 * Reads and replaces the single record of a patient's parents: gestational age and both parents'
 * measures. kParentColumns pairs each column with its field and drives the select list, the value
 * check and the insert, so a new measure needs its entry there as well as in the table and the
 * field list. Both operations check that the patient exists and that the caller has access to the
 * growth module before they touch growth_parents.
 */
#include "ParentData.h"

#include "CallContext.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "GrowthFacade.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <limits>

namespace qor {

namespace {

using namespace GrowthFacade;
using namespace GrowthFacade::Fields;

// Highest values accepted: 45 weeks and 6 days pass, 46 weeks or 7 days are refused, as seven days
// make another week.
constexpr int kMaxGAWeeks = 45;
constexpr int kMaxGADays = 6;

// The record's columns besides patient_id, each with its field.
struct ParentColumn {
    const char* column;
    const QString& field;
};
// The order is free: names, parameters and values are all taken from the same entry.
const ParentColumn kParentColumns[] = {
    {"ga_weeks", kGAWeeks},           {"ga_days", kGADays},     {"father_height", kFatherHeight},
    {"father_weight", kFatherWeight}, {"father_hc", kFatherHC}, {"mother_height", kMotherHeight},
    {"mother_weight", kMotherWeight}, {"mother_hc", kMotherHC},
};

void RequirePatient(Database& database, int patientId)
{
    const int found = SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM patients WHERE patient_id = :patient"))
                          .Bind(QStringLiteral("patient"), patientId)
                          .ExecScalar()
                          .toInt();
    if (found == 0)
        throw FacadeError(kPatientMissingCode);
}

// Null passes, since any measure may be left out; 0 and high itself pass too.
bool InRange(const Field& field, qint64 high)
{
    if (field.IsNull())
        return true;
    // A currency is compared in raw ten-thousandths, so even -0.0001 counts as negative.
    const qint64 value = field.DataType() == FieldType::Currency ? field.AsCurrencyRaw() : field.AsLargeInt();
    return value >= 0 && value <= high;
}

void RequireValuesInRange(const DataSet& rows)
{
    bool valid = InRange(rows.FieldByName(kGAWeeks), kMaxGAWeeks) && InRange(rows.FieldByName(kGADays), kMaxGADays);
    // With the largest qint64 as limit this refuses negative values only. Weeks and days are
    // checked again here, but their tighter limits above still count, because valid can't turn
    // true again.
    for (const ParentColumn& column : kParentColumns)
        valid = valid && InRange(rows.FieldByName(column.field), std::numeric_limits<qint64>::max());
    if (!valid)
        throw FacadeError(kParentValueRefusedCode);
}

// The stored form of a field: currencies in ten-thousandths, as the column keeps them.
QVariant ColumnValue(const Field& field)
{
    if (field.IsNull())
        return {};
    // A height of 182.0 cm is stored as 1820000; weeks and days are stored as plain integers.
    return field.DataType() == FieldType::Currency ? QVariant(qlonglong(field.AsCurrencyRaw())) : QVariant(field.AsInteger());
}

QString SelectList()
{
    // Each column is selected under its field's name; PatientID stands apart, as it is not in
    // kParentColumns.
    QStringList columns{QStringLiteral("patient_id AS PatientID")};
    for (const ParentColumn& column : kParentColumns)
        columns << QStringLiteral("%1 AS %2").arg(QLatin1String(column.column), column.field);
    return columns.join(QStringLiteral(", "));
}

} // namespace

std::unique_ptr<DataSet> ReadParentData(CallContext& context, int patientId)
{
    RequirePatient(context.Db(), patientId);
    RequireModuleAccess(context, {kGrowthModuleID}, JournalAccess::Read);
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM growth_parents WHERE patient_id = :patient").arg(SelectList()));
    query.Bind(QStringLiteral("patient"), patientId);
    // A patient without a record gives an empty data set, not an error.
    return ExecToDataSet(query, ParentDataFields());
}

void StoreParentData(CallContext& context, DataSet& rows)
{
    // No record is refused just as several are, so an empty data set can't be used to delete the
    // parents' data.
    if (rows.RecordCount() != 1)
        throw FacadeError(kParentRecordsCode);
    rows.First();
    const Field& patient = rows.FieldByName(kPatientID);
    if (patient.IsNull())
        throw FacadeError(kPatientMissingCode);
    const int patientId = patient.AsInteger();
    RequirePatient(context.Db(), patientId);
    RequireModuleAccess(context, {kGrowthModuleID}, JournalAccess::Write);
    // The last check before the first write: a call refused up to here leaves the stored record as
    // it was.
    RequireValuesInRange(rows);
    // Delete and insert replace the record as a whole: a field that is null in rows ends up null,
    // whatever was stored before. For a patient without a record the delete simply finds nothing.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM growth_parents WHERE patient_id = :patient"))
        .Bind(QStringLiteral("patient"), patientId)
        .Exec();
    QStringList columns{QStringLiteral("patient_id")};
    QStringList parameters{QStringLiteral(":patient_id")};
    for (const ParentColumn& column : kParentColumns) {
        columns << QLatin1String(column.column);
        parameters << QLatin1Char(':') + QLatin1String(column.column);
    }
    // Only column names from the table above go into the text; the values are bound.
    SqlQuery insert(context.Db(), QStringLiteral("INSERT INTO growth_parents (%1) VALUES (%2)")
                                      .arg(columns.join(QStringLiteral(", ")), parameters.join(QStringLiteral(", "))));
    insert.Bind(QStringLiteral("patient_id"), patientId);
    for (const ParentColumn& column : kParentColumns)
        insert.Bind(QLatin1String(column.column), ColumnValue(rows.FieldByName(column.field)));
    insert.Exec();
}

} // namespace qor
