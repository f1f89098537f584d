/*
 * Opens cash register sessions, adds cash events to them and reads both back, beside the shared
 * checks of deltas and date arguments. A session is open while its closed_time is null, and Save
 * adds one only when the register has no open session. Rights belong to the cash register, so
 * calls that get a session id first resolve it to its register through Of. Events can be added
 * only to a session that is still open.
 */
#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EconomyStore.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "QueryToDataSet.h"
#include "Session.h"
#include "SqlQuery.h"

#include <algorithm>

namespace qor {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

namespace {

// Cash movements 1 to 8 and change-fund events 101 to 106.
bool IsKnownEventType(int eventType)
{
    // Both ranges include their ends: 8 and 101 pass, while 0, 9 and 100 do not.
    return (eventType >= 1 && eventType <= 8) || (eventType >= 101 && eventType <= 106);
}

} // namespace

// A delta without rows passes, so a caller that needs a row must count them itself, as Save does.
void EconomyDeltas::RequireOnlyNewRows(const DataSet& delta)
{
    const QList<DeltaRow> rows = delta.DeltaRows();
    if (std::any_of(rows.cbegin(), rows.cend(), [](const DeltaRow& row) { return row.status != RowStatus::New; }))
        throw FacadeError(kOnlyNewRowsCode);
}

// Looks for the fields themselves and not for their values, so a field that is present but null
// passes.
void EconomyDeltas::RequireFields(const DataSet& delta, const QStringList& fields)
{
    for (const QString& field : fields)
        if (!delta.FindField(field))
            throw FacadeProtocolError(QStringLiteral("The rows lack the field %1").arg(field));
}

// A default-constructed QDateTime is invalid, so a date that was never set is caught here.
void EconomyArguments::RequireDate(const QDateTime& date, const QString& argument)
{
    if (!date.isValid())
        throw FacadeProtocolError(QStringLiteral("The date %1 is missing").arg(argument));
}

namespace {

} // namespace

// Checks no rights itself: the caller passes the returned register to RequireCashRegisterUser, as
// Events and SaveEvents do.
CashSessions::StoredSession CashSessions::Of(const CallContext& context, int trSessionId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT ec_cash_reg_id, closed_time FROM ec_cash_sessions "
                                                "WHERE tr_session_id = :session"));
    query.Bind(QStringLiteral("session"), trSessionId).Exec();
    if (!query.Next())
        throw FacadeError(kCashSessionNotFoundCode);
    // Only whether closed_time is set matters here; the time itself is not passed on.
    return {query.Value(0).toInt(), !query.Value(1).isNull()};
}

namespace {

// Returned as a variant because Save reads null as no open session.
QVariant OpenSessionId(const CallContext& context, int ecCashRegId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT tr_session_id FROM ec_cash_sessions WHERE ec_cash_reg_id = "
                                                 ":register AND closed_time IS NULL"))
        .Bind(QStringLiteral("register"), ecCashRegId)
        .ExecScalar();
}

} // namespace

std::tuple<int, QDateTime> CashSessions::Open(CallContext& context, int ecCashRegId)
{
    EconomyRights::RequireCashRegisterUser(context, ecCashRegId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT tr_session_id AS TrSessionID, ec_cash_reg_id AS EcCashRegID, "
                                                "start_time AS Start, closed_time AS Closed FROM ec_cash_sessions "
                                                "WHERE ec_cash_reg_id = :register AND closed_time IS NULL"));
    query.Bind(QStringLiteral("register"), ecCashRegId);
    const FacadeDataSet open = ExecToDataSet(query, CashSessionFields());
    // A register without an open session is a normal answer, not an error: id 0 with an invalid
    // date.
    if (open->IsEmpty())
        return {0, QDateTime()};
    return {open->FieldByName(kTrSessionID).AsInteger(), open->FieldByName(kStart).AsDateTime()};
}

int CashSessions::LastClosed(CallContext& context, int ecCashRegId)
{
    EconomyRights::RequireCashRegisterUser(context, ecCashRegId);
    // The latest closing time comes first, and the higher id decides between equal times: of
    // sessions 11 and 12 closed at the same moment, 12 is the answer. A register that has never
    // closed a session gives 0.
    const QVariant last = SqlQuery(context.Db(), QStringLiteral("SELECT tr_session_id FROM ec_cash_sessions WHERE "
                                                                "ec_cash_reg_id = :register AND closed_time IS NOT NULL "
                                                                "ORDER BY closed_time DESC, tr_session_id DESC"))
                              .Bind(QStringLiteral("register"), ecCashRegId)
                              .ExecScalar();
    return last.isNull() ? 0 : last.toInt();
}

