/*
 * Answers three read-only requests: the cash registers a caller uses in a module, the closed
 * sessions of those registers, and the cash events of one register since a day. Each handler
 * checks the caller's rights before it runs its query, then turns the rows into a data set with
 * the facade's field list. The select text and order of closed sessions stand outside the unnamed
 * namespace, so that other queries can add their own joins and conditions to the same columns.
 */
#include "EconomySessionHistory.h"

#include "CallContext.h"
#include "Dispatcher.h"
#include "EcSessionHistoryFacade.h"
#include "EconomyStore.h"
#include "QueryToDataSet.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcSessionHistoryFacade;

namespace {

// Values of ec_session_events.event_type. ClosedSessionSelect writes them into its SQL, so they
// must match what the stored events carry.
constexpr int kCashDeficitEvent = 4;
constexpr int kCashSurplusEvent = 5;
constexpr int kClosedEvent = 7;

// Moves a time back to midnight of its own day, 14:30 to 00:00, so that a period includes the
// whole of its first day.
QDateTime DayStart(const QDateTime& date)
{
    return QDateTime(date.date(), QTime(0, 0));
}

// The module's active cash registers of which the caller is a user.
const QString kCallersRegisters = QStringLiteral(
    "FROM ec_cash_registers r JOIN ec_cash_register_users u ON u.ec_cash_reg_id = r.ec_cash_reg_id "
    "WHERE r.ec_module_id = :module AND r.active = TRUE AND u.user_id = :user ");

FacadeDataSet CashRegisters(CallContext& context, int ecModuleId)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT r.ec_cash_reg_id AS EcCashRegID, r.name AS Name ") + kCallersRegisters +
                                     QStringLiteral("ORDER BY r.name, r.ec_cash_reg_id"));
    query.Bind(QStringLiteral("module"), ecModuleId).Bind(QStringLiteral("user"), context.CurrentSession().userId);
    return ExecToDataSet(query, CashRegisterFields());
}

FacadeDataSet ClosedSessions(CallContext& context, int ecModuleId, const QDateTime& fromDate)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    // The period tests the closing time, not the start: a session opened the evening before
    // fromDate and closed at 01:00 on that day is included.
    SqlQuery query(context.Db(), ClosedSessionSelect() +
                                     QStringLiteral("JOIN ec_cash_register_users u ON u.ec_cash_reg_id = "
                                                    "r.ec_cash_reg_id WHERE r.ec_module_id = :module AND r.active = TRUE "
                                                    "AND u.user_id = :user AND s.closed_time IS NOT NULL AND "
                                                    "s.closed_time >= :from ") +
                                     kClosedSessionOrder);
    query.Bind(QStringLiteral("module"), ecModuleId)
        .Bind(QStringLiteral("user"), context.CurrentSession().userId)
        .Bind(QStringLiteral("from"), DayStart(fromDate));
    return ExecToDataSet(query, ClosedSessionFields());
}

FacadeDataSet CashRegisterEvents(CallContext& context, int ecCashRegId, const QDateTime& fromDate)
{
    // The query below does not join the register's users, so this check alone limits the events to
    // registers the caller uses.
    EconomyRights::RequireCashRegisterUser(context, ecCashRegId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT tr_session_id AS TrSessionID, event_date AS EventDate, "
                                                "event_type AS EventType, amount AS Amount, user_id AS UserID, "
                                                "ec_cash_reg_id AS EcCashRegID FROM ec_session_events WHERE "
                                                "ec_cash_reg_id = :register AND event_date >= :from "
                                                "ORDER BY event_date, tr_session_event_id"));
    query.Bind(QStringLiteral("register"), ecCashRegId).Bind(QStringLiteral("from"), DayStart(fromDate));
    return ExecToDataSet(query, CashRegisterEventFields());
}

} // namespace

// Diff is surplus minus deficit: a surplus of 500 and a deficit of 200 give 300, a lone deficit of
// 200 gives -200, and neither gives 0. ClosedBy is the highest user id among the closing events,
// or 0 without one. Both are subqueries, so a session stays one row however many events it has.
QString ClosedSessionSelect()
{
    // Each arg call fills the lowest marker left, wherever it occurs, so the order of the calls
    // matters: 5 for both %1, 4 for %2, 7 for %3.
    return QStringLiteral("SELECT s.tr_session_id AS TrSessionID, r.ec_cash_reg_id AS EcCashRegID, "
                          "r.name AS CashRegName, s.start_time AS Start, s.closed_time AS Closed, "
                          "COALESCE((SELECT SUM(CASE WHEN e.event_type = %1 THEN e.amount ELSE -e.amount END) "
                          "FROM ec_session_events e WHERE e.tr_session_id = s.tr_session_id AND e.event_type IN "
                          "(%1, %2)), 0) AS Diff, COALESCE((SELECT MAX(e.user_id) FROM ec_session_events e "
                          "WHERE e.tr_session_id = s.tr_session_id AND e.event_type = %3), 0) AS ClosedBy "
                          "FROM ec_cash_sessions s JOIN ec_cash_registers r ON r.ec_cash_reg_id = s.ec_cash_reg_id ")
        .arg(kCashSurplusEvent)
        .arg(kCashDeficitEvent)
        .arg(kClosedEvent);
}

// The ids separate registers of the same name and sessions of the same start. The text relies on
// the aliases r and s of ClosedSessionSelect.
const QString kClosedSessionOrder = QStringLiteral("ORDER BY r.name, r.ec_cash_reg_id, s.start_time, s.tr_session_id");

void RegisterEconomySessionHistoryOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(GetCashRegisters, FacadeCaller::UnitData, CashRegisters);
    dispatcher.Register(GetClosedCashSessions, FacadeCaller::UnitData, ClosedSessions);
    dispatcher.Register(GetCashRegisterEvents, FacadeCaller::UnitData, CashRegisterEvents);
}

} // namespace qor
