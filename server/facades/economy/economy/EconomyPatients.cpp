/*
 * Serves the patient side of the cash register: the patient and relatives, the default payer, the
 * rebates and the codes from the patient card. Reads check a right and run one select, through
 * PatientRows when the patient alone decides and through ModulePatientRows when a module does too.
 * Saves take an edited data set, refuse it whole if it holds a deleted row, and then store the new
 * and changed rows one at a time from the row the cursor stands on. What decides about rights,
 * such as a rebate's module, is read from the database and not taken from the row sent in.
 */
#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "EconomyStore.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

#include <algorithm>

namespace qor {

namespace {

// The version that gets a new number at merge time is kept in one place.
constexpr int kPatientCodesFromCardVersion = 21;

} // namespace

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

namespace {

// This makes no rights check of its own, unlike ModulePatientRows, so a caller has to make one
// first. The select has to call its parameter :patient.
FacadeDataSet PatientRows(CallContext& context, const QString& select, int patientId, const QList<FieldDef>& fields)
{
    SqlQuery query(context.Db(), select);
    query.Bind(QStringLiteral("patient"), patientId);
    return ExecToDataSet(query, fields);
}

// The module right is checked here, so Rebates and Items need no check of their own. The select
// has to use both :module and :patient.
FacadeDataSet ModulePatientRows(CallContext& context, const QString& select, int ecModuleId, int patientId,
                                const QList<FieldDef>& fields)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    SqlQuery query(context.Db(), select);
    query.Bind(QStringLiteral("module"), ecModuleId).Bind(QStringLiteral("patient"), patientId);
    return ExecToDataSet(query, fields);
}

} // namespace

FacadeDataSet EconomyPatients::Patient(CallContext& context, int patientId)
{
    // Patients belong to no module here, so being an economy user is enough. An unknown id gives
    // an answer without rows.
    EconomyRights::RequireEconomyUser(context);
    return PatientRows(context,
                       QStringLiteral("SELECT patient_id AS patientid, name AS Name, code_number AS CodeNumber, "
                                      "code_number_type AS CodeNumberType, birth_date AS BirthDate, "
                                      "home_phone AS PhoneNumber FROM patients WHERE patient_id = :patient"),
                       patientId, EcPatientFields());
}

FacadeDataSet EconomyPatients::Relatives(CallContext& context, int patientId)
{
    EconomyRights::RequireEconomyUser(context);
    // The address parts and the phone number may be null in the table and are sent as empty text;
    // the name is sent as it is stored.
    return PatientRows(context,
                       QStringLiteral("SELECT relative_id AS RelativeID, name AS Name, COALESCE(address1, '') AS Address1, "
                                      "COALESCE(address2, '') AS Address2, COALESCE(zip_code, '') AS ZipCode, "
                                      "COALESCE(city, '') AS City, COALESCE(state, '') AS State, "
                                      "COALESCE(country, '') AS Country, COALESCE(care_of, '') AS CareOf, "
                                      "COALESCE(phone_number, '') AS PhoneNumber FROM patient_relatives "
                                      "WHERE patient_id = :patient ORDER BY name, relative_id"),
                       patientId, RelativeFields());
}

FacadeDataSet EconomyPatients::DefaultPayer(CallContext& context, int patientId)
{
    EconomyRights::RequireEconomyUser(context);
    // A missing relative or address is sent as 0, which StoredId turns back into null on saving. A
    // patient with no stored default payer gives no row at all.
    return PatientRows(context,
                       QStringLiteral("SELECT patient_id AS PatientID, COALESCE(relative_id, 0) AS RelativeID, "
                                      "COALESCE(address_id, 0) AS AddressID FROM ec_patient_default_payers "
                                      "WHERE patient_id = :patient"),
                       patientId, DefaultPayerFields());
}

// Builds a data set with one fresh row in memory, with the same fields as DefaultPayer gives.
// Nothing is stored until the row comes back through SaveDefaultPayer.
FacadeDataSet EconomyPatients::NewDefaultPayer(CallContext& context)
{
    EconomyRights::RequireEconomyUser(context);
    auto payer = std::make_unique<DataSet>();
    // The fields have to be in place before Append, since the row is made from them.
    for (const FieldDef& def : DefaultPayerFields())
        payer->AddFieldDef(def);
    payer->Append();
    payer->Post();
    return payer;
}

