/*
 * Decides whether the caller may work with a cash register, a module or the economy at all. Apart
 * from the system administrators' branch, the rule is the same throughout: the user must be listed
 * for a register and also be a member of that register's unit. The Require methods throw when the
 * rule is not met, while one method returns the rule as SQL for a larger query. The reader
 * variants choose between the administrator check and the user check by the session's admin level.
 */
#include "CallContext.h"
#include "EconomyStore.h"
#include "FacadeError.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcClientFacade;

namespace {

// Joined to the cash registers r of the users u: only the registers at units the user is a member of.
const QString kRegisterAtCallersUnit = QStringLiteral("JOIN user_units um ON um.unit_id = r.unit_id AND um.user_id = u.user_id");

} // namespace

// Returns a condition, not an answer: the statement that takes it in must give the receipts the
// alias m and bind :caller to the user's id. Receipts of other registers then drop out as rows
// instead of raising an error.
QString EconomyRights::CallerUsesCashRegisterOfMain(const CallContext& context)
{
    // Noted here because the check itself happens inside the caller's query, out of this method's
    // sight.
    context.NoteRightsChecked();
    return QStringLiteral("EXISTS (SELECT 1 FROM ec_cash_register_users u JOIN ec_cash_registers r ON "
                          "r.ec_cash_reg_id = u.ec_cash_reg_id %1 WHERE u.ec_cash_reg_id = m.ec_cash_reg_id AND "
                          "u.user_id = :caller)")
        .arg(kRegisterAtCallersUnit);
}

// Runs in steps so that each refusal has its own cause: no such register, not a member of its
// unit, not listed as its user.
void EconomyRights::RequireCashRegisterUser(const CallContext& context, int ecCashRegId)
{
    const QVariant unit = SqlQuery(context.Db(), QStringLiteral("SELECT unit_id FROM ec_cash_registers "
                                                                "WHERE ec_cash_reg_id = :register"))
                              .Bind(QStringLiteral("register"), ecCashRegId)
                              .ExecScalar();
    // unit_id is NOT NULL in the table, so a null here means that no such register was found.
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

// One matching register in the module is enough, whichever it is. A user still listed for a
// register but no longer a member of its unit finds no row and is refused.
void EconomyRights::RequireEcModuleUser(const CallContext& context, int ecModuleId)
{
    const QVariant user = SqlQuery(context.Db(), QStringLiteral("SELECT u.user_id FROM ec_cash_register_users u "
                                                                "JOIN ec_cash_registers r ON r.ec_cash_reg_id = "
                                                                "u.ec_cash_reg_id %1 WHERE r.ec_module_id = :module AND "
                                                                "u.user_id = :user")
                                                     .arg(kRegisterAtCallersUnit))
                              .Bind(QStringLiteral("module"), ecModuleId)
                              .Bind(QStringLiteral("user"), context.CurrentSession().userId)
                              .ExecScalar();
    if (user.isNull())
        throw FacadeError(kNotEcModuleUserCode);
    // Reached only after the check has passed, so a refused caller is not noted.
    context.NoteRightsChecked();
}

// The module check without the module: any register at one of the user's units will do. A refusal
// carries the same code as there.
void EconomyRights::RequireEconomyUser(const CallContext& context)
{
    const QVariant user = SqlQuery(context.Db(), QStringLiteral("SELECT u.user_id FROM ec_cash_register_users u "
                                                                "JOIN ec_cash_registers r ON r.ec_cash_reg_id = "
                                                                "u.ec_cash_reg_id %1 WHERE u.user_id = :user")
                                                     .arg(kRegisterAtCallersUnit))
                              .Bind(QStringLiteral("user"), context.CurrentSession().userId)
                              .ExecScalar();
    if (user.isNull())
        throw FacadeError(kNotEcModuleUserCode);
    context.NoteRightsChecked();
}

// An administrator needs no register of their own, and ecModuleId plays no part on that branch.
void EconomyRights::RequireEcModuleReader(const CallContext& context, int ecModuleId)
{
    if (context.CurrentSession().adminLevel >= kSystemAdminLevel)
        RequireSystemAdmin(context);
    else
        RequireEcModuleUser(context, ecModuleId);
}

void EconomyRights::RequireEconomyReader(const CallContext& context)
{
    if (context.CurrentSession().adminLevel >= kSystemAdminLevel)
        RequireSystemAdmin(context);
    else
        RequireEconomyUser(context);
}

} // namespace qor
