/*
 * Registers the console's administration operations for the economy and holds the migration that
 * adds their columns. Lists go through NamedRows, which checks the right, binds one id and returns
 * the rows as a data set. Links between two records are described by LinkTable constants, so
 * AddLink and RemoveLink serve the four link tables with the same code.
 * RegisterEconomyAdminOperations is the entry point: it registers the table operations itself and
 * then calls the other groups.
 */
#include "EconomyAdmin.h"
#include "EconomyCodeSystems.h"
#include "EconomyAgreements.h"
#include "EconomyProfiles.h"
#include "EconomyFileExports.h"

#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EcAdminFacade.h"
#include "EconomyStore.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcAdminFacade::Fields;

namespace {

// What the console sets of modules, cash registers and units beyond what the cash registers
// read, and the profiles and reimbursement unit prices their dialogs choose from.
const QStringList kAdminColumns = {
    QStringLiteral("CREATE TABLE ec_module_profiles (ec_module_profile_id {id}, "
                   "ec_module_id INTEGER NOT NULL REFERENCES ec_modules (ec_module_id), name VARCHAR(100) NOT NULL, "
                   "active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("CREATE TABLE ec_price_levels (ec_price_level_id {id}, "
                   "ec_module_id INTEGER NOT NULL REFERENCES ec_modules (ec_module_id), name VARCHAR(100) NOT NULL, "
                   "comp_unit_price BIGINT NOT NULL DEFAULT 0, active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("ALTER TABLE ec_modules ADD COLUMN ec_item_type_id INTEGER REFERENCES ec_item_types (ec_item_type_id)"),
    QStringLiteral("ALTER TABLE ec_modules ADD COLUMN status_ec_item_type_id INTEGER REFERENCES ec_item_types "
                   "(ec_item_type_id)"),
    QStringLiteral("ALTER TABLE ec_cash_registers ADD COLUMN ec_module_profile_id INTEGER REFERENCES ec_module_profiles "
                   "(ec_module_profile_id)"),
    QStringLiteral("ALTER TABLE ec_cash_registers ADD COLUMN receipt_serie INTEGER NOT NULL DEFAULT 1"),
    QStringLiteral("ALTER TABLE ec_cash_registers ADD COLUMN invoice_serie INTEGER NOT NULL DEFAULT 1"),
    QStringLiteral("ALTER TABLE ec_cash_registers ADD COLUMN invoice_basis_serie INTEGER NOT NULL DEFAULT 1"),
    QStringLiteral("ALTER TABLE ec_cash_registers ADD COLUMN last_number1 INTEGER NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE ec_cash_registers ADD COLUMN last_number2 INTEGER NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE ec_cash_registers ADD COLUMN last_number3 INTEGER NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE ec_units ADD COLUMN sort_order INTEGER NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE ec_units ADD COLUMN ec_price_level_id INTEGER REFERENCES ec_price_levels "
                   "(ec_price_level_id)"),
};

// The two leading fields that the lists share: an id under the given name, and the name.
QList<FieldDef> NamedIdFields(const QString& idField)
{
    return {IntegerField(idField), TextField(kName, 200)};
}

// The statement must use :id as its parameter and alias its columns to the field names declared
// here. Columns beyond id and name must be listed in extraFields, as Active is for the categories.
FacadeDataSet NamedRows(CallContext& context, const QString& statement, const QString& idField, int id,
                        QList<FieldDef> extraFields = {})
{
    // The right is checked before the query runs, in addition to the caller kind given at
    // registration.
    RequireSystemAdmin(context);
    SqlQuery query(context.Db(), statement);
    query.Bind(QStringLiteral("id"), id);
    return ExecToDataSet(query, NamedIdFields(idField) + extraFields);
}

// One link table between two records, each checked to exist before a link is added.
struct LinkTable {
    // Table and column names cannot be bound as parameters, so they are put into the statement
    // text from these constants, while the ids stay bound.
    const char* table;
    const char* ownerColumn;
    const char* memberColumn;
    const char* ownerExists;  // a select of 1 by :id
    const char* memberExists; // a select of 1 by :id
};

// The constants live at namespace scope because the handlers made in RegisterLink keep references
// to them. The two existence statements of this one are also used by RequireUnitOfRegistersModule.
const LinkTable kRegisterUnits = {"ec_cash_register_units", "ec_cash_reg_id", "ec_unit_id",
                                  "SELECT 1 FROM ec_cash_registers WHERE ec_cash_reg_id = :id",
                                  "SELECT 1 FROM ec_units WHERE ec_unit_id = :id"};
const LinkTable kRegisterUsers = {"ec_cash_register_users", "ec_cash_reg_id", "user_id",
                                  "SELECT 1 FROM ec_cash_registers WHERE ec_cash_reg_id = :id",
                                  "SELECT 1 FROM users WHERE user_id = :id"};
// The economy unit is the owner side of the link and the user the member side, although the table
// calls the users owners. The ids passed to AddLink and RemoveLink must follow that order.
const LinkTable kUnitOwners = {"ec_unit_owners", "ec_unit_id", "user_id", "SELECT 1 FROM ec_units WHERE ec_unit_id = :id",
                               "SELECT 1 FROM users WHERE user_id = :id"};
// Two kinds of unit meet here: ec_unit_id is the economy unit and unit_id the care unit. Both are
// plain integers, so the compiler does not notice if they are swapped.
const LinkTable kUnitQorUnits = {"ec_unit_units", "ec_unit_id", "unit_id", "SELECT 1 FROM ec_units WHERE ec_unit_id = :id",
                                 "SELECT 1 FROM units WHERE unit_id = :id"};

// The statement selects the constant 1, so a valid result means that a row was found and an
// invalid one that there was none.
bool Exists(CallContext& context, const char* statement, int id)
{
    return SqlQuery(context.Db(), QString::fromLatin1(statement)).Bind(QStringLiteral("id"), id).ExecScalar().isValid();
}

// For kUnitOwners this gives "ec_unit_id = :owner AND user_id = :member". The parameter names are
// the same for each link table, which lets RunLink bind them without knowing the columns.
QString LinkCondition(const LinkTable& link)
{
    return QStringLiteral("%1 = :owner AND %2 = :member").arg(QLatin1String(link.ownerColumn), QLatin1String(link.memberColumn));
}

// The statement must contain both :owner and :member. The number of affected rows is not looked
// at, so a delete that matches nothing passes quietly.
void RunLink(CallContext& context, const QString& statement, int ownerId, int memberId)
{
    SqlQuery(context.Db(), statement).Bind(QStringLiteral("owner"), ownerId).Bind(QStringLiteral("member"), memberId).Exec();
}

// Both records must exist, or the call ends with the not-found error before anything is written.
// Adding user 12 to unit 7 a second time finds the link and leaves the table as it was, without an
// error.
void AddLink(CallContext& context, const LinkTable& link, int ownerId, int memberId)
{
    RequireSystemAdmin(context);
    if (!Exists(context, link.ownerExists, ownerId) || !Exists(context, link.memberExists, memberId))
        throw FacadeError(EcAdminFacade::kEcRecordNotFoundCode);
    // Looks for the same pair of ids that the insert would write, so that a repeated add does not
    // make a second row.
    const QVariant linked =
        SqlQuery(context.Db(), QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(QLatin1String(link.table), LinkCondition(link)))
            .Bind(QStringLiteral("owner"), ownerId)
            .Bind(QStringLiteral("member"), memberId)
            .ExecScalar();
    if (!linked.isValid())
        RunLink(context,
                QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (:owner, :member)")
                    .arg(QLatin1String(link.table), QLatin1String(link.ownerColumn), QLatin1String(link.memberColumn)),
                ownerId, memberId);
}

// The records are not checked to exist, unlike in AddLink: removing a link that is not there
// deletes no row and raises no error here.
void RemoveLink(CallContext& context, const LinkTable& link, int ownerId, int memberId)
{
    RequireSystemAdmin(context);
    RunLink(context, QStringLiteral("DELETE FROM %1 WHERE %2").arg(QLatin1String(link.table), LinkCondition(link)), ownerId,
            memberId);
}

// 1383 for no such register or unit, 1382 unless the unit belongs to the cash register's module.
void RequireUnitOfRegistersModule(CallContext& context, int ecCashRegId, int ecUnitId)
{
    // The join gives a row when both records exist and share a module, so the usual case is
    // settled with one query.
    const QVariant same = SqlQuery(context.Db(), QStringLiteral("SELECT 1 FROM ec_cash_registers r JOIN ec_units e ON "
                                                                "e.ec_module_id = r.ec_module_id WHERE r.ec_cash_reg_id = "
                                                                ":register AND e.ec_unit_id = :unit"))
                              .Bind(QStringLiteral("register"), ecCashRegId)
                              .Bind(QStringLiteral("unit"), ecUnitId)
                              .ExecScalar();
    if (same.isValid())
        return;
    // Reached when the join found nothing, and needed to tell the two causes apart. A register of
    // module 1 and a unit of module 2 both exist, so they pass this test and end in the
    // other-module error; an unknown id ends here.
    if (!Exists(context, kRegisterUnits.ownerExists, ecCashRegId) || !Exists(context, kRegisterUnits.memberExists, ecUnitId))
        throw FacadeError(EcAdminFacade::kEcRecordNotFoundCode);
    throw FacadeError(EcAdminFacade::kOtherModuleCode);
}

// An SQL expression for the user's name, put in for %1 in the two user lists below. Both
// statements alias the users table as u, and that alias should be kept.
const QString& kUserName = kEconomyUserName;

// A template because the operation constants may differ in type. The handlers capture link by
// reference and run long after this function has returned, so pass a namespace-scope constant, not
// a local or a temporary.
template <typename Operation>
void RegisterLink(Dispatcher& dispatcher, const Operation& operation, const LinkTable& link, bool add)
{
    if (add)
        dispatcher.Register(operation, FacadeCaller::SystemAdministrator,
                            [&link](CallContext& context, int ownerId, int memberId) {
                                AddLink(context, link, ownerId, memberId);
                            });
    else
        dispatcher.Register(operation, FacadeCaller::SystemAdministrator,
                            [&link](CallContext& context, int ownerId, int memberId) {
                                RemoveLink(context, link, ownerId, memberId);
                            });
}

} // namespace

// The statements run against tables that already hold rows, so each new NOT NULL column has a
// default. Their order matters: ec_module_profiles and ec_price_levels are created before the
// columns that refer to them are added.
Migration EconomyAdminMigration()
{
    return {QString(kEconomySchemaArea),
            4,
            QStringLiteral("application profiles and reimbursement unit prices; main and status item types of modules; "
                           "profiles, number series and last numbers of cash registers; sort order and price of units"),
            kAdminColumns,
            {}};
}

void EconomyAdmin::RegisterLinkOperations(Dispatcher& dispatcher)
{
    using namespace EcAdminFacade;
    // The id passed in is the module's, while the id returned in each row is the profile's. The
    // profile id after the name in the sort keeps profiles of the same name in a fixed order.
    dispatcher.Register(GetEcModuleProfiles, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecModuleId) {
        return NamedRows(context,
                         QStringLiteral("SELECT ec_module_profile_id AS EcModuleProfileID, name AS Name FROM "
                                        "ec_module_profiles WHERE ec_module_id = :id ORDER BY name, ec_module_profile_id"),
                         kEcModuleProfileID, ecModuleId);
    });
    // Inactive categories are listed as well; the Active field lets the caller tell them apart.
    dispatcher.Register(GetEcCategories, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecModuleId) {
        return NamedRows(context,
                         QStringLiteral("SELECT ec_category_id AS EcCategoryID, name AS Name, active AS Active FROM "
                                        "ec_categories WHERE ec_module_id = :id ORDER BY name, ec_category_id"),
                         kEcCategoryID, ecModuleId, {BooleanField(kActive)});
    });
    // The unit price is stored as a whole number of ten-thousandths, so it is declared as
    // Currency: a stored 250000 stands for 25. Inactive price levels are included and marked by
    // Active.
    dispatcher.Register(GetEcPriceLevels, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecModuleId) {
        return NamedRows(context,
                         QStringLiteral("SELECT ec_price_level_id AS EcPriceLevelID, name AS Name, comp_unit_price AS "
                                        "CompUnitPrice, active AS Active FROM ec_price_levels WHERE ec_module_id = :id "
                                        "ORDER BY name, ec_price_level_id"),
                         kEcPriceLevelID, ecModuleId, {FieldDef{kCompUnitPrice, FieldType::Currency}, BooleanField(kActive)});
    });
    dispatcher.Register(GetCashRegisterEcUnits, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecCashRegId) {
        return NamedRows(context,
                         QStringLiteral("SELECT e.ec_unit_id AS EcUnitID, e.name AS Name FROM ec_cash_register_units r "
                                        "JOIN ec_units e ON e.ec_unit_id = r.ec_unit_id WHERE r.ec_cash_reg_id = :id "
                                        "ORDER BY e.name, e.ec_unit_id"),
                         kEcUnitID, ecCashRegId);
    });
    // Written out instead of using RegisterLink because this link has one more rule: the unit must
    // belong to the register's module. AddLink alone would accept a unit of another module.
    dispatcher.Register(AddEcUnitToCashRegister, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, int ecCashRegId, int ecUnitId) {
                            // Comes first so that the module check does not query or answer for a
                            // caller without the right; AddLink checks the right again.
                            RequireSystemAdmin(context);
                            RequireUnitOfRegistersModule(context, ecCashRegId, ecUnitId);
                            AddLink(context, kRegisterUnits, ecCashRegId, ecUnitId);
                        });
    // Removal needs no module check, so the general form is enough.
    RegisterLink(dispatcher, RemoveEcUnitFromCashRegister, kRegisterUnits, false);
    // A user can have several user_data rows, and the subselect picks the one with the highest id:
    // of rows 3 and 8 it takes 8. Joining without it would list the user once per row. The LEFT
    // JOIN keeps users who have no such row, and COALESCE gives them an empty title and initial.
    // The sort is by position, name and then id, since the name is an inserted expression.
    dispatcher.Register(GetCashRegisterUsers, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecCashRegId) {
        return NamedRows(context,
                         QStringLiteral("SELECT u.user_id AS UserID, %1 AS Name, COALESCE(d.title, '') AS Title, "
                                        "COALESCE(d.initial, '') AS Initial, u.login_name AS UserName, u.active AS "
                                        "Active FROM ec_cash_register_users r JOIN users u ON u.user_id = r.user_id "
                                        "LEFT JOIN user_data d ON d.user_data_id = (SELECT MAX(n.user_data_id) FROM "
                                        "user_data n WHERE n.user_id = u.user_id) WHERE r.ec_cash_reg_id = :id "
                                        "ORDER BY 2, 1")
                             .arg(kUserName),
                         kUserID, ecCashRegId,
                         {TextField(QStringLiteral("Title"), 100), TextField(QStringLiteral("Initial"), 20),
                          TextField(QStringLiteral("UserName"), 100), BooleanField(kActive)});
    });
    RegisterLink(dispatcher, AddCashRegisterUser, kRegisterUsers, true);
    RegisterLink(dispatcher, RemoveCashRegisterUser, kRegisterUsers, false);
    // Sorted by column position, as in the list of cash register users, so Name must stay the
    // second column and UserID the first.
    dispatcher.Register(GetEcUnitOwners, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecUnitId) {
        return NamedRows(context,
                         QStringLiteral("SELECT u.user_id AS UserID, %1 AS Name FROM ec_unit_owners o JOIN users u ON "
                                        "u.user_id = o.user_id WHERE o.ec_unit_id = :id ORDER BY 2, 1")
                             .arg(kUserName),
                         kUserID, ecUnitId);
    });
    RegisterLink(dispatcher, AddEcUnitOwner, kUnitOwners, true);
    RegisterLink(dispatcher, RemoveEcUnitOwner, kUnitOwners, false);
    // Here :id is the economy unit, and the rows returned are the care units linked to it.
    dispatcher.Register(GetEcUnitQorUnits, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecUnitId) {
        return NamedRows(context,
                         QStringLiteral("SELECT n.unit_id AS UnitID, n.name AS Name FROM ec_unit_units t JOIN units n ON "
                                        "n.unit_id = t.unit_id WHERE t.ec_unit_id = :id ORDER BY n.name, n.unit_id"),
                         kUnitID, ecUnitId);
    });
    RegisterLink(dispatcher, AddEcUnitQorUnit, kUnitQorUnits, true);
    RegisterLink(dispatcher, RemoveEcUnitQorUnit, kUnitQorUnits, false);
}