namespace {

// The id above 0, else null.
QVariant StoredId(const Field& id)
{
    // An id of 14 is stored as 14, while 0 becomes a null variant and so NULL in the column, which
    // keeps 0 from being stored as if it were a real id.
    return id.AsInteger() > 0 ? QVariant(id.AsInteger()) : QVariant();
}

// The map's keys are the placeholder names without the colon. The select has to return something
// that is never null, such as 1, because a found row with a null value would count as missing.
bool RowExists(CallContext& context, const QString& select, const QVariantMap& values)
{
    SqlQuery query(context.Db(), select);
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        query.Bind(value.key(), value.value());
    return !query.ExecScalar().isNull();
}

// Reads the row the cursor stands on and checks it before writing: the patient has to exist, and a
// relative, if given, has to be one of that patient's.
void StoreDefaultPayer(CallContext& context, const DataSet& row)
{
    const int patientId = row.FieldByName(kPatientID).AsInteger();
    const QVariant relativeId = StoredId(row.FieldByName(kRelativeID));
    const QVariant addressId = StoredId(row.FieldByName(kAddressID));
    if (!RowExists(context, QStringLiteral("SELECT 1 FROM patients WHERE patient_id = :patient"),
                   {{QStringLiteral("patient"), patientId}}))
        throw FacadeError(kDefaultPayerPatientNotFoundCode);
    // Without a relative there is nothing to check. The patient is part of the search, so relative
    // 8 of patient 1 is refused as payer for patient 2 even though relative 8 exists.
    if (!relativeId.isNull() &&
        !RowExists(context,
                   QStringLiteral("SELECT 1 FROM patient_relatives WHERE relative_id = :relative AND patient_id = :patient"),
                   {{QStringLiteral("relative"), relativeId}, {QStringLiteral("patient"), patientId}}))
        throw FacadeError(kDefaultPayerRelativeOfAnotherPatientCode);
    // Whether to update or insert is decided by what the table holds, not by the row's status. A
    // row made by NewDefaultPayer counts as new even when the patient already has a default payer,
    // and then replaces it.
    const bool stored = RowExists(context, QStringLiteral("SELECT 1 FROM ec_patient_default_payers WHERE patient_id = :patient"),
                                  {{QStringLiteral("patient"), patientId}});
    // Both statements use the same three placeholders, so one chain of bindings fits either. A
    // placeholder added to one has to be added to the other.
    SqlQuery(context.Db(), stored ? QStringLiteral("UPDATE ec_patient_default_payers SET relative_id = :relative, "
                                                   "address_id = :address WHERE patient_id = :patient")
                                  : QStringLiteral("INSERT INTO ec_patient_default_payers (patient_id, relative_id, "
                                                   "address_id) VALUES (:patient, :relative, :address)"))
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("relative"), relativeId)
        .Bind(QStringLiteral("address"), addressId)
        .Exec();
}

} // namespace

void EconomyPatients::SaveDefaultPayer(CallContext& context, DataSet& payer)
{
    EconomyRights::RequireEconomyUser(context);
    const QList<DeltaRow> rows = payer.DeltaRows();
    // Looked for before the loop, so a data set with a deletion is refused before any of its other
    // rows is stored.
    if (std::any_of(rows.cbegin(), rows.cend(), [](const DeltaRow& row) { return row.status == RowStatus::Deleted; }))
        throw FacadeError(kDefaultPayerNotDeletedCode);
    // StoreDefaultPayer is handed the whole data set but reads just the current row; it takes it
    // as const and leaves the moving to this loop. Unchanged rows are passed over.
    for (payer.First(); !payer.Eof(); payer.Next())
        if (payer.UpdateStatus() == RowStatus::New || payer.UpdateStatus() == RowStatus::Modified)
            StoreDefaultPayer(context, payer);
}

FacadeDataSet EconomyPatients::Rebates(CallContext& context, int ecModuleId, int patientId)
{
    // The column issued_here travels under the name New, the same field that IssueRebate and
    // ChangeRebate write back to it.
    return ModulePatientRows(context,
                             QStringLiteral("SELECT tr_rebate_status_id AS TrRebateStatusID, ec_item_id AS EcItemID, "
                                            "data AS Data, valid_from AS ValidFrom, valid_to AS ValidTo, ec_module_id AS "
                                            "EcModuleID, ec_cash_reg_id AS EcCashRegID, created AS Created, created_by AS "
                                            "CreatedBy, patient_id AS patientid, func_id AS FuncID, issued_here AS New FROM "
                                            "ec_patient_rebates WHERE ec_module_id = :module AND patient_id = :patient "
                                            "ORDER BY tr_rebate_status_id"),
                             ecModuleId, patientId, PatientRebateFields());
}

