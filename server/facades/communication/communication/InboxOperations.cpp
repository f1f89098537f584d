/*
 * Serves the inbox calls: listing, reading, commenting, changing the status and summing up the
 * received messages of a unit. Each handler first makes sure the caller belongs to the unit,
 * directly by unit id or through the unit of the message, and then queries or updates. Reads
 * return an array of result tables, to which some handlers append further tables or plain text.
 * Changes to a message also add an entry to its log under the caller's user data id.
 * RegisterInboxFacade connects the handlers to their operations.
 */
#include "InboxOperations.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataSetValue.h"
#include "CommunicationFacade.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "InMessageLog.h"
#include "CommunicationErrors.h"
#include "InMessageReceiver.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

#include <QRegularExpression>

namespace qor {

namespace {

// The letters a status may consist of, the same three that the CHECK on in_messages.status allows.
const QString kStatusLetters = QStringLiteral("UPR");
// The most messages one GetInMessages call reads.
constexpr qsizetype kMaxMessagesPerCall = 1000;

// The result fields of a log table. They name the aliases selected by kLogColumns, so a change to
// one needs the same change in the other.
const QList<FieldDef> kLogFields = {IntegerField("MsgInID"), DateTimeField("Created"), IntegerField("CreatedBy"),
                                    TextField("Code", 4), MemoField("Comment")};
const QString kLogColumns = QStringLiteral("msg_in_id AS MsgInID, created AS Created, created_by AS CreatedBy, "
                                           "code AS Code, comment AS Comment");

// Which of "U", "P", "R" the letters ask for; 331 for any other letter.
struct StatusFilter {
    bool unprocessed = false;
    bool imported = false;
    bool rejected = false;

    // Reads a set of letters in which order and repetition don't matter: "UP" and "PUP" both ask
    // for unprocessed and imported messages. An empty string sets no flag, and the query then
    // finds no rows.
    static StatusFilter Of(const QString& letters)
    {
        StatusFilter filter;
        for (const QChar letter : letters) {
            if (!kStatusLetters.contains(letter))
                throw FacadeError(kInvalidInStatusCode, QStringLiteral("Invalid message status"));
            filter.unprocessed |= letter == u'U';
            filter.imported |= letter == u'P';
            filter.rejected |= letter == u'R';
        }
        return filter;
    }
    // The SQL text is the same for every filter; the flags come in as the parameters u, p and r. A
    // statement that includes it must also be passed to BindTo.
    static QString Condition()
    {
        return QStringLiteral("((:u AND status = 'U') OR (:p AND status = 'P') OR (:r AND status = 'R'))");
    }
    void BindTo(SqlQuery& query) const
    {
        query.Bind(QStringLiteral("u"), unprocessed).Bind(QStringLiteral("p"), imported).Bind(QStringLiteral("r"), rejected);
    }
};

// The first moment of a day in the server's local time, in the form the created column holds.
qint64 DayStartMs(const QDate& day)
{
    return WallClockMs(QDateTime(day, QTime(0, 0)));
}

// The message's unit once the caller may see it: 330 for an unknown id, 244 for a unit the
// caller is no member of.
int RequireMessageUnit(CallContext& context, int msgInId)
{
    const QVariant unit = SqlQuery(context.Db(), QStringLiteral("SELECT unit_id FROM in_messages WHERE msg_in_id = :id"))
                              .Bind(QStringLiteral("id"), msgInId)
                              .ExecScalar();
    // unit_id is NOT NULL in the table, so a null result means there is no such message.
    if (unit.isNull())
        throw FacadeError(kInMessageNotFoundCode, QStringLiteral("Received message not found"));
    RequireUnitMember(context, unit.toInt());
    return unit.toInt();
}

int CallerUserData(const CallContext& context)
{
    return context.CurrentSession().userDataId;
}

// Lists a unit's messages in a date range, newest first, with the id deciding between equal times.
// Membership is checked before the letters, so an outsider gets 244 even when the letters are
// invalid.
QCborArray GetInbox(CallContext& context, int unitId, const QDate& dateFrom, const QDate& dateTo, const QString& statusLetters)
{
    RequireUnitMember(context, unitId);
    const StatusFilter filter = StatusFilter::Of(statusLetters);
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT msg_in_id AS MsgInID, created AS Created, status AS Status, msg_type AS MsgType, "
                                  "from_system_name AS FromSystemName, receiver_name AS ReceiverName, comment AS Comment "
                                  "FROM in_messages WHERE unit_id = :unit AND created >= :from AND created < :to AND %1 "
                                  "ORDER BY created DESC, msg_in_id DESC")
                       .arg(StatusFilter::Condition()));
    // Both days are included, as the upper limit is the start of the day after dateTo and is
    // itself excluded. From 3 May to 3 May covers the whole of that day. Adding a calendar day
    // also holds on days of 23 or 25 hours.
    query.Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("from"), DayStartMs(dateFrom))
        .Bind(QStringLiteral("to"), DayStartMs(dateTo.addDays(1)));
    filter.BindTo(query);
    return RowsResult(query, {IntegerField("MsgInID"), DateTimeField("Created"), TextField("Status", 1), TextField("MsgType", 60),
                              TextField("FromSystemName", 200), TextField("ReceiverName", 200), MemoField("Comment")});
}

