/*
 * Answers the economy client's questions about a patient: personal details, relatives, default
 * payer, rebates, module codes and items. Each method supplies a select and the field list that
 * goes with it, and one of two helpers binds the ids and runs it. PatientRows leaves the rights
 * check to its caller, whereas ModulePatientRows makes it itself, so a new method has to know
 * which helper it uses.
 */
#include "CallContext.h"
#include "EconomyStore.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcClientFacade;

namespace {

// Checks no rights, so callers call RequireEconomyUser first. The select must contain the
// placeholder :patient.
FacadeDataSet PatientRows(CallContext& context, const QString& select, int patientId, const QList<FieldDef>& fields)
{
    SqlQuery query(context.Db(), select);
    query.Bind(QStringLiteral("patient"), patientId);
    return ExecToDataSet(query, fields);
}

// The check comes before the query, so someone who does not use the module gets an error and not
// an empty result. The select must contain both :module and :patient.
FacadeDataSet ModulePatientRows(CallContext& context, const QString& select, int ecModuleId, int patientId,
                                const QList<FieldDef>& fields)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    SqlQuery query(context.Db(), select);
    query.Bind(QStringLiteral("module"), ecModuleId).Bind(QStringLiteral("patient"), patientId);
    return ExecToDataSet(query, fields);
}

} // namespace

// Being a user of some cash register is enough here, as no module is involved. An unknown patient
// id matches no row and raises no error in this method.
FacadeDataSet EconomyPatients::Patient(CallContext& context, int patientId)
{
    EconomyRights::RequireEconomyUser(context);
    return PatientRows(context,
                       QStringLiteral("SELECT patient_id AS patientid, name AS Name, code_number AS CodeNumber, "
                                      "code_number_type AS CodeNumberType, birth_date AS BirthDate, "
                                      "home_phone AS PhoneNumber FROM patients WHERE patient_id = :patient"),
                       patientId, EcPatientFields());
}

// COALESCE turns missing address parts and phone numbers into empty text, so those columns are
// never null. The relative_id in the ordering keeps relatives of the same name in a fixed order.
FacadeDataSet EconomyPatients::Relatives(CallContext& context, int patientId)
{
    EconomyRights::RequireEconomyUser(context);
    return PatientRows(context,
                       QStringLiteral("SELECT relative_id AS RelativeID, name AS Name, COALESCE(address1, '') AS Address1, "
                                      "COALESCE(address2, '') AS Address2, COALESCE(zip_code, '') AS ZipCode, "
                                      "COALESCE(city, '') AS City, COALESCE(state, '') AS State, "
                                      "COALESCE(country, '') AS Country, COALESCE(care_of, '') AS CareOf, "
                                      "COALESCE(phone_number, '') AS PhoneNumber FROM patient_relatives "
                                      "WHERE patient_id = :patient ORDER BY name, relative_id"),
                       patientId, RelativeFields());
}

// A missing relative or address reads as 0: a row with relative 12 and no address gives 12 and 0.
// A patient without a stored payer gives no row at all, which differs from a row with two zeros.
FacadeDataSet EconomyPatients::DefaultPayer(CallContext& context, int patientId)
{
    EconomyRights::RequireEconomyUser(context);
    return PatientRows(context,
                       QStringLiteral("SELECT COALESCE(relative_id, 0) AS RelativeID, COALESCE(address_id, 0) AS AddressID "
                                      "FROM ec_patient_default_payers WHERE patient_id = :patient"),
                       patientId, DefaultPayerFields());
}

// The validity dates are returned but not filtered on, so expired and future rebates are included
// and the reader has to compare the dates.
FacadeDataSet EconomyPatients::Rebates(CallContext& context, int ecModuleId, int patientId)
{
    return ModulePatientRows(context,
                             QStringLiteral("SELECT tr_rebate_status_id AS TrRebateStatusID, ec_item_id AS EcItemID, "
                                            "data AS Data, valid_from AS ValidFrom, valid_to AS ValidTo FROM "
                                            "ec_patient_rebates WHERE ec_module_id = :module AND patient_id = :patient "
                                            "ORDER BY tr_rebate_status_id"),
                             ecModuleId, patientId, PatientRebateFields());
}

FacadeDataSet EconomyPatients::Codes(CallContext& context, int ecModuleId, int patientId)
{
    return ModulePatientRows(context,
                             QStringLiteral("SELECT code_type AS EcCodeType, code AS Code FROM ec_patient_module_codes "
                                            "WHERE ec_module_id = :module AND patient_id = :patient ORDER BY code_type"),
                             ecModuleId, patientId, PatientCodeFields());
}

// Takes the patient before the module, the reverse of Rebates and Codes. Both are plain integers,
// so swapped arguments would compile and simply look up the wrong rows. The data is that of
// Rebates, with the item's name joined in instead of its id.
FacadeDataSet EconomyPatients::Items(CallContext& context, int patientId, int ecModuleId)
{
    return ModulePatientRows(context,
                             QStringLiteral("SELECT i.name AS EcItemName, r.data AS Data, r.valid_to AS ValidTo FROM "
                                            "ec_patient_rebates r JOIN ec_items i ON i.ec_item_id = r.ec_item_id "
                                            "WHERE r.ec_module_id = :module AND r.patient_id = :patient "
                                            "ORDER BY r.tr_rebate_status_id"),
                             ecModuleId, patientId, PatientEcItemFields());
}

} // namespace qor
