/*
 * Reads and saves the Danish patient information, reads the prescriber records and lists the drug
 * sources. The patient calls ask for module access and the prescriber call for unit membership
 * before they touch a table. Reads turn a query into a data set whose columns carry the field
 * names through SQL aliases, while the drug sources come from a lookup shared with other
 * prescription code.
 */
#include "PrescDkSettings.h"

#include "CallContext.h"
#include "DataSet.h"
#include "EditPatientRecord.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "PatientRecords.h"
#include "PrescriptionLookups.h"
#include "PrescriptionRows.h"
#include "QueryToDataSet.h"
#include "LayoutRows.h"
#include "PrescSVFacade.h"
#include "Rights.h"
#include "ServerSettings.h"
#include "SqlQuery.h"
#include "SqlValues.h"

namespace qor::PrescDkSettings {

namespace {

using namespace PrescDkFacade;
using namespace PrescDkFacade::Fields;

// Only this value widens the search; another negative id is compared like an ordinary user id.
constexpr int kAllUsers = -1;

} // namespace

FacadeDataSet PatientInfo(CallContext& context, int patientId)
{
    // Access is checked before the patient, so a caller without it gets the access error whether
    // or not the patient exists.
    RequireModuleAccess(context, {kPrescriptionDkModuleID}, JournalAccess::Read);
    RequirePatient(context.Db(), patientId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT patient_id AS PatientID, information AS Information, "
                                                "address_id AS AddressID FROM prescdk_patient_info "
                                                "WHERE patient_id = :patient"));
    query.Bind(QStringLiteral("patient"), patientId);
    return ExecToDataSet(query, PatientInfoFields());
}

void SavePatientInfo(CallContext& context, const DataSet& info)
{
    RequireModuleAccess(context, {kPrescriptionDkModuleID}, JournalAccess::Write);
    // Built on the first call and only read afterwards. It gives the shared save code the table,
    // the fields, the error for a wrong number of rows, the text for a missing PatientID and the
    // field that holds the address.
    static const StoredPatientRecord records{QStringLiteral("prescdk_patient_info"),
                                             PatientInfoFields(),
                                             {kPatientInfoRowsCode,
                                              QStringLiteral("Patient information is saved one row at a time")},
                                             QStringLiteral("The patient information needs PatientID"),
                                             kAddressID};
    Database& database = context.Db();
    // Has to run before the INSERT: patient_id is the primary key, so a row still stored for the
    // patient would make the insert fail.
    const PatientRecordSave save = PatientRecords::Replace(database, info, records);
    SqlQuery(database, QStringLiteral("INSERT INTO prescdk_patient_info (patient_id, information, address_id) "
                                      "VALUES (:patient, :information, :address)"))
        .Bind(QStringLiteral("patient"), save.patientId)
        .Bind(QStringLiteral("information"), SqlParameter(PatientRecords::ValueOf(records, save, kInformation)))
        .Bind(QStringLiteral("address"), SqlParameter(save.pharmacy))
        .Exec();
}

FacadeDataSet Prescribers(CallContext& context, int userId, int unitId)
{
    RequireUnitMember(context, unitId);
    // With userId -1 the flag is true and the comparison with user_id no longer matters; with 7 it
    // is false and only user 7's row in the unit is left.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT user_id AS UserID, unit_id AS UnitID, authorization_id AS AuthorizationID, "
                                  "workplace_code AS WorkplaceCode, central_pharmacy_list AS CentralPharmacyList, "
                                  "delegate_pharmacy_list AS DelegatePharmacyList FROM prescdk_prescribers "
                                  "WHERE unit_id = :unit AND (:everyone OR user_id = :user) ORDER BY user_id"));
    query.Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("everyone"), userId == kAllUsers)
        .Bind(QStringLiteral("user"), userId);
    return ExecToDataSet(query, PrescriberFields());
}

FacadeDataSet DrugSources(CallContext& context)
{
    return PrescriptionLookups::DrugServerList(context, QString(kDrugSourceURLsSetting), QString(kDrugSourceRandomizeSetting));
}

} // namespace qor::PrescDkSettings