// The column keeps just the latest comment, but each text is logged too, so earlier comments can
// still be read in the log.
void AddInComment(CallContext& context, int msgInId, const QString& comment)
{
    RequireMessageUnit(context, msgInId);
    // Checked before the update, so a text beyond the limits changes neither the comment nor the
    // log.
    RequireStoredWithinLimits({comment});
    SqlQuery(context.Db(), QStringLiteral("UPDATE in_messages SET comment = :comment WHERE msg_in_id = :id"))
        .Bind(QStringLiteral("comment"), comment)
        .Bind(QStringLiteral("id"), msgInId)
        .Exec();
    AppendInLog(context.Db(), msgInId, CallerUserData(context), QStringLiteral("Comm"), comment);
}

// The log of one message in the order it was written. The rights check is the caller's task. The
// table is the array's first item, which is why the caller takes at(0).
QCborArray LogRows(CallContext& context, int msgInId)
{
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1 FROM in_message_log WHERE msg_in_id = :id ORDER BY log_id").arg(kLogColumns));
    query.Bind(QStringLiteral("id"), msgInId);
    return RowsResult(query, kLogFields);
}

// Returns three items in this order: a table with id and status, the log table, and the message as
// text.
QCborArray GetInMessageInfo(CallContext& context, int msgInId)
{
    RequireMessageUnit(context, msgInId);
    SqlQuery message(context.Db(),
                     QStringLiteral("SELECT msg_in_id AS MsgInId, status AS Status FROM in_messages WHERE msg_in_id = :id"));
    message.Bind(QStringLiteral("id"), msgInId);
    QCborArray results = RowsResult(message, {IntegerField("MsgInId"), TextField("Status", 1)});
    results.append(LogRows(context, msgInId).at(0));
    const QByteArray bytes = SqlQuery(context.Db(), QStringLiteral("SELECT msg FROM in_messages WHERE msg_in_id = :id"))
                                 .Bind(QStringLiteral("id"), msgInId)
                                 .ExecScalar()
                                 .toByteArray();
    // Bytes that are not valid UTF-8 become replacement characters here, so the text can differ
    // from what was received. GetInMessages returns the stored bytes.
    results.append(QString::fromUtf8(bytes));
    return results;
}

// ":id0, :id1, ..." for the count of ids: the statement is made from the count, the ids are bound.
QString IdPlaceholders(qsizetype count)
{
    QStringList names;
    for (qsizetype i = 0; i < count; ++i)
        names << QStringLiteral(":id%1").arg(i);
    return names.join(QStringLiteral(", "));
}

// Numbers the parameters from 0 just as IdPlaceholders does; both must get the same count of ids
// or the statement and its values don't fit together.
void BindIds(SqlQuery& query, const QList<int>& ids)
{
    for (qsizetype i = 0; i < ids.size(); ++i)
        query.Bind(QStringLiteral("id%1").arg(i), ids[i]);
}

// Returns two tables, the messages and the log entries of all of them, the log grouped by message
// id. A repeated id gives its message once, since IN tests each row a single time.
QCborArray GetInMessages(CallContext& context, const QList<int>& msgInIds)
{
    if (msgInIds.size() > kMaxMessagesPerCall)
        throw FacadeProtocolError(QStringLiteral("More than %1 message ids").arg(kMaxMessagesPerCall));
    // Ids that are not found are left out and the others are still delivered. Any other error goes
    // on to the caller, so one message of a unit the caller doesn't belong to fails the whole
    // call.
    QList<int> ids;
    for (const int id : msgInIds) {
        try {
            RequireMessageUnit(context, id);
            ids << id;
        } catch (const FacadeError& error) {
            if (error.Code() != kInMessageNotFoundCode)
                throw;
        }
    }
    // With no id left, no membership check was reached, so the rights check is noted explicitly.
    // The single id 0 keeps the IN list from being empty and lets both queries run, so the result
    // still has its two tables.
    if (ids.isEmpty()) {
        context.NoteRightsChecked(); // none of the messages is there: nothing to show
        ids << 0;
    }
    const QString in = IdPlaceholders(ids.size());
    SqlQuery messages(context.Db(),
                      QStringLiteral("SELECT msg_in_id AS MsgInID, msg_id AS MsgID, msg_type AS MsgType, status AS Status, "
                                     "msg AS Msg, created AS Created, from_address_id AS FromAddressID, "
                                     "from_eid AS FromEID, to_eid AS ToEID FROM in_messages WHERE msg_in_id IN (%1) "
                                     "ORDER BY msg_in_id")
                          .arg(in));
    BindIds(messages, ids);
    QCborArray results = RowsResult(messages, {IntegerField("MsgInID"), TextField("MsgID", 100), TextField("MsgType", 60),
                                               TextField("Status", 1), BlobField("Msg"), DateTimeField("Created"),
                                               IntegerField("FromAddressID"), TextField("FromEID", 40), TextField("ToEID", 40)});
    SqlQuery logs(context.Db(), QStringLiteral("SELECT %1 FROM in_message_log WHERE msg_in_id IN (%2) "
                                               "ORDER BY msg_in_id, log_id")
                                    .arg(kLogColumns, in));
    BindIds(logs, ids);
    results.append(RowsResult(logs, kLogFields).at(0));
    return results;
}