namespace {

// The module of the cash register the caller uses.
int CashRegisterModule(CallContext& context, int ecCashRegId)
{
    EconomyRights::RequireCashRegisterUser(context, ecCashRegId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT ec_module_id FROM ec_cash_registers WHERE ec_cash_reg_id = :id"));
    return query.Bind(QStringLiteral("id"), ecCashRegId).ExecScalar().toInt();
}

void IssueRebate(CallContext& context, const DataSet& row)
{
    // The module follows from the register, and a module id in the row itself is not looked at.
    // The item then has to belong to that module, which keeps a register from issuing another
    // module's rebate.
    const int ecCashRegId = row.FieldByName(kEcCashRegID).AsInteger();
    const int ecModuleId = CashRegisterModule(context, ecCashRegId);
    SqlQuery item(context.Db(), QStringLiteral("SELECT 1 FROM ec_items WHERE ec_item_id = :item AND ec_module_id = :module"));
    if (item.Bind(QStringLiteral("item"), row.FieldByName(kEcItemID).AsInteger())
            .Bind(QStringLiteral("module"), ecModuleId)
            .ExecScalar()
            .isNull())
        throw FacadeError(kRebateItemOfAnotherModuleCode);
    // The time and the creator come from the server's clock and the session, not from the row. The
    // creator is a user data id, not the user id used for rights elsewhere, because Items joins
    // created_by to user_data.
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO ec_patient_rebates (patient_id, ec_module_id, ec_item_id, data, "
                                          "valid_from, valid_to, ec_cash_reg_id, created, created_by, func_id, issued_here) "
                                          "VALUES (:patient, :module, :item, :data, :from, :to, :register, :created, :user, "
                                          ":func, :new)"))
        .Bind(QStringLiteral("patient"), row.FieldByName(kPatientID).AsInteger())
        .Bind(QStringLiteral("module"), ecModuleId)
        .Bind(QStringLiteral("item"), row.FieldByName(kEcItemID).AsInteger())
        .Bind(QStringLiteral("data"), row.FieldByName(kData).AsString())
        .Bind(QStringLiteral("from"), row.FieldByName(kValidFrom).Value())
        .Bind(QStringLiteral("to"), row.FieldByName(kValidTo).Value())
        .Bind(QStringLiteral("register"), ecCashRegId)
        .Bind(QStringLiteral("created"), CurrentClock().Now())
        .Bind(QStringLiteral("user"), context.CurrentSession().userDataId)
        .Bind(QStringLiteral("func"), row.FieldByName(kFuncID).Value())
        .Bind(QStringLiteral("new"), row.FieldByName(kNew).AsBoolean())
        .Exec();
}

// The rebate is found by its id, and the right is checked against the module stored with it. A row
// that claims module 9 for a rebate stored under module 4 is still checked against 4.
void ChangeRebate(CallContext& context, const DataSet& row)
{
    const int rebateId = row.FieldByName(kTrRebateStatusID).AsInteger();
    SqlQuery stored(context.Db(), QStringLiteral("SELECT ec_module_id FROM ec_patient_rebates WHERE tr_rebate_status_id = :id"));
    const QVariant ecModuleId = stored.Bind(QStringLiteral("id"), rebateId).ExecScalar();
    if (ecModuleId.isNull())
        throw FacadeError(kRebateNotFoundCode);
    EconomyRights::RequireEcModuleUser(context, ecModuleId.toInt());
    // Just the data, the validity dates and the issued_here mark can change. Patient, module,
    // item, register and creator stay as IssueRebate stored them, whatever the row holds.
    SqlQuery(context.Db(), QStringLiteral("UPDATE ec_patient_rebates SET data = :data, valid_from = :from, valid_to = :to, "
                                          "issued_here = :new WHERE tr_rebate_status_id = :id"))
        .Bind(QStringLiteral("data"), row.FieldByName(kData).AsString())
        .Bind(QStringLiteral("from"), row.FieldByName(kValidFrom).Value())
        .Bind(QStringLiteral("to"), row.FieldByName(kValidTo).Value())
        .Bind(QStringLiteral("new"), row.FieldByName(kNew).Value())
        .Bind(QStringLiteral("id"), rebateId)
        .Exec();
}

} // namespace

