/*
 * Answers two look-ups for a received message: which data row it replies to and which user it is
 * meant for. Both handlers check against the database what the message claims, and
 * RegisterAnsweredRows binds them to the facade's operations. A sender missing from the address
 * register gets no match.
 */
#include "AnsweredRows.h"

#include "CallContext.h"
#include "CommunicationErrors.h"
#include "CommunicationFacade.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

struct Sender {
    int unitId = 0;
    QVariant addressId; // null: not a register address
};

// The unit is known only from the message itself, so an unknown id is refused before membership
// can be checked. Callers get a sender only after both checks have passed.
Sender SenderOf(CallContext& context, int msgInId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT unit_id, from_address_id FROM in_messages WHERE msg_in_id = :id"));
    query.Bind(QStringLiteral("id"), msgInId).Exec();
    if (!query.Next())
        throw FacadeError(kInMessageNotFoundCode, QStringLiteral("Received message not found"));
    const Sender sender{query.Value(0).toInt(), query.Value(1)};
    RequireUnitMember(context, sender.unitId);
    return sender;
}

QCborArray GetDataRowInfo(CallContext& context, int msgInId, int dataRowId)
{
    const Sender sender = SenderOf(context, msgInId);
    // The names are the same as the column aliases in the query below.
    const QList<FieldDef> fields = {BooleanField("Deleted"), IntegerField("PatientId"), TextField("CoClass", 60),
                                    IntegerField("JournalTypeId"), IntegerField("OwnedBy")};
    // The row's newest owner as a user data id: the user who sent it, in his newest data.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT r.deleted AS Deleted, r.patient_id AS PatientId, m.co_class AS CoClass, "
                                  "r.journal_type_id AS JournalTypeId, "
                                  "(SELECT MAX(d.user_data_id) FROM user_data d WHERE d.user_id = m.owner_id) AS OwnedBy "
                                  "FROM data_rows r JOIN out_messages m ON m.data_row_id = r.data_row_id "
                                  "WHERE r.data_row_id = :row AND m.state = 'S' AND m.receiver_address_id = :address "
                                  "ORDER BY m.message_id DESC LIMIT 1"));
    // A sender without a register address is bound as -1, which matches no message as long as
    // address ids are positive.
    query.Bind(QStringLiteral("row"), dataRowId)
        .Bind(QStringLiteral("address"), sender.addressId.isNull() ? QVariant(-1) : sender.addressId);
    // The casebook is looked up apart from the main query, so the access check also applies when
    // no sent message matches. A null type, as for an unknown row id, has no casebook to check.
    const QVariant journalType = SqlQuery(context.Db(), QStringLiteral("SELECT journal_type_id FROM data_rows "
                                                                       "WHERE data_row_id = :row"))
                                     .Bind(QStringLiteral("row"), dataRowId)
                                     .ExecScalar();
    if (!journalType.isNull())
        RequireJournalTypeAccess(context, journalType.toInt(), JournalAccess::Read);
    return RowsResult(query, fields);
}

// The id must be a number, the sender registered and the user a member of the caller's unit. " 17
// " is read as 17; text that is not a number gives 0.
QCborArray FindReceiverUser(CallContext& context, int fromAddressId, const QString& receiverId)
{
    const int unitId = context.ScopeUnitId();
    bool numeric = false;
    const int userId = receiverId.trimmed().toInt(&numeric);
    // An id of 0 or less ends the test here without a query.
    const bool registered = fromAddressId > 0 &&
                            !SqlQuery(context.Db(), QStringLiteral("SELECT address_id FROM addresses WHERE address_id = :id"))
                                 .Bind(QStringLiteral("id"), fromAddressId)
                                 .ExecScalar()
                                 .isNull();
    const bool member = numeric && registered && IsUnitMember(context.Db(), userId, unitId);
    return {member ? userId : 0};
}

} // namespace

void RegisterAnsweredRows(Dispatcher& dispatcher)
{
    // The qualified name is the facade's operation, the plain one the handler above.
    dispatcher.Register(CommunicationFacade::GetDataRowInfo, FacadeCaller::UnitData, GetDataRowInfo);
    dispatcher.Register(CommunicationFacade::FindReceiverUser, FacadeCaller::UnitData, FindReceiverUser);
}

} // namespace qor
