/*
 * Reads what a cash register client needs to know about the economy modules: the registers and
 * modules open to the caller, and a module's settings, code rules, item types and contracts. Most
 * of these methods check a right on the unit or module first and then turn one select into a data
 * set. Modules has no id to check, so it limits the rows by the caller's user id inside the select
 * instead. Nothing here writes to the database.
 */
#include "CallContext.h"
#include "EconomyStore.h"
#include "EconomyStoredCodes.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcClientFacade;

// The session's unit's registers only: another unit the caller belongs to is not the one worked at.
FacadeDataSet EconomyModules::UnitCashRegisters(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    // A register is listed when it and its module are active and the caller is entered as its
    // user. The unit has to equal both the one asked for and the session's: a member of units 3
    // and 5 who works at 3 and asks for 5 gets an empty list, not an error.
    SqlQuery query(context.Db(), QStringLiteral("SELECT r.ec_cash_reg_id AS EcCashRegID, r.ec_module_id AS EcModuleID, "
                                                "r.name AS EcCashRegName, m.name AS EcModuleName FROM ec_cash_registers r "
                                                "JOIN ec_modules m ON m.ec_module_id = r.ec_module_id "
                                                "JOIN ec_cash_register_users u ON u.ec_cash_reg_id = r.ec_cash_reg_id "
                                                "WHERE r.unit_id = :unit AND r.unit_id = :sessionunit AND u.user_id = :user "
                                                "AND r.active = TRUE AND m.active = TRUE ORDER BY r.name, r.ec_cash_reg_id"));
    query.Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("sessionunit"), context.ScopeUnitId())
        .Bind(QStringLiteral("user"), context.CurrentSession().userId);
    return ExecToDataSet(query, UnitCashRegisterFields());
}

FacadeDataSet EconomyModules::CommonSettings(CallContext& context, int ecModuleId)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    // The id picks at most one row. The select does not look at the module's active flag, so the
    // settings of an inactive module are not held back by it.
    SqlQuery query(context.Db(), QStringLiteral("SELECT ec_module_id AS EcModuleID, name AS Name, settings AS Settings, "
                                                "ec_item_type_id AS EcItemTypeID, status_ec_item_type_id AS "
                                                "StatusEcItemTypeID FROM ec_modules WHERE ec_module_id = :module"));
    query.Bind(QStringLiteral("module"), ecModuleId);
    return ExecToDataSet(query, EcModuleFields());
}

FacadeDataSet EconomyModules::CodeRules(CallContext& context, int ecModuleId)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    // ModuleCodeRules gets the database and not the context, so it cannot check the caller; the
    // check above has to stay in front of it.
    return StoredCodes::ModuleCodeRules(context.Db(), ecModuleId);
}

FacadeDataSet EconomyModules::Modules(CallContext& context)
{
    // EXISTS is used instead of a join so that a module comes out once: a caller entered at three
    // registers of one module gets one row, where a join would give three.
    SqlQuery query(context.Db(), QStringLiteral("SELECT m.ec_module_id AS EcModuleID, m.name AS Name FROM ec_modules m "
                                                "WHERE m.active = TRUE AND EXISTS (SELECT 1 FROM ec_cash_registers r JOIN "
                                                "ec_cash_register_users u ON u.ec_cash_reg_id = r.ec_cash_reg_id WHERE "
                                                "r.ec_module_id = m.ec_module_id AND u.user_id = :user) "
                                                "ORDER BY m.name, m.ec_module_id"));
    query.Bind(QStringLiteral("user"), context.CurrentSession().userId);
    return ExecToDataSet(query, EcModuleListFields());
}

FacadeDataSet EconomyModules::ItemTypes(CallContext& context, int ecModuleId)
{
    // This asks for a module reader, where the settings, code rules and contracts ask for a module
    // user. Inactive item types are included and can be told apart by the Active column.
    EconomyRights::RequireEcModuleReader(context, ecModuleId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT ec_item_type_id AS ecitemtypeid, ec_module_id AS EcModuleID, "
                                                "name AS Name, type, active AS Active FROM ec_item_types "
                                                "WHERE ec_module_id = :module ORDER BY ec_item_type_id"));
    query.Bind(QStringLiteral("module"), ecModuleId);
    return ExecToDataSet(query, EcAdminFacade::ItemTypeFields());
}

FacadeDataSet EconomyModules::Contracts(CallContext& context, int ecModuleId, int addressId)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    QString select = QStringLiteral("SELECT ec_contract_id AS EcContractID, ec_module_id AS EcModuleID, name AS Name, "
                                    "COALESCE(address_id, 0) AS AddressID, current_reimb_level AS CurrentReimbLevel FROM "
                                    "ec_contracts WHERE ec_module_id = :module "
                                    "AND active = TRUE");
    // An address of 0 or below means no filter and gives the module's active contracts. With
    // address 12 only contracts of that address remain, and one without an address, shown as
    // AddressID 0, drops out.
    if (addressId > 0)
        select += QStringLiteral(" AND address_id = :address");
    SqlQuery query(context.Db(), select + QStringLiteral(" ORDER BY name, ec_contract_id"));
    query.Bind(QStringLiteral("module"), ecModuleId);
    // The placeholder is in the text only under this same condition, so the two tests have to stay
    // alike.
    if (addressId > 0)
        query.Bind(QStringLiteral("address"), addressId);
    return ExecToDataSet(query, EcContractFields());
}

} // namespace qor