// Any of the three statuses may follow any other, and setting the current one again is logged as
// well.
void SetInStatus(CallContext& context, int msgInId, const QString& status)
{
    // The length test is needed beside contains, which looks for a substring: "UP" and the empty
    // string are both contained in "UPR".
    if (status.size() != 1 || !kStatusLetters.contains(status))
        throw FacadeError(kInvalidInStatusCode, QStringLiteral("Invalid message status"));
    RequireMessageUnit(context, msgInId);
    // The old value must be read before the update overwrites it. Going from unprocessed to
    // imported logs "Old value: U" and "New value: P" on two lines.
    const QString old = SqlQuery(context.Db(), QStringLiteral("SELECT status FROM in_messages WHERE msg_in_id = :id"))
                            .Bind(QStringLiteral("id"), msgInId)
                            .ExecScalar()
                            .toString();
    SqlQuery(context.Db(), QStringLiteral("UPDATE in_messages SET status = :status WHERE msg_in_id = :id"))
        .Bind(QStringLiteral("status"), status)
        .Bind(QStringLiteral("id"), msgInId)
        .Exec();
    AppendInLog(context.Db(), msgInId, CallerUserData(context), QStringLiteral("Stat"),
                QStringLiteral("Old value: %1\r\nNew value: %2").arg(old, status));
}

// Adds an entry with a code chosen by the client. The code is checked before the message is looked
// up, so an invalid code gives 334 even for an unknown id.
void AddInLog(CallContext& context, int msgInId, const QString& code, const QString& text)
{
    static const QRegularExpression kCode(QStringLiteral("^[A-Za-z]{1,4}$"));
    if (!kCode.match(code).hasMatch())
        throw FacadeError(kInLogCodeInvalidCode, QStringLiteral("Invalid log code"));
    RequireMessageUnit(context, msgInId);
    AppendInLog(context.Db(), msgInId, CallerUserData(context), code, text);
}

// One row per message type with its total, the number received since midnight and the oldest time.
// With five orders, two of them from today, the row shows 5 and 2. Messages whose type could not
// be read share the row with the empty type; a type without matching messages has no row.
QCborArray GetInboxSummary(CallContext& context, int unitId, const QString& statusLetters)
{
    RequireUnitMember(context, unitId);
    const StatusFilter filter = StatusFilter::Of(statusLetters);
    SqlQuery query(context.Db(), QStringLiteral("SELECT msg_type AS MsgType, COUNT(*) AS CountTotal, "
                                                "SUM(CASE WHEN created >= :today THEN 1 ELSE 0 END) AS CreatedToday, "
                                                "MIN(created) AS FirstCreated FROM in_messages WHERE unit_id = :unit AND %1 "
                                                "GROUP BY msg_type ORDER BY msg_type")
                                     .arg(StatusFilter::Condition()));
    query.Bind(QStringLiteral("unit"), unitId).Bind(QStringLiteral("today"), DayStartMs(Now().date()));
    filter.BindTo(query);
    return RowsResult(query, {TextField("MsgType", 60), IntegerField("CountTotal"), IntegerField("CreatedToday"),
                              DateTimeField("FirstCreated")});
}

} // namespace

// The names behind facade:: are the operations; the plain names are the handlers above.
void RegisterInboxFacade(Dispatcher& dispatcher)
{
    namespace facade = CommunicationFacade;
    dispatcher.Register(facade::GetInbox, FacadeCaller::UnitData, GetInbox);
    dispatcher.Register(facade::AddInComment, FacadeCaller::UnitData, AddInComment);
    dispatcher.Register(facade::GetInMessageInfo, FacadeCaller::UnitData, GetInMessageInfo);
    dispatcher.Register(facade::GetInMessages, FacadeCaller::UnitData, GetInMessages);
    dispatcher.Register(facade::SetInStatus, FacadeCaller::UnitData, SetInStatus);
    dispatcher.Register(facade::AddInLog, FacadeCaller::UnitData, AddInLog);
    dispatcher.Register(facade::GetInboxSummary, FacadeCaller::UnitData, GetInboxSummary);
}

} // namespace qor
