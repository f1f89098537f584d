/*
 * Serves the settings and look-up lists around prescribing: the drug database's addresses, patient
 * and prescriber settings, dosage codes, message receivers, and the warnings and attention signals
 * of a casebook. Readers of patient, prescriber or casebook data check the caller's access before
 * they query. SQL column aliases carry the field names of the layout that goes with the query into
 * ExecToDataSet. Saving patient settings is the one write: it replaces the patient's row as a
 * whole. Nothing is kept between calls; the database comes from the CallContext.
 */
#include "PrescriptionSettingsLookups.h"

#include "AidProvFacade.h"
#include "CallContext.h"
#include "CurrentWarnings.h"
#include "DataSet.h"
#include "EditPatientRecord.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "LayoutRows.h"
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

// Ends in a space after the table name, so that a WHERE clause can be appended directly.
const QString kPatientSettingsSelect = QStringLiteral(
    "SELECT patient_id AS PatientID, apodos AS ApoDos, delivery_location AS DeliveryLocation, "
    "information AS Information, pharmacy_id AS PharmacyID, language AS Language FROM presc_patient_settings ");

// The casebook's warnings or attention signals: the table and its id column are the code's.
FacadeDataSet CasebookSignals(CallContext& context, const QString& table, const QString& idColumn, const QList<FieldDef>& fields,
                              int patientId, int journalTypeId)
{
    // Comes before the query is built, so a caller without read access to the journal type never
    // reaches the table.
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // Table and column names cannot be bound as SQL parameters, so they are inserted as text,
    // while patient and type are bound. For attention signals, %1 becomes patient_attentions and
    // both places of %2 become attention_id. The id takes the name of the layout's first field, so
    // a layout passed in here must not be empty and must start with its id field.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %2 AS %3, text AS Text, atc_code AS ATCCode, atc_code_desc AS ATCCodeDesc, "
                                  "comment AS Comment, category AS Category, cancel_data_row_id AS CancelDataRowID "
                                  "FROM %1 WHERE patient_id = :patient AND journal_type_id = :type ORDER BY %2")
                       .arg(table, idColumn, fields.first().name));
    query.Bind(QStringLiteral("patient"), patientId).Bind(QStringLiteral("type"), journalTypeId);
    return ExecToDataSet(query, fields);
}

// Answers null for "no pharmacy", the id for a registered address, and throws for an id the
// register lacks.
QVariant PharmacyOf(Database& database, const QVariant& pharmacyId)
{
    // Null, 0 and negative ids mean that no pharmacy is chosen. Text that is no number converts to
    // 0 and counts as none too.
    if (pharmacyId.isNull() || pharmacyId.toInt() <= 0)
        return {};
    const QVariant found = SqlQuery(database, QStringLiteral("SELECT address_id FROM addresses WHERE address_id = :id"))
                               .Bind(QStringLiteral("id"), pharmacyId)
                               .ExecScalar();
    // The id was a real one (above 0) but no row came back, which is an error and not an empty
    // choice.
    if (found.isNull())
        throw FacadeProtocolError(QStringLiteral("The pharmacy is no address of the register"));
    return found.toInt();
}

} // namespace

// Builds a single row whose two values must stay in the order of ServerListFields(). The second
// value is true for the exact text "1" and false for other text, so a setting of "true" counts as
// off.
FacadeDataSet ServerList(CallContext& context)
{
    auto list = LayoutRowsToDataSet(ServerListFields(), {{ServerSetting(context.Db(), QString(kDrugDatabaseURLsSetting)),
                                                          ServerSetting(context.Db(), QString(kDrugDatabaseRandomizeSetting)) ==
                                                              QLatin1StringView("1")}});
    return list;
}

// Answers at most the patient's stored settings. A patient whose settings were saved blank has no
// row, so callers must expect an empty data set.
FacadeDataSet PatientSettings(CallContext& context, int patientId)
{
    // Reading names the aid provision module beside the prescription module; saving names the
    // prescription module alone.
    RequireModuleAccess(context, {kPrescriptionModuleID, AidProvFacade::kAidProvisionModuleID}, JournalAccess::Read);
    RequirePatient(context.Db(), patientId);
    SqlQuery query(context.Db(), kPatientSettingsSelect + QStringLiteral("WHERE patient_id = :patient"));
    query.Bind(QStringLiteral("patient"), patientId);
    return ExecToDataSet(query, PatientSettingsFields());
}

