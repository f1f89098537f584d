/*
 * Serves the agreements of the economy modules: reading and saving them, assigning one to an
 * economy unit, and listing the units that have one. The registered handlers share kAgreements and
 * the table helpers of EconomyAdmin, and each requires the system administrator before it reads or
 * writes. Three migrations change the ec_contracts table: two add columns built from kAgreements,
 * and the last lets agreement_id be null and converts the stored zeros.
 */
#include "EconomyAgreements.h"

#include "CallContext.h"
#include "Database.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "EcAdminFacade.h"
#include "EcAgreementFacade.h"
#include "EconomyAdmin.h"
#include "EconomyStore.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcAgreementFacade::Fields;
using namespace EcAgreementFacade;

namespace {

// The versions of the economy migrations that add the agreements' settings text and let an
// agreement be stored without agreement id.
constexpr int kEconomyAgreementSettingsVersion = 25;
constexpr int kEconomyAgreementWithoutIdVersion = 26;

// The key is ec_contract_id; agreement_id is a separate value that may be missing. It has no
// default here, so a row without one is stored with null and not with 0, which is an id of its
// own.
const EditableTable kAgreements = {
    QStringLiteral("ec_contracts"),
    {
        {QStringLiteral("ec_contract_id"), IntegerField(kEcContractID)},
        {QStringLiteral("ec_module_id"), IntegerField(kEcModuleID), {}, true},
        {QStringLiteral("name"), TextField(kName, kAgreementNameSize), QString()},
        {QStringLiteral("agreement_id"), IntegerField(kAgreementID)},
        {QStringLiteral("agreement_code"), TextField(kAgreementCode, kAgreementCodeSize), QString()},
        {QStringLiteral("reimbursement_limit1"), FieldDef{kReimbursementLimit1, FieldType::Currency}, 0},
        {QStringLiteral("reimbursement_limit2"), FieldDef{kReimbursementLimit2, FieldType::Currency}, 0},
        {QStringLiteral("initial_reimbursement"), FieldDef{kInitialReimbursement, FieldType::Currency}, 0},
        {QStringLiteral("start_month"), IntegerField(kStartMonth), 1},
        {QStringLiteral("reset_year"), IntegerField(kResetYear), 0},
        {QStringLiteral("active"), BooleanField(kActive), true},
        {QStringLiteral("manual_level_shift"), BooleanField(kManualLevelShift), false},
        {QStringLiteral("current_reimb_level"), IntegerField(kCurrentReimbLevel), 1},
        {QStringLiteral("ack_reimbursement"), FieldDef{kAckReimbursement, FieldType::Currency}, 0},
        {QStringLiteral("address_id"), IntegerField(kAddressID)},
        {QStringLiteral("settings"), FieldDef{kSettings, FieldType::Memo}},
    },
    QStringLiteral("ec_module_id")};

// Both bounds are allowed: for 1 to 12, the values 1 and 12 pass while 0 and 13 are refused. A
// null passes, as the field was then simply not given.
void RequireInRange(const Field& field, int low, int high)
{
    if (!field.IsNull() && (field.AsInteger() < low || field.AsInteger() > high))
        throw FacadeError(kAgreementValueCode);
}

// The loop checks the new and changed rows before anything is written, so one bad row stops the
// whole delta.
int SaveAgreements(CallContext& context, DataSet& rows)
{
    RequireSystemAdmin(context);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // Only the module's existence matters here. A missing module is reported with the same
        // code as a foreign one.
        const QVariant module = SqlQuery(context.Db(), QStringLiteral("SELECT 1 FROM ec_modules WHERE ec_module_id = :id"))
                                    .Bind(QStringLiteral("id"), rows.FieldByName(kEcModuleID).AsInteger())
                                    .ExecScalar();
        if (!module.isValid())
            throw FacadeError(EcAdminFacade::kOtherModuleCode);
        RequireInRange(rows.FieldByName(kStartMonth), 1, 12);
        RequireInRange(rows.FieldByName(kCurrentReimbLevel), 1, 3);
    }
    return EconomyAdmin::SavedId(rows, kEcContractID, ApplyEditedRows(context.Db(), kAgreements, rows));
}

// The module of the stored row the statement selects by :id; 1383 when there is none.
int ModuleOf(CallContext& context, const QString& statement, int id)
{
    // An invalid result means that no row was found, which the callers rely on to refuse an
    // unknown id.
    const QVariant module = SqlQuery(context.Db(), statement).Bind(QStringLiteral("id"), id).ExecScalar();
    if (!module.isValid())
        throw FacadeError(EcAdminFacade::kEcRecordNotFoundCode);
    return module.toInt();
}

// An agreement id of 0 or below takes the unit's agreement away. Otherwise unit and agreement must
// share a module: agreement 12 of module 3 fits a unit of module 3, but is refused for a unit of
// module 4.
void SetUnitAgreement(CallContext& context, int ecUnitId, int ecContractId)
{
    RequireSystemAdmin(context);
    const int unitModule = ModuleOf(context, QStringLiteral("SELECT ec_module_id FROM ec_units WHERE ec_unit_id = :id"),
                                    ecUnitId);
    // The test for a positive id comes first, so taking an agreement away does not look for
    // agreement 0 and fail as not found.
    if (ecContractId > 0 && ModuleOf(context, QStringLiteral("SELECT ec_module_id FROM ec_contracts WHERE ec_contract_id = :id"),
                                     ecContractId) != unitModule)
        throw FacadeError(EcAdminFacade::kOtherModuleCode);
    // Without an agreement the bound value is a null that still has the integer type.
    // GetEcUnitContract reads it back as 0.
    SqlQuery(context.Db(), QStringLiteral("UPDATE ec_units SET ec_contract_id = :contract WHERE ec_unit_id = :id"))
        .Bind(QStringLiteral("contract"), ecContractId > 0 ? QVariant(ecContractId) : QVariant(QMetaType(QMetaType::Int)))
        .Bind(QStringLiteral("id"), ecUnitId)
        .Exec();
}

