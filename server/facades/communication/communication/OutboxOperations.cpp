/*
 * Serves the outbox calls on messages already sent: listing them, reading one with its logs,
 * canceling or restoring it and summing up what is still undelivered. The messages are rows of
 * out_messages in state 'S', and their delivery state is in out_message_delivery, where a message
 * may have no row yet. The queries therefore join that table loosely and read a missing row as not
 * acknowledged and not canceled. Handlers for a single message start with RequireSentMessage,
 * those for a unit with the membership check. Canceling and restoring share one function, which
 * also writes the log.
 */
#include "OutboxOperations.h"

#include "CallContext.h"
#include "Clock.h"
#include "CommunicationErrors.h"
#include "CommunicationFacade.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// Local midnight of the day, used for the limits of a date range.
qint64 DayStartMs(const QDate& day)
{
    return WallClockMs(QDateTime(day, QTime(0, 0)));
}

// The unit of a sent message once the caller may see it: 336 for an unknown or unsent message,
// 244 for a unit the caller is no member of.
void RequireSentMessage(CallContext& context, int msgOutId)
{
    // The state is part of the condition, so a message that exists but is not in state 'S' gives
    // the same 336 as an unknown id.
    const QVariant unit = SqlQuery(context.Db(), QStringLiteral("SELECT unit_id FROM out_messages "
                                                                "WHERE message_id = :id AND state = 'S'"))
                              .Bind(QStringLiteral("id"), msgOutId)
                              .ExecScalar();
    if (unit.isNull())
        throw FacadeError(kSentMessageNotFoundCode, QStringLiteral("Sent message not found"));
    RequireUnitMember(context, unit.toInt());
}

// Runs a statement whose one parameter is :id and returns an array with its table as the first
// item. It checks no rights; the handlers do that before they call it or the log readers below.
QCborArray RowsOfMessage(CallContext& context, const QString& statement, const QList<FieldDef>& fields, int msgOutId)
{
    SqlQuery query(context.Db(), statement);
    query.Bind(QStringLiteral("id"), msgOutId);
    return RowsResult(query, fields);
}

// What users and the server did with the message, in the order of writing.
QCborArray ReadLog(CallContext& context, int msgOutId)
{
    return RowsOfMessage(context,
                         QStringLiteral("SELECT created AS Created, created_by AS CreatedBy, code AS Code, comment AS Comment "
                                        "FROM out_message_log WHERE message_id = :id ORDER BY log_id"),
                         {DateTimeField("Created"), IntegerField("CreatedBy"), TextField("Code", 4), MemoField("Comment")},
                         msgOutId);
}

// What the transport reported, kept in its own table with longer codes and an error text.
QCborArray EventLog(CallContext& context, int msgOutId)
{
    return RowsOfMessage(context,
                         QStringLiteral("SELECT code AS Code, error AS Error, created AS Created FROM out_message_events "
                                        "WHERE message_id = :id ORDER BY event_id"),
                         {TextField("Code", 20), MemoField("Error"), DateTimeField("Created")}, msgOutId);
}

// The columns of a sent message with its delivery state; the statement binds :id or the unit.
QString SentColumns()
{
    // The aliases m, d and a come from kSentJoins, so the two belong in the same statement.
    // COALESCE turns the flags of a missing delivery row into FALSE and a missing address into an
    // empty name, while the two receipt times stay null. Created is the time of sending.
    return QStringLiteral("m.message_id AS MsgOutID, m.sent AS Created, m.sent_by AS CreatedBy, m.msg_type AS MsgType, "
                          "m.receiver_address_id AS ToAddressID, COALESCE(a.name, '') AS AddressName, "
                          "d.ack_recv AS AckRecv, d.app_ack_recv AS AppAckRecv, "
                          "COALESCE(d.app_ack_wanted, FALSE) AS AppAckWanted, COALESCE(d.app_ack_error, FALSE) AS AppAckError, "
                          "COALESCE(d.canceled, FALSE) AS Canceled");
}

// Left joins keep messages that have no delivery row or no register address. message_id is the
// primary key of the delivery table, so that join can't list a message twice.
const QString kSentJoins = QStringLiteral("FROM out_messages m LEFT JOIN out_message_delivery d ON d.message_id = m.message_id "
                                          "LEFT JOIN addresses a ON a.address_id = m.receiver_address_id");

// The fields for SentColumns, in the same order; a new column has to be added to both.
QList<FieldDef> SentFields()
{
    return {IntegerField("MsgOutID"),     DateTimeField("Created"),      IntegerField("CreatedBy"), TextField("MsgType", 60),
            IntegerField("ToAddressID"),  TextField("AddressName", 200), DateTimeField("AckRecv"),  DateTimeField("AppAckRecv"),
            BooleanField("AppAckWanted"), BooleanField("AppAckError"),   BooleanField("Canceled")};
}

// Lists a unit's sent messages in a date range, oldest first, unlike the inbox.
QCborArray GetOutbox(CallContext& context, int unitId, const QDate& dateFrom, const QDate& dateTo)
{
    RequireUnitMember(context, unitId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 %2 WHERE m.state = 'S' AND m.unit_id = :unit "
                                                "AND m.sent >= :from AND m.sent < :to ORDER BY m.sent, m.message_id")
                                     .arg(SentColumns(), kSentJoins));
    // The range runs from the start of dateFrom up to, but not including, the start of the day
    // after dateTo, so the last day counts in full.
    query.Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("from"), DayStartMs(dateFrom))
        .Bind(QStringLiteral("to"), DayStartMs(dateTo.addDays(1)));
    return RowsResult(query, SentFields());
}