// Saves by deleting the patient's row and inserting a new one, so the incoming row must carry the
// complete settings: a field sent empty loses its stored value.
void SavePatientSettings(CallContext& context, const DataSet& settings)
{
    RequireModuleAccess(context, {kPrescriptionModuleID}, JournalAccess::Write);
    const QList<FieldDef> layout = PatientSettingsFields();
    const PrescriptionRows::DeltaRowValues row = PrescriptionRows::TheOnlyRow(settings, layout, kPatientSettingsRowsCode);
    // A deleted row is refused because settings are cleared in another way, by saving them blank.
    if (row.status == RowStatus::Deleted)
        throw FacadeError(kPatientSettingsRowsCode, QStringLiteral("Patient settings are saved one row at a time"));
    // Looks a value up by field name, so the code below does not depend on the order of fields in
    // the layout.
    const auto value = [&](const QString& field) { return row.values[PrescriptionRows::FieldIndex(layout, field)]; };
    const QVariant patientId = value(kPatientID);
    if (patientId.isNull())
        throw FacadeProtocolError(QStringLiteral("The patient settings need PatientID"));
    Database& database = context.Db();
    RequirePatient(database, patientId.toInt());
    // Resolved before the DELETE, so an unknown pharmacy is refused while the old settings are
    // still untouched.
    const QVariant pharmacy = PharmacyOf(database, value(kPharmacyID));
    SqlQuery(database, QStringLiteral("DELETE FROM presc_patient_settings WHERE patient_id = :patient"))
        .Bind(QStringLiteral("patient"), patientId)
        .Exec();
    // Settings left empty keep no row.
    const auto blank = [&](const QString& field) { return value(field).toString().isEmpty(); };
    // With ApoDos false, empty texts and pharmacy 0 (made null by PharmacyOf), the old row is gone
    // and the method stops here. ApoDos true alone is enough to store a row, and so is a text of
    // mere spaces, since nothing is trimmed.
    if (!value(kApoDos).toBool() && blank(kDeliveryLocation) && blank(kInformation) && blank(kLanguage) && pharmacy.isNull())
        return;
    SqlQuery(database, QStringLiteral("INSERT INTO presc_patient_settings (patient_id, apodos, delivery_location, "
                                      "information, pharmacy_id, language) "
                                      "VALUES (:patient, :apodos, :location, :information, :pharmacy, :language)"))
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("apodos"), value(kApoDos).toBool())
        .Bind(QStringLiteral("location"), SqlParameter(value(kDeliveryLocation)))
        .Bind(QStringLiteral("information"), SqlParameter(value(kInformation)))
        .Bind(QStringLiteral("pharmacy"), SqlParameter(pharmacy))
        .Bind(QStringLiteral("language"), SqlParameter(value(kLanguage)))
        .Exec();
}

// Settings belong to a user within a unit, so the same user can have other codes in another unit.
// Without a row for the pair the answer is empty.
FacadeDataSet PrescriberSettings(CallContext& context, int userId, int unitId)
{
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

// The rows come in code_id order, and code_id itself is not returned, so the client has to keep
// the row order if it matters.
FacadeDataSet DosageCodes(CallContext& context)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT short_dosage AS ShortDosage, mask_text AS MaskText "
                                                "FROM presc_dosage_codes ORDER BY code_id"));
    return ExecToDataSet(query, DosageCodeFields());
}

FacadeDataSet MessageReceivers(CallContext& context, const QString& messageType)
{
    // An address is listed when it takes the message type and both the type and the address are
    // active; switching off the type empties its list. The address id settles the order of
    // receivers with equal names.
    SqlQuery query(context.Db(), QStringLiteral("SELECT a.address_id AS AddressID, a.name AS Name, a.eid AS EID "
                                                "FROM addresses a JOIN address_message_types m ON m.address_id = a.address_id "
                                                "JOIN msg_types t ON t.msg_type = m.msg_type "
                                                "WHERE m.msg_type = :type AND t.active = :yes AND a.active = :yes "
                                                "ORDER BY a.name, a.address_id"));
    query.Bind(QStringLiteral("type"), messageType).Bind(QStringLiteral("yes"), true);
    return ExecToDataSet(query, ReceiverFields());
}

// The warning rows keep no category; a current warning is in force (CancelDataRowID 0).
FacadeDataSet PatientWarnings(CallContext& context, int patientId, int journalTypeId)
{
    // WarningID is filled from the field that CurrentWarnings knows as DataRowID.
    return CurrentWarnings(context, patientId, journalTypeId,
                           {.fields = WarningFields(),
                            .warningFieldOf = {{kWarningID, QStringLiteral("DataRowID")}},
                            .fixed = {{kCancelDataRowID, 0}, {kCategory, QString()}}});
}

// The query behind this does not filter on cancellation: cancelled signals come along, and
// CancelDataRowID tells them apart.
FacadeDataSet PatientAttentions(CallContext& context, int patientId, int journalTypeId)
{
    return CasebookSignals(context, QStringLiteral("patient_attentions"), QStringLiteral("attention_id"), AttentionFields(),
                           patientId, journalTypeId);
}

} // namespace qor::PrescriptionSettings
