/*
 * Closes a cash session and reads the number and date range of its transactions. Both methods
 * first load the stored session for its cash register id, because the user's right is checked
 * against that register. A close saves two events and then stamps closed_time; the stamp decides
 * which of two competing closes counts.
 */
#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EconomyStore.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

namespace {

constexpr int kCashPaymentKind = 1;
constexpr int kClosingBalanceEvent = 6;
constexpr int kClosedEvent = 7;

void AppendEvent(DataSet& events, int trSessionId, int ecCashRegId, const QDateTime& at, int eventType, qint64 amount)
{
    events.Append();
    events.FieldByName(kTrSessionID).SetAsInteger(trSessionId);
    events.FieldByName(kEcCashRegID).SetAsInteger(ecCashRegId);
    events.FieldByName(kEventDate).SetAsDateTime(at);
    events.FieldByName(kEventType).SetAsInteger(eventType);
    events.FieldByName(kAmount).SetAsCurrencyRaw(amount);
    events.Post();
}

qint64 SessionCashTotal(CallContext& context, int trSessionId)
{
    // The total is the SubFee of the sums row for cash payments, kept as a raw currency integer so
    // that no rounding creeps in.
    const FacadeDataSet sums = Transactions::SessionSums(context, trSessionId, kCashPaymentKind, 0, {});
    sums->First();
    return sums->FieldByName(kSubFee).AsCurrencyRaw();
}

} // namespace

void CashAccounting::Close(CallContext& context, int trSessionId)
{
    const CashSessions::StoredSession session = CashSessions::Of(context, trSessionId);
    EconomyRights::RequireCashRegisterUser(context, session.ecCashRegId);
    if (session.closed)
        throw FacadeError(kCashSessionAlreadyClosedCode);
    // One reading of the clock serves both events and closed_time, so the three times agree.
    const QDateTime now = CurrentClock().Now();
    const FacadeDataSet events = CashSessions::Empty(SessionEventFields());
    AppendEvent(*events, trSessionId, session.ecCashRegId, now, kClosingBalanceEvent, SessionCashTotal(context, trSessionId));
    AppendEvent(*events, trSessionId, session.ecCashRegId, now, kClosedEvent, 0);
    CashSessions::SaveEvents(context, *events);
    // A close that raced another one stops nothing; the transaction drops its events.
    SqlQuery stop(context.Db(), QStringLiteral("UPDATE ec_cash_sessions SET closed_time = :now "
                                               "WHERE tr_session_id = :session AND closed_time IS NULL"));
    stop.Bind(QStringLiteral("now"), now).Bind(QStringLiteral("session"), trSessionId).Exec();
    // Zero rows means closed_time was set after the check above, so the throw must stay for the
    // saved events to be dropped.
    if (stop.RowsAffected() != 1)
        throw FacadeError(kCashSessionAlreadyClosedCode);
}

FacadeDataSet CashAccounting::TransactionRange(CallContext& context, int trSessionId)
{
    EconomyRights::RequireCashRegisterUser(context, CashSessions::Of(context, trSessionId).ecCashRegId);
    // With GROUP BY, a session without transactions gives no row; without it, the query would give
    // one row of nulls.
    SqlQuery query(context.Db(), QStringLiteral("SELECT MIN(number) AS MinNumber, MAX(number) AS MaxNumber, "
                                                "MIN(tr_date) AS MinTrDate, MAX(tr_date) AS MaxTrDate FROM tr_mains "
                                                "WHERE tr_session_id = :session GROUP BY tr_session_id"));
    query.Bind(QStringLiteral("session"), trSessionId);
    return ExecToDataSet(query, SessionTransactionRangeFields());
}

} // namespace qor