// Returns three tables: the message with its delivery state and document, the log, and the
// transport events.
QCborArray GetOutMessage(CallContext& context, int msgOutId)
{
    RequireSentMessage(context, msgOutId);
    QList<FieldDef> fields = SentFields();
    // These three follow the shared fields just as their columns follow SentColumns in the
    // statement below. MsgID repeats the message id under a second name.
    fields << IntegerField("MsgID") << IntegerField("AppAckID") << MemoField("Msg");
    QCborArray results = RowsOfMessage(context,
                                       QStringLiteral(
                                           "SELECT %1, m.message_id AS MsgID, d.app_ack_id AS AppAckID, m.message_xml AS Msg %2 "
                                           "WHERE m.message_id = :id")
                                           .arg(SentColumns(), kSentJoins),
                                       fields, msgOutId);
    results.append(ReadLog(context, msgOutId).at(0));
    results.append(EventLog(context, msgOutId).at(0));
    return results;
}

// Returns the log table, the event table and then the document as a plain string, not as a table.
QCborArray GetOutMessageLogs(CallContext& context, int msgOutId)
{
    RequireSentMessage(context, msgOutId);
    QCborArray results = ReadLog(context, msgOutId);
    results.append(EventLog(context, msgOutId).at(0));
    results.append(SqlQuery(context.Db(), QStringLiteral("SELECT message_xml FROM out_messages WHERE message_id = :id"))
                       .Bind(QStringLiteral("id"), msgOutId)
                       .ExecScalar()
                       .toString());
    return results;
}

// Sets or clears the canceled flag. Both directions are refused once the transport acknowledgement
// is recorded.
void SetCanceled(CallContext& context, int msgOutId, bool canceled)
{
    RequireSentMessage(context, msgOutId);
    // A missing delivery row and a row without an acknowledgement time both give null here, and
    // both count as not delivered.
    const bool delivered = !SqlQuery(context.Db(), QStringLiteral("SELECT ack_recv FROM out_message_delivery "
                                                                  "WHERE message_id = :id"))
                                .Bind(QStringLiteral("id"), msgOutId)
                                .ExecScalar()
                                .isNull();
    if (delivered)
        throw FacadeError(kOutMessageDeliveredCode, QStringLiteral("The message has been delivered"));
    // The first cancel may have to create the delivery row, whose other columns then take their
    // defaults. When the row exists, just the flag changes and the receipt data stays as it is.
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO out_message_delivery (message_id, canceled) VALUES (:id, :canceled) "
                                          "ON CONFLICT (message_id) DO UPDATE SET canceled = excluded.canceled"))
        .Bind(QStringLiteral("id"), msgOutId)
        .Bind(QStringLiteral("canceled"), canceled)
        .Exec();
    // Each accepted call is logged, even if the flag already had that value. The comment column is
    // left to its empty default.
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO out_message_log (message_id, created, created_by, code) "
                                          "VALUES (:id, :created, :by, :code)"))
        .Bind(QStringLiteral("id"), msgOutId)
        .Bind(QStringLiteral("created"), WallClockMs(Now()))
        .Bind(QStringLiteral("by"), context.CurrentSession().userDataId)
        .Bind(QStringLiteral("code"), canceled ? QStringLiteral("Canc") : QStringLiteral("Rest"))
        .Exec();
}

// Counts, per message type, the sent messages that are neither acknowledged by the transport nor
// canceled; "NotSent" in the result names means this, as all of them are in state 'S'.
// FirstCreated is the oldest sending time among them.
QCborArray GetOutboxSummary(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT m.msg_type AS MsgType, COUNT(*) AS NotSentTotal, "
                                  "SUM(CASE WHEN u.user_id = :user THEN 1 ELSE 0 END) AS NotSentUser, "
                                  "MIN(m.sent) AS FirstCreated FROM out_messages m "
                                  "LEFT JOIN out_message_delivery d ON d.message_id = m.message_id "
                                  "LEFT JOIN user_data u ON u.user_data_id = m.sent_by "
                                  "WHERE m.state = 'S' AND m.unit_id = :unit AND d.ack_recv IS NULL "
                                  "AND COALESCE(d.canceled, FALSE) = FALSE GROUP BY m.msg_type ORDER BY m.msg_type"));
    // The caller's share is found by user id through user_data, not by the session's user data id.
    // With four waiting orders, one sent by the caller, the row shows 4 and 1. A message without a
    // known sender counts in the total alone.
    query.Bind(QStringLiteral("unit"), unitId).Bind(QStringLiteral("user"), context.CurrentSession().userId);
    return RowsResult(query, {TextField("MsgType", 60), IntegerField("NotSentTotal"), IntegerField("NotSentUser"),
                              DateTimeField("FirstCreated")});
}

} // namespace

// Cancel and restore are two operations on the one function SetCanceled, so each gets a small
// lambda that fixes the flag.
void RegisterOutboxFacade(Dispatcher& dispatcher)
{
    namespace facade = CommunicationFacade;
    dispatcher.Register(facade::GetOutbox, FacadeCaller::UnitData, GetOutbox);
    dispatcher.Register(facade::GetOutMessage, FacadeCaller::UnitData, GetOutMessage);
    dispatcher.Register(facade::GetOutMessageLogs, FacadeCaller::UnitData, GetOutMessageLogs);
    dispatcher.Register(facade::CancelOutMessage, FacadeCaller::UnitData,
                        [](CallContext& context, int msgOutId) { SetCanceled(context, msgOutId, true); });
    dispatcher.Register(facade::RestoreOutMessage, FacadeCaller::UnitData,
                        [](CallContext& context, int msgOutId) { SetCanceled(context, msgOutId, false); });
    dispatcher.Register(facade::GetOutboxSummary, FacadeCaller::UnitData, GetOutboxSummary);
}

} // namespace qor
