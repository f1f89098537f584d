/*
 * Reads and replaces the economy data a patient has in edk_patient_data, which holds at most one
 * row per patient. Both entry points first prove that the patient exists and then check the caller
 * against the agreement named by the stored row, before anything is returned or changed. Reading
 * starts from the patient, so one without stored data still gets an answer. Saving validates the
 * values of a single delta row, then deletes the stored row and inserts a new one.
 */
#include "CallContext.h"
#include "DataSet.h"
#include "EDkStore.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace EDkClientFacade;

// A null value answers false without running a query. The statement has to bind :value and select
// a column that is not null in a matching row, since a null scalar is taken to mean no row; the
// callers here select the same key they search by.
bool Exists(CallContext& context, const QString& sql, const QVariant& value)
{
    return !value.isNull() && !SqlQuery(context.Db(), sql).Bind(QStringLiteral("value"), value).ExecScalar().isNull();
}

// A null id fails with the same code as an unknown one, because Exists answers false for both.
// Save relies on this when its row carries no PatientID.
void RequirePatient(CallContext& context, const QVariant& patientId)
{
    if (!Exists(context, QStringLiteral("SELECT patient_id FROM patients WHERE patient_id = :value"), patientId))
        throw FacadeError(kPatientDataWithoutPatientCode);
}

// Null or empty stands for none.
QVariant NoneAsNull(const QVariant& value)
{
    // Testing the text form covers values of other types too: the number 0 becomes "0" and is
    // kept, while an empty string turns into null. For the two group columns this matters, since
    // their foreign keys accept null but refuse a code that has no row.
    return value.isNull() || value.toString().isEmpty() ? QVariant() : value;
}

// A null group passes unchecked, so empty text must already have been turned into null, as Save
// does with NoneAsNull. Both groups share one error code, which does not tell the caller which of
// them is unknown.
void RequireGroups(CallContext& context, const QVariant& patientGroup, const QVariant& insuranceGroup)
{
    const bool known = (patientGroup.isNull() ||
                        Exists(context, QStringLiteral("SELECT patientgroup FROM edk_patient_groups WHERE patientgroup = :value"),
                               patientGroup)) &&
                       (insuranceGroup.isNull() ||
                        Exists(context,
                               QStringLiteral("SELECT healthinsurancegroup FROM edk_health_insurance_groups "
                                              "WHERE healthinsurancegroup = :value"),
                               insuranceGroup));
    if (!known)
        throw FacadeError(kPatientGroupNotFoundCode);
}

// The caller must belong to the unit of the agreement the patient's stored data names; data
// naming none is bound to no unit.
void RequireStoredAgreementMember(CallContext& context, const QVariant& patientId)
{
    // A patient without a row and a row with a null agreement both give a null scalar here, and so
    // take the same branch.
    const QVariant agreement = SqlQuery(context.Db(),
                                        QStringLiteral("SELECT agreementid FROM edk_patient_data WHERE patientid = :patient"))
                                   .Bind(QStringLiteral("patient"), patientId)
                                   .ExecScalar();
    if (agreement.isNull())
        context.NoteRightsChecked();
    else
        RequireAgreementMember(context, agreement.toInt());
}

// Cells are found by the field's index in the data set, not by its name. A cell the row does not
// hold comes back as an invalid QVariant, which the callers see as null.
QVariant Value(const DataSet& delta, const DeltaRow& row, const char* field)
{
    return row.values.value(delta.FieldByName(QString::fromLatin1(field)).Index());
}

} // namespace

FacadeDataSet EDkPatientData::Get(CallContext& context, int patientId)
{
    // The patient check has to come first: for an unknown id the next check would find no
    // agreement and treat the caller as bound to no unit.
    RequirePatient(context, patientId);
    RequireStoredAgreementMember(context, patientId);
    // The left joins keep the patient's row when there is no economy data, no agreement or no
    // group; PatientID is then filled and the joined columns are null.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT p.patient_id AS PatientID, d.agreementid AS AgreementID, a.shortname AS "
                                  "ShortName, a.name AS Name, d.billstatisticvalue AS BillStatisticValue, "
                                  "d.healthinsurancegroup AS HealthInsuranceGroup, h.description AS "
                                  "HealthInsuranceGroupDescription, d.patientgroup AS PatientGroup, g.description AS "
                                  "PatientGroupDescription FROM patients p "
                                  "LEFT JOIN edk_patient_data d ON d.patientid = p.patient_id "
                                  "LEFT JOIN edk_agreements a ON a.agreementid = d.agreementid "
                                  "LEFT JOIN edk_health_insurance_groups h ON h.healthinsurancegroup = "
                                  "d.healthinsurancegroup "
                                  "LEFT JOIN edk_patient_groups g ON g.patientgroup = d.patientgroup "
                                  "WHERE p.patient_id = :patient"));
    query.Bind(QStringLiteral("patient"), patientId);
    return ExecToDataSet(query, PatientDataFields());
}

void EDkPatientData::Save(CallContext& context, DataSet& patientData)
{
    const QList<DeltaRow> rows = patientData.DeltaRows();
    // An empty delta, several rows and a deleted row all raise the same error. The size is tested
    // first, so first() is not called on an empty list. Stored data is cleared by saving a row
    // with null cells, not by deleting it.
    if (rows.size() != 1 || rows.first().status == RowStatus::Deleted)
        throw FacadeError(kOnePatientAtATimeCode);
    const DeltaRow& row = rows.first();
    const QVariant patientId = Value(patientData, row, "PatientID");
    const QVariant agreementId = Value(patientData, row, "AgreementID");
    const QVariant statistic = NoneAsNull(Value(patientData, row, "BillStatisticValue"));
    const QVariant patientGroup = NoneAsNull(Value(patientData, row, "PatientGroup"));
    const QVariant insuranceGroup = NoneAsNull(Value(patientData, row, "HealthInsuranceGroup"));
    RequirePatient(context, patientId);
    // The length must match exactly; a shorter value is refused just like a longer one. Null means
    // no value and skips the test.
    if (!statistic.isNull() && statistic.toString().size() != kStatisticValueSize)
        throw FacadeError(kStatisticValueSizeCode);
    RequireGroups(context, patientGroup, insuranceGroup);
    // Both the stored and the new agreement are checked, so moving a patient from agreement 3 to
    // agreement 5 takes membership for each. This check must run before the DELETE, which removes
    // the row it reads.
    RequireStoredAgreementMember(context, patientId);
    if (!agreementId.isNull())
        RequireAgreementMember(context, agreementId.toInt());
    // For a first save the DELETE simply matches no row, so new and existing patients take the
    // same path. The row is replaced whole: a null cell clears what was stored before. A save
    // refused by the checks above has not touched the stored row.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM edk_patient_data WHERE patientid = :patient"))
        .Bind(QStringLiteral("patient"), patientId)
        .Exec();
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO edk_patient_data (patientid, agreementid, billstatisticvalue, "
                                          "healthinsurancegroup, patientgroup) VALUES (:patient, :agreement, "
                                          ":statistic, :insurance, :group)"))
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("agreement"), agreementId)
        .Bind(QStringLiteral("statistic"), statistic)
        .Bind(QStringLiteral("insurance"), insuranceGroup)
        .Bind(QStringLiteral("group"), patientGroup)
        .Exec();
}

} // namespace qor
