/*
 * Decides whether the session's user may work with economy data, judged by the rows of
 * ec_cash_register_users. There are three widths: one given cash register, some register of a
 * module, or some register anywhere. The checks return nothing and throw FacadeError on refusal,
 * so they have to stand before the work they guard. A matching SQL condition lets a query apply
 * the register test row by row.
 */
#include "CallContext.h"
#include "EconomyStore.h"
#include "FacadeError.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcClientFacade;

// Fits a query that names its transaction row m and binds :caller. Like RequireCashRegisterUser it
// asks for both the link to the register and membership of the register's unit.
const QString EconomyRights::kCallerUsesCashRegisterOfMain = QStringLiteral(
    "EXISTS (SELECT 1 FROM ec_cash_register_users u JOIN ec_cash_registers r ON r.ec_cash_reg_id = u.ec_cash_reg_id "
    "JOIN user_units um ON um.unit_id = r.unit_id AND um.user_id = u.user_id WHERE u.ec_cash_reg_id = "
    "m.ec_cash_reg_id AND u.user_id = :caller)");

// Tests in three steps: the register exists, the user belongs to its unit, and the user is linked
// to the register itself.
void EconomyRights::RequireCashRegisterUser(const CallContext& context, int ecCashRegId)
{
    const QVariant unit = SqlQuery(context.Db(), QStringLiteral("SELECT unit_id FROM ec_cash_registers "
                                                                "WHERE ec_cash_reg_id = :register"))
                              .Bind(QStringLiteral("register"), ecCashRegId)
                              .ExecScalar();
    if (unit.isNull())
        throw FacadeError(kCashRegisterNotFoundCode);
    RequireUnitMember(context, unit.toInt());
    const QVariant user = SqlQuery(context.Db(), QStringLiteral("SELECT user_id FROM ec_cash_register_users "
                                                                "WHERE ec_cash_reg_id = :register AND user_id = :user"))
                              .Bind(QStringLiteral("register"), ecCashRegId)
                              .Bind(QStringLiteral("user"), context.CurrentSession().userId)
                              .ExecScalar();
    if (user.isNull())
        throw FacadeError(kNotCashRegisterUserCode);
}

// One register of the module is enough, and unit membership is not part of this test. An unknown
// module matches no row and so gives the same error as a module the user has no register in.
void EconomyRights::RequireEcModuleUser(const CallContext& context, int ecModuleId)
{
    const QVariant user = SqlQuery(context.Db(), QStringLiteral("SELECT u.user_id FROM ec_cash_register_users u "
                                                                "JOIN ec_cash_registers r ON r.ec_cash_reg_id = "
                                                                "u.ec_cash_reg_id WHERE r.ec_module_id = :module AND "
                                                                "u.user_id = :user"))
                              .Bind(QStringLiteral("module"), ecModuleId)
                              .Bind(QStringLiteral("user"), context.CurrentSession().userId)
                              .ExecScalar();
    if (user.isNull())
        throw FacadeError(kNotEcModuleUserCode);
}

// Raises the same code as the module check, so a client cannot tell the two refusals apart by
// code.
void EconomyRights::RequireEconomyUser(const CallContext& context)
{
    const QVariant user = SqlQuery(context.Db(), QStringLiteral("SELECT user_id FROM ec_cash_register_users WHERE "
                                                                "user_id = :user"))
                              .Bind(QStringLiteral("user"), context.CurrentSession().userId)
                              .ExecScalar();
    if (user.isNull())
        throw FacadeError(kNotEcModuleUserCode);
}

} // namespace qor
