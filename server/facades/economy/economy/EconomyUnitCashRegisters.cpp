/*
 * Shows and changes which unit a cash register belongs to. The link is the single column
 * ec_cash_registers.unit_id, so a register has one unit at a time, and adding it to a unit moves
 * it there. Each operation is registered with the kind of caller it is meant for, and its handler
 * checks the right again before it touches the database.
 */
#include "EconomyAdmin.h"

#include "AdminUnitFacade.h"
#include "CallContext.h"
#include "Dispatcher.h"
#include "EcAdminFacade.h"
#include "EcMainItemFacade.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcMainItemFacade;
using namespace EcMainItemFacade::Fields;

namespace {

// Null when there is no such register; AddToUnit and RemoveFromUnit both take that as record not
// found.
QVariant UnitOfRegister(CallContext& context, int ecCashRegId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT unit_id FROM ec_cash_registers WHERE ec_cash_reg_id = :id"))
        .Bind(QStringLiteral("id"), ecCashRegId)
        .ExecScalar();
}

FacadeDataSet UnitCashRegisters(CallContext& context, int unitId)
{
    // The right depends on the unit asked for, so it is checked with the id from the request.
    RequireUnitAdministered(context, unitId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT r.ec_cash_reg_id AS EcCashRegID, r.name AS Name, m.name AS "
                                                "ModuleName FROM ec_cash_registers r JOIN ec_modules m ON "
                                                "m.ec_module_id = r.ec_module_id WHERE r.unit_id = :unit ORDER BY "
                                                "r.name, r.ec_cash_reg_id"));
    query.Bind(QStringLiteral("unit"), unitId);
    return ExecToDataSet(query, {IntegerField(kEcCashRegID), TextField(kName, 100), TextField(kModuleName, 100)});
}

// An unknown register gives an empty set, not an error. The address is left joined, so a unit
// without one is still listed, and NULLIF turns empty address texts into NULL.
FacadeDataSet CashRegisterUnits(CallContext& context, int ecCashRegId)
{
    RequireSystemAdmin(context);
    SqlQuery query(context.Db(), QStringLiteral("SELECT u.unit_id AS UnitID, u.name AS Name, NULLIF(a.address1, '') AS "
                                                "Address1, NULLIF(a.address2, '') AS Address2, NULLIF(a.zip_code, '') AS "
                                                "ZipCode, NULLIF(a.city, '') AS City FROM ec_cash_registers r JOIN units u "
                                                "ON u.unit_id = r.unit_id LEFT JOIN unit_addresses a ON a.unit_id = "
                                                "u.unit_id WHERE r.ec_cash_reg_id = :id"));
    query.Bind(QStringLiteral("id"), ecCashRegId);
    return ExecToDataSet(query, AdminUnitFacade::UnitListFields());
}

void AddToUnit(CallContext& context, int ecCashRegId, int unitId)
{
    RequireSystemAdmin(context);
    // SELECT 1 gives a value only when the unit exists, so a valid result is the whole test.
    const bool unitExists = SqlQuery(context.Db(), QStringLiteral("SELECT 1 FROM units WHERE unit_id = :unit"))
                                .Bind(QStringLiteral("unit"), unitId)
                                .ExecScalar()
                                .isValid();
    // Both ids are checked before the update, which would otherwise change no row for an unknown
    // register and still seem to succeed.
    if (!unitExists || UnitOfRegister(context, ecCashRegId).isNull())
        throw FacadeError(EcAdminFacade::kEcRecordNotFoundCode);
    SqlQuery(context.Db(), QStringLiteral("UPDATE ec_cash_registers SET unit_id = :unit WHERE ec_cash_reg_id = :id"))
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("id"), ecCashRegId)
        .Exec();
}

// Changes nothing and ends in an error on every path. For a register in unit 3, a request naming
// unit 4 gets record not found, and one naming unit 3 gets kCashRegisterKeepsUnitCode. To leave a
// unit, a register is moved with AddToUnit.
void RemoveFromUnit(CallContext& context, int ecCashRegId, int unitId)
{
    RequireSystemAdmin(context);
    const QVariant unit = UnitOfRegister(context, ecCashRegId);
    // The null test has to stand beside the comparison, since a null value converts to 0 and would
    // match a unitId of 0.
    if (unit.isNull() || unit.toInt() != unitId)
        throw FacadeError(EcAdminFacade::kEcRecordNotFoundCode);
    throw FacadeError(kCashRegisterKeepsUnitCode);
}

} // namespace

void EconomyAdmin::RegisterUnitCashRegisterOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(GetUnitCashRegisters, FacadeCaller::UnitAdministrator, UnitCashRegisters);
    dispatcher.Register(GetCashRegisterUnits, FacadeCaller::SystemAdministrator, CashRegisterUnits);
    dispatcher.Register(AddCashRegisterToUnit, FacadeCaller::SystemAdministrator, AddToUnit);
    dispatcher.Register(RemoveCashRegisterFromUnit, FacadeCaller::SystemAdministrator, RemoveFromUnit);
}

} // namespace qor