// The id was stored as 0 when none was given; 0 is an id of its own now.
void AllowAgreementsWithoutId(Database& database)
{
    if (database.Kind() == DatabaseKind::PostgreSQL) {
        // The constraint has to go before the update at the end, which writes nulls into this
        // column.
        SqlQuery(database, QStringLiteral("ALTER TABLE ec_contracts ALTER COLUMN agreement_id DROP NOT NULL")).Exec();
        // The default goes as well; otherwise an insert that leaves the column out would still
        // store 0.
        SqlQuery(database, QStringLiteral("ALTER TABLE ec_contracts ALTER COLUMN agreement_id DROP DEFAULT")).Exec();
    } else {
        // On SQLite the definition of the column is exchanged as a whole, so constraint and
        // default go in one step.
        EconomySchema::RewriteColumnOnSqlite(database, QStringLiteral("ec_contracts"),
                                             QStringLiteral("agreement_id INTEGER NOT NULL DEFAULT 0"),
                                             QStringLiteral("agreement_id INTEGER"));
    }
    // This belongs in a step that runs once: a second run would also clear an id of 0 that was
    // really given later.
    SqlQuery(database, QStringLiteral("UPDATE ec_contracts SET agreement_id = NULL WHERE agreement_id = 0")).Exec();
}

} // namespace

// An agreement without units and an unknown agreement both give an empty set. The aliases in the
// select are the names of the fields listed below, and the unit id settles the order of units with
// equal names.
FacadeDataSet AgreementUnits(CallContext& context, int ecContractId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT ec_unit_id AS EcUnitID, name AS Name FROM ec_units WHERE "
                                                "ec_contract_id = :id ORDER BY name, ec_unit_id"));
    query.Bind(QStringLiteral("id"), ecContractId);
    return ExecToDataSet(query, {IntegerField(kEcUnitID), TextField(kName, 100)});
}

// Both columns take their text from kAgreements, so editing those entries changes this step as
// well.
Migration EconomyAgreementMigration()
{
    return {QString(kEconomySchemaArea),
            kEconomyAgreementVersion,
            QStringLiteral("the accumulation start month and reset year of agreements"),
            {kAgreements.AddColumnStatement(QStringLiteral("start_month")),
             kAgreements.AddColumnStatement(QStringLiteral("reset_year"))},
            {}};
}

Migration EconomyAgreementSettingsMigration()
{
    return {QString(kEconomySchemaArea),
            kEconomyAgreementSettingsVersion,
            QStringLiteral("the settings text of agreements, carried between servers by the register exchange"),
            {kAgreements.AddColumnStatement(QStringLiteral("settings"))},
            {}};
}

// The statement list is empty because the work differs by database kind; the function does it
// instead.
Migration EconomyAgreementWithoutIdMigration()
{
    return {QString(kEconomySchemaArea),
            kEconomyAgreementWithoutIdVersion,
            QStringLiteral("agreements without agreement id: the id null instead of 0"),
            {},
            AllowAgreementsWithoutId};
}

// The lambdas adapt the operations to the shared helpers. Those that call TableRows or
// SaveAgreements leave the rights check to them, and the others make it themselves.
void RegisterEconomyAgreementOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(GetEcContract, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecContractId) {
        return EconomyAdmin::TableRows(context, kAgreements, QStringLiteral("WHERE ec_contract_id = :id"), ecContractId);
    });
    dispatcher.Register(GetEcContracts, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecModuleId) {
        return EconomyAdmin::TableRows(context, kAgreements,
                                       QStringLiteral("WHERE ec_module_id = :id ORDER BY name, ec_contract_id"), ecModuleId);
    });
    dispatcher.Register(SaveEcContract, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return SaveAgreements(context, *rows); });
    // AgreementUnits checks no rights, so the check has to stand here.
    dispatcher.Register(GetEcContractUnits, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecContractId) {
        RequireSystemAdmin(context);
        return AgreementUnits(context, ecContractId);
    });
    dispatcher.Register(GetEcUnitContract, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecUnitId) {
        RequireSystemAdmin(context);
        // Called only for its exception on an unknown unit; the module is not used. A result of 0
        // below then means a unit without agreement.
        ModuleOf(context, QStringLiteral("SELECT ec_module_id FROM ec_units WHERE ec_unit_id = :id"), ecUnitId);
        return SqlQuery(context.Db(), QStringLiteral("SELECT ec_contract_id FROM ec_units WHERE ec_unit_id = :id"))
            .Bind(QStringLiteral("id"), ecUnitId)
            .ExecScalar()
            .toInt();
    });
    dispatcher.Register(SetEcUnitContract, FacadeCaller::SystemAdministrator, SetUnitAgreement);
}

} // namespace qor