FacadeDataSet CashSessions::Events(CallContext& context, int trSessionId)
{
    // Of runs first, so an unknown session fails with kCashSessionNotFoundCode before any rights
    // are checked.
    EconomyRights::RequireCashRegisterUser(context, Of(context, trSessionId).ecCashRegId);
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT tr_session_event_id AS TrSessionEventID, tr_session_id AS TrSessionID, "
                                  "ec_cash_reg_id AS EcCashRegID, event_date AS EventDate, event_type AS EventType, "
                                  "user_id AS UserID, amount AS Amount FROM ec_session_events "
                                  "WHERE tr_session_id = :session ORDER BY event_date, tr_session_event_id"));
    query.Bind(QStringLiteral("session"), trSessionId);
    return ExecToDataSet(query, SessionEventFields());
}

// Gives a data set that has the columns but no rows, and hands its ownership to the caller.
FacadeDataSet CashSessions::Empty(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& def : fields)
        rows->AddFieldDef(def);
    return rows;
}

int CashSessions::Save(CallContext& context, DataSet& session)
{
    EconomyDeltas::RequireOnlyNewRows(session);
    // An empty delta gets past the check above, so 0 rows are refused here as well as 2. The
    // fields read below therefore belong to the single row.
    if (session.DeltaRows().size() != 1)
        throw FacadeError(kOneSessionAtATimeCode);
    session.First();
    const int ecCashRegId = session.FieldByName(kEcCashRegID).AsInteger();
    EconomyRights::RequireCashRegisterUser(context, ecCashRegId);
    // Keeps the rule of at most one open session for each register, on which Open relies when it
    // reads just one row.
    if (!OpenSessionId(context, ecCashRegId).isNull())
        throw FacadeError(kCashSessionOpenCode);
    const Field& start = session.FieldByName(kStart);
    // A row without a start time starts now by CurrentClock. RETURNING gives the new key in the
    // same statement, and that key is the result.
    return SqlQuery(context.Db(), QStringLiteral("INSERT INTO ec_cash_sessions (ec_cash_reg_id, start_time) "
                                                 "VALUES (:register, :start) RETURNING tr_session_id"))
        .Bind(QStringLiteral("register"), ecCashRegId)
        .Bind(QStringLiteral("start"), start.IsNull() ? CurrentClock().Now() : start.AsDateTime())
        .ExecScalar()
        .toInt();
}

void CashSessions::SaveEvents(CallContext& context, DataSet& rows)
{
    // The loop does not run for an empty delta, so this is the one check of the caller that such a
    // call meets.
    EconomyRights::RequireEconomyUser(context);
    EconomyDeltas::RequireOnlyNewRows(rows);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // The session is read anew for each row, so one delta may hold events of several sessions,
        // each checked against its own register.
        const StoredSession session = Of(context, rows.FieldByName(kTrSessionID).AsInteger());
        EconomyRights::RequireCashRegisterUser(context, session.ecCashRegId);
        // The row names the register as well as the session. They must agree, because events are
        // read by session in Events but by register in the session history, and a mismatch would
        // show the event under the wrong register.
        if (session.ecCashRegId != rows.FieldByName(kEcCashRegID).AsInteger())
            throw FacadeError(kEventOfAnotherCashRegisterCode);
        // The history sums a session's difference from its events at each reading, so a surplus or
        // deficit added after closing would change a finished result.
        if (session.closed)
            throw FacadeError(kCashSessionClosedCode);
        const int eventType = rows.FieldByName(kEventType).AsInteger();
        if (!IsKnownEventType(eventType))
            throw FacadeError(kUnknownEventTypeCode);
        const Field& date = rows.FieldByName(kEventDate);
        // The user is the caller, whatever the row says, and a null date becomes the current time.
        // The amount is bound in its raw currency form, which anything that reads or sums the
        // column has to expect.
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO ec_session_events (tr_session_id, ec_cash_reg_id, event_date, "
                                              "event_type, user_id, amount) VALUES (:session, :register, :date, :type, "
                                              ":user, :amount)"))
            .Bind(QStringLiteral("session"), rows.FieldByName(kTrSessionID).AsInteger())
            .Bind(QStringLiteral("register"), session.ecCashRegId)
            .Bind(QStringLiteral("date"), date.IsNull() ? CurrentClock().Now() : date.AsDateTime())
            .Bind(QStringLiteral("type"), eventType)
            .Bind(QStringLiteral("user"), context.CurrentSession().userId)
            .Bind(QStringLiteral("amount"), rows.FieldByName(kAmount).AsCurrencyRaw())
            .Exec();
    }
}

} // namespace qor
