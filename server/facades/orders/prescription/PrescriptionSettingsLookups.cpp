/*
 * Answers the settings and look-up calls that PrescSV and AidProv share. The reads of stored
 * settings and codes select columns under the names of the facade's fields and let ExecToDataSet
 * shape the result by the matching field list, so alias and field list must change together.
 * Saving patient settings replaces the patient's row instead of updating it, and a patient without
 * settings has no row. Access is checked before the settings tables are touched.
 */
#include "PrescriptionSettingsLookups.h"

#include "AidProvFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "EditPatientRecord.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "LayoutRows.h"
#include "PatientRecords.h"
#include "PrescriptionLookups.h"
#include "PrescriptionRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "ServerSettings.h"
#include "SqlQuery.h"
#include "SqlValues.h"

namespace qor::PrescriptionSettings {

namespace {

using namespace PrescSVFacade;
using namespace PrescSVFacade::Fields;

// Ends with a space so that PatientSettings can append its WHERE clause.
const QString kPatientSettingsSelect = QStringLiteral(
    "SELECT patient_id AS PatientID, apodos AS ApoDos, delivery_location AS DeliveryLocation, "
    "information AS Information, pharmacy_id AS PharmacyID, language AS Language FROM presc_patient_settings ");

} // namespace

FacadeDataSet ServerList(CallContext& context)
{
    return PrescriptionLookups::DrugServerList(context, QString(kDrugDatabaseURLsSetting),
                                               QString(kDrugDatabaseRandomizeSetting));
}

FacadeDataSet PatientSettings(CallContext& context, int patientId)
{
    // The aid module is named too because AidProv registers this same function; saving names the
    // prescription module alone.
    RequireModuleAccess(context, {kPrescriptionModuleID, AidProvFacade::kAidProvisionModuleID}, JournalAccess::Read);
    RequirePatient(context.Db(), patientId);
    SqlQuery query(context.Db(), kPatientSettingsSelect + QStringLiteral("WHERE patient_id = :patient"));
    query.Bind(QStringLiteral("patient"), patientId);
    // patient_id is the primary key, so the result has one row, or none for a patient whose
    // settings are blank or were never saved.
    return ExecToDataSet(query, PatientSettingsFields());
}

void SavePatientSettings(CallContext& context, const DataSet& settings)
{
    RequireModuleAccess(context, {kPrescriptionModuleID}, JournalAccess::Write);
    // Describes the table to the shared patient record code: its name, its fields, the errors for
    // a wrong number of rows and a missing PatientID, and the field that holds the pharmacy.
    static const StoredPatientRecord records{QStringLiteral("presc_patient_settings"),
                                             PatientSettingsFields(),
                                             {kPatientSettingsRowsCode,
                                              QStringLiteral("Patient settings are saved one row at a time")},
                                             QStringLiteral("The patient settings need PatientID"),
                                             kPharmacyID};
    Database& database = context.Db();
    // Must come before the insert below, which is a plain INSERT on a table keyed by patient_id
    // and would fail if the patient's earlier row were still there.
    const PatientRecordSave save = PatientRecords::Replace(database, settings, records);
    const auto value = [&](const QString& field) { return PatientRecords::ValueOf(records, save, field); };
    // Settings left empty keep no row.
    const auto blank = [&](const QString& field) { return value(field).toString().isEmpty(); };
    // Returning here after Replace is how settings are cleared. ApoDos off, empty texts and no
    // pharmacy store nothing, while ApoDos off with language SV is still stored.
    if (!value(kApoDos).toBool() && blank(kDeliveryLocation) && blank(kInformation) && blank(kLanguage) && save.pharmacy.isNull())
        return;
    SqlQuery(database, QStringLiteral("INSERT INTO presc_patient_settings (patient_id, apodos, delivery_location, "
                                      "information, pharmacy_id, language) "
                                      "VALUES (:patient, :apodos, :location, :information, :pharmacy, :language)"))
        .Bind(QStringLiteral("patient"), save.patientId)
        .Bind(QStringLiteral("apodos"), value(kApoDos).toBool())
        .Bind(QStringLiteral("location"), SqlParameter(value(kDeliveryLocation)))
        .Bind(QStringLiteral("information"), SqlParameter(value(kInformation)))
        .Bind(QStringLiteral("pharmacy"), SqlParameter(save.pharmacy))
        .Bind(QStringLiteral("language"), SqlParameter(value(kLanguage)))
        .Exec();
}

FacadeDataSet PrescriberSettings(CallContext& context, int userId, int unitId)
{
    // Membership of the unit is asked for, not module access, as the settings belong to a user
    // within one unit. The key is user and unit, so at most one row comes back.
    RequireUnitMember(context, unitId);
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT user_id AS UserID, unit_id AS UnitID, prescriber_code AS PrescriberCode, "
                                  "workplace_code AS WorkPlaceCode, bankgiro_code AS BankGiroCode, "
                                  "plusgiro_code AS PlusGiroCode, delegate_pharmacy_list AS DelegatePharmacyList, "
                                  "central_pharmacy_list AS CentralPharmacyList, password_required AS PasswordRequired "
                                  "FROM presc_prescriber_settings WHERE user_id = :user AND unit_id = :unit"));
    query.Bind(QStringLiteral("user"), userId).Bind(QStringLiteral("unit"), unitId);
    return ExecToDataSet(query, PrescriberSettingsFields());
}

FacadeDataSet DosageCodes(CallContext& context)
{
    // Sorted by the generated code_id, so the codes come in the order they were numbered and not
    // alphabetically.
    SqlQuery query(context.Db(), QStringLiteral("SELECT short_dosage AS ShortDosage, mask_text AS MaskText "
                                                "FROM presc_dosage_codes ORDER BY code_id"));
    return ExecToDataSet(query, DosageCodeFields());
}

} // namespace qor::PrescriptionSettings