void RegisterEconomyAdminOperations(Dispatcher& dispatcher)
{
    using namespace EcAdminFacade;
    using namespace EconomyAdmin;
    // The text is appended as it stands, so it may be an ordering without a condition; this one
    // needs no id and leaves the default.
    dispatcher.Register(GetEcModules, FacadeCaller::SystemAdministrator, [](CallContext& context) {
        return TableRows(context, kEcModules, QStringLiteral("ORDER BY name, ec_module_id"));
    });
    dispatcher.Register(GetEcModule, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecModuleId) {
        return TableRows(context, kEcModules, QStringLiteral("WHERE ec_module_id = :id"), ecModuleId);
    });
    // The condition is never true, so the result has the table's fields and no rows: an empty form
    // for the console to fill in and send to the save.
    dispatcher.Register(GetNewEcModule, FacadeCaller::SystemAdministrator,
                        [](CallContext& context) { return TableRows(context, kEcModules, QStringLiteral("WHERE 1 = 0")); });
    // Both using directives bring in a SaveEcModule, the operation and the function that carries
    // it out. The bare name would be ambiguous, so each use is qualified; the other three saves
    // follow the same pattern.
    dispatcher.Register(EcAdminFacade::SaveEcModule, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) {
                            return EconomyAdmin::SaveEcModule(context, *rows);
                        });
    // The id in this condition is the module's, while GetCashRegister below passes the register's
    // own id through the same :id parameter.
    dispatcher.Register(GetCashRegisters, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecModuleId) {
        return TableRows(context, kCashRegisters, QStringLiteral("WHERE ec_module_id = :id ORDER BY name, ec_cash_reg_id"),
                         ecModuleId);
    });
    dispatcher.Register(GetCashRegister, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecCashRegId) {
        return TableRows(context, kCashRegisters, QStringLiteral("WHERE ec_cash_reg_id = :id"), ecCashRegId);
    });
    dispatcher.Register(GetNewCashRegister, FacadeCaller::SystemAdministrator,
                        [](CallContext& context) { return TableRows(context, kCashRegisters, QStringLiteral("WHERE 1 = 0")); });
    dispatcher.Register(EcAdminFacade::SaveCashRegister, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) {
                            return EconomyAdmin::SaveCashRegister(context, *rows);
                        });
    // The sort order set in the console comes first, then the name. Units that still have the
    // default sort order of 0 therefore stand together, by name.
    dispatcher.Register(GetEcUnits, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecModuleId) {
        return TableRows(context, kEcUnits, QStringLiteral("WHERE ec_module_id = :id ORDER BY sort_order, name, ec_unit_id"),
                         ecModuleId);
    });
    dispatcher.Register(GetEcUnit, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecUnitId) {
        return TableRows(context, kEcUnits, QStringLiteral("WHERE ec_unit_id = :id"), ecUnitId);
    });
    dispatcher.Register(GetNewEcUnit, FacadeCaller::SystemAdministrator,
                        [](CallContext& context) { return TableRows(context, kEcUnits, QStringLiteral("WHERE 1 = 0")); });
    dispatcher.Register(EcAdminFacade::SaveEcUnit, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return EconomyAdmin::SaveEcUnit(context, *rows); });
    dispatcher.Register(GetEcItemType, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecItemTypeId) {
        return TableRows(context, kEcItemTypes, QStringLiteral("WHERE ec_item_type_id = :id"), ecItemTypeId);
    });
    dispatcher.Register(GetNewEcItemType, FacadeCaller::SystemAdministrator,
                        [](CallContext& context) { return TableRows(context, kEcItemTypes, QStringLiteral("WHERE 1 = 0")); });
    dispatcher.Register(EcAdminFacade::SaveEcItemType, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) {
                            return EconomyAdmin::SaveEcItemType(context, *rows);
                        });
    // These calls complete the set of administration operations. A group left out here would not
    // be registered through this function, and its operations would have no handler from it.
    RegisterLinkOperations(dispatcher);
    RegisterCatalogueOperations(dispatcher);
    RegisterEconomyCodeSystemOperations(dispatcher);
    RegisterEconomyProfileOperations(dispatcher);
    RegisterEconomyAgreementOperations(dispatcher);
    RegisterEconomyFileExportOperations(dispatcher);
    RegisterUnitCashRegisterOperations(dispatcher);
}

} // namespace qor