void EconomyPatients::SaveRebates(CallContext& context, DataSet& rebates)
{
    EconomyRights::RequireEconomyUser(context);
    // Rebates are not deleted through this save: as with the default payer, one deleted row
    // refuses the whole data set before anything is written.
    const QList<DeltaRow> rows = rebates.DeltaRows();
    if (std::any_of(rows.cbegin(), rows.cend(), [](const DeltaRow& row) { return row.status == RowStatus::Deleted; }))
        throw FacadeError(kRebateNotDeletedCode);
    for (rebates.First(); !rebates.Eof(); rebates.Next()) {
        // Issuing and changing check rights in different ways, by the register and by the stored
        // module, so the status has to choose the function and not just the statement.
        switch (rebates.UpdateStatus()) {
        case RowStatus::New:
            IssueRebate(context, rebates);
            break;
        case RowStatus::Modified:
            ChangeRebate(context, rebates);
            break;
        // Deleted rows were refused above and unchanged ones need no write. Both are named so that
        // the switch covers the statuses without a default.
        case RowStatus::Deleted:
        case RowStatus::Unchanged:
            break;
        }
    }
}

FacadeDataSet EconomyPatients::Codes(CallContext& context, int ecModuleId, int patientId)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    // The patient card's codes are read only for a module that links patient code systems.
    if (!SqlQuery(context.Db(), QStringLiteral("SELECT 1 FROM ec_module_pat_code_systems WHERE ec_module_id = :module"))
             .Bind(QStringLiteral("module"), ecModuleId)
             .ExecScalar()
             .isValid())
        return CashSessions::Empty(PatientCodeFields());
    // A code system is a term, and its id leads both to the term's name and to the code value. The
    // scope has to be tested along with the owner, since owner_id alone does not say what kind of
    // owner it is. A linked system in which the patient has no code gives no row.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT v.code AS Code, c.alert AS Alert, t.term_name AS TermName FROM "
                                  "ec_module_pat_code_systems c JOIN report_code_values v ON v.term_id = "
                                  "c.patient_code_sys_id AND v.scope = :scope AND v.owner_id = :patient JOIN terms t ON "
                                  "t.term_id = c.patient_code_sys_id WHERE c.ec_module_id = :module ORDER BY "
                                  "t.term_name, c.patient_code_sys_id"));
    query.Bind(QStringLiteral("module"), ecModuleId)
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("scope"), QStringLiteral("patient"));
    return ExecToDataSet(query, PatientCodeFields());
}

// The patient comes before the module here, the other way round from Rebates and Codes. Both are
// plain integers, so a swapped call would compile and look up the wrong rows.
FacadeDataSet EconomyPatients::Items(CallContext& context, int patientId, int ecModuleId)
{
    // The same rebates as in Rebates, with names for showing them. The LEFT JOIN keeps a rebate
    // whose creator has no row in user_data, with CreatedByName left null.
    return ModulePatientRows(context,
                             QStringLiteral("SELECT i.name AS EcItemName, r.data AS Data, r.valid_to AS ValidTo, "
                                            "r.tr_rebate_status_id AS TrRebateStatusID, r.ec_item_id AS EcItemID, "
                                            "r.valid_from AS ValidFrom, r.issued_here AS New, d.name AS CreatedByName, "
                                            "r.created AS Created FROM ec_patient_rebates r JOIN ec_items i ON "
                                            "i.ec_item_id = r.ec_item_id LEFT JOIN user_data d ON d.user_data_id = "
                                            "r.created_by WHERE r.ec_module_id = :module AND r.patient_id = :patient "
                                            "ORDER BY r.tr_rebate_status_id"),
                             ecModuleId, patientId, PatientEcItemFields());
}

Migration EconomyPatients::CodesFromCardMigration()
{
    // Codes reads the patient card's values from report_code_values, so the module's own table of
    // codes is dropped. Its rows go with it, as no statement here copies them.
    return {QString(kEconomySchemaArea),
            kPatientCodesFromCardVersion,
            QStringLiteral("the patients' codes in a module are those of the patient card"),
            {QStringLiteral("DROP TABLE ec_patient_module_codes")},
            {}};
}

} // namespace qor
