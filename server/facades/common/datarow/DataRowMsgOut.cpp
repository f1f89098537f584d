/*
 * Stages, sends and stores outgoing messages. For a message about a data row, the client first
 * stages the XML in state 'C'; a later send checks the row, adds the envelope and turns the same
 * record into 'S'. The XML is parsed in a preparation step ahead of the handler, which picks the
 * document up from context.Prepared(). Messages without a data row skip the staging: they are
 * inserted as sent, and their text follows once the id is known. The "To send" list is kept here
 * too, and sending a row's message clears its entry.
 */
#include "DataRowMsgOut.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataRowAccess.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "Error.h"
#include "FacadeWire.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "OutMessageDocument.h"
#include "SqlQuery.h"
#include "Transaction.h"
#include "XmlValue.h"

#include <optional>

namespace qor {

namespace {

// The body documents a message can carry; each is a message type of its own name.
const QStringList kMessageTypes = {
    "QorReceipt",
    "QorDocument",
    "QorLabOrder",
    "QorLabResult",
    "CPSAddPatient",
    "QorAppointmentReminder",
    "QorPrescriptionSv",
    "QorSickLeaveSv",
    "QorPrescriptionDk",
    "QorAddress",
    "QorEconomyDkCollectiveBill",
    "QorEconomyDkInvoice",
    "QorRadiologyOrder",
    "QorRadiologyResult",
    "QorAuthentTicket",
    "QorCasebook",
    "QorGeneralReferral",
    "QorGeneralReferralAnswer",
    "QorTalonLvReport",
    "QorPrescriptionInt",
    "QorWebPlanner",
    "QorSMS",
    "QorReport",
    "QorPatientOverview",
};

// Equal to the width of to_send_list.title, VARCHAR(200); the two must change together.
constexpr int kMaxTitleLength = 200;
// A staged message whose send never came (the client went away) is dropped after a day.
constexpr qint64 kStagedLifetimeMs = qint64(24) * 60 * 60 * 1000;

// The order follows the references: msg_types has to exist before out_messages. When a data row is
// deleted, its messages stay with a null data_row_id, while its "To send" entry goes with it.
// AddToSendList relies on the UNIQUE constraint of to_send_list for its ON CONFLICT clause.
const QStringList kOutboxTables = {
    QStringLiteral("CREATE TABLE msg_types (msg_type VARCHAR(60) PRIMARY KEY, active BOOLEAN NOT NULL DEFAULT TRUE)"),
    // state: 'C' staged by CreateOutMessage, 'S' sent. The addressing ids are the client's until
    // the send, which checks unit and patient against the row.
    QStringLiteral("CREATE TABLE out_messages (message_id {id}, "
                   "state VARCHAR(1) NOT NULL CHECK (state IN ('C', 'S')), co_class VARCHAR(60) NOT NULL, "
                   "msg_type VARCHAR(60) NOT NULL REFERENCES msg_types (msg_type), message_xml TEXT NOT NULL, "
                   "receiver_address_id INTEGER NOT NULL, receiver_person_id INTEGER NOT NULL, "
                   "unit_id INTEGER NOT NULL, patient_id INTEGER NOT NULL, owner_id INTEGER NOT NULL, "
                   "staged_by INTEGER NOT NULL REFERENCES users (user_id), staged BIGINT NOT NULL, "
                   "data_row_id INTEGER REFERENCES data_rows (data_row_id) ON DELETE SET NULL, version INTEGER, "
                   "sent_by INTEGER REFERENCES user_data (user_data_id), sent BIGINT)"),
    QStringLiteral("CREATE INDEX out_messages_by_state ON out_messages (state, staged)"),
    QStringLiteral("CREATE TABLE to_send_list (entry_id {id}, co_class VARCHAR(60) NOT NULL, "
                   "data_row_id INTEGER NOT NULL REFERENCES data_rows (data_row_id) ON DELETE CASCADE, "
                   "title VARCHAR(200) NOT NULL, owner_id INTEGER NOT NULL REFERENCES users (user_id), "
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "added_by INTEGER NOT NULL REFERENCES users (user_id), added BIGINT NOT NULL, "
                   "UNIQUE (co_class, data_row_id))"),
};

void AddMessageTypes(Database& database)
{
    // The active column is not named, so each type starts with the default TRUE.
    // out_messages.msg_type refers to these records, so a message of a type missing here cannot be
    // stored.
    SqlQuery insert(database, QStringLiteral("INSERT INTO msg_types (msg_type) VALUES (:type)"));
    for (const QString& type : kMessageTypes)
        insert.Bind(QStringLiteral("type"), type).Exec();
}

qint64 NowMs()
{
    return WallClockMs(Now());
}

void RequireActiveType(Database& database, const QString& type)
{
    // An unknown type gives no value, which toBool turns into false, so unknown and inactive types
    // are refused alike.
    const QVariant active = SqlQuery(database, QStringLiteral("SELECT active FROM msg_types WHERE msg_type = :type"))
                                .Bind(QStringLiteral("type"), type)
                                .ExecScalar();
    if (!active.toBool())
        throw FacadeError(kMessageTypeNotActiveCode, QStringLiteral("Message type %1 is not active").arg(type));
}

// A message the caller staged on the module and has not sent.
struct StagedMessage {
    // The text exactly as it was staged, still without an envelope.
    QString messageXml;
    // Resolved only at the send, where an id without a matching record gives no leaves.
    int receiverAddressId = 0;
    int receiverPersonId = 0;
    // The unit and patient named at staging; SendOutMessage compares them with those of the data
    // row.
    int unitId = 0;
    int patientId = 0;
};

std::optional<StagedMessage> FindStaged(CallContext& context, const QString& coClass, int messageId)
{
    // All four conditions must hold, so a message staged by another user, staged on another module
    // or already sent looks the same as one that does not exist.
    SqlQuery query(context.Db(), QStringLiteral("SELECT message_xml, receiver_address_id, receiver_person_id, unit_id, "
                                                "patient_id FROM out_messages WHERE message_id = :id AND state = 'C' "
                                                "AND co_class = :coClass AND staged_by = :user"));
    query.Bind(QStringLiteral("id"), messageId)
        .Bind(QStringLiteral("coClass"), coClass)
        .Bind(QStringLiteral("user"), context.CurrentSession().userId)
        .Exec();
    if (!query.Next())
        return std::nullopt;
    // Filled by position: the SELECT list and the members of StagedMessage must keep the same
    // order.
    return StagedMessage{query.Value(0).toString(), query.Value(1).toInt(), query.Value(2).toInt(), query.Value(3).toInt(),
                         query.Value(4).toInt()};
}

// The staged text a send's preparation read and the document it parsed of it.
struct PreparedSend {
    // Kept beside the document so that TakePreparedSend can tell whether the stored text is still
    // the one that was parsed.
    QString messageXml;
    OutMessageDocument document;
};

// The preparation of SendOutMessage (data row id, version, message id): the caller's staged
// message parsed, before the call's transaction; nothing for a message the caller did not stage.
FacadePreparation PrepareStagedSend(const QString& coClass)
{
    return [coClass](CallContext& context, const QCborArray& args) {
        // Argument 2 is the message id, after the data row id (0) and the version (1).
        const std::optional<StagedMessage> staged = FindStaged(context, coClass, ArgInt(args, 2));
        // No error is raised here: the empty result leaves it to SendOutMessage, which looks the
        // message up again and refuses it.
        if (!staged)
            return std::any();
        // std::any accepts only copyable types. The shared pointer meets that and lets the
        // document be moved out later instead of copied.
        return std::any(
            std::make_shared<PreparedSend>(PreparedSend{staged->messageXml, OutMessageDocument::Parse(staged->messageXml)}));
    };
}

// The document the preparation parsed of the staged text, which must still be the staged one
// (272 otherwise: the message went or changed since).
OutMessageDocument TakePreparedSend(CallContext& context, const QString& stagedXml)
{
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, so a call without a prepared document ends in the refusal below.
    auto* prepared = std::any_cast<std::shared_ptr<PreparedSend>>(&context.Prepared());
    if (!prepared || !*prepared || (*prepared)->messageXml != stagedXml)
        throw FacadeError(kOutMessageNotFoundCode, QStringLiteral("Message not found"));
    // The document is moved out and the pointer cleared, so it can be taken once; a second attempt
    // fails at the check above.
    OutMessageDocument taken = std::move((*prepared)->document);
    prepared->reset();
    return taken;
}

void DropStaged(Database& database, int messageId)
{
    // Restricted to state 'C', so a message that has been sent in the meantime is kept.
    SqlQuery(database, QStringLiteral("DELETE FROM out_messages WHERE message_id = :id AND state = 'C'"))
        .Bind(QStringLiteral("id"), messageId)
        .Exec();
}

// The columns of the query's one row as leaves with these names; no leaves without a row.
XmlLeaves LeavesOf(SqlQuery& query, const QStringList& names)
{
    XmlLeaves leaves;
    if (!query.Exec().Next())
        return leaves;
    // Names and columns are paired by position, so each caller must list its names in the order of
    // its SELECT. A null column becomes an empty text.
    for (int i = 0; i < int(names.size()); ++i)
        leaves.append({names[i], query.Value(i).toString()});
    return leaves;
}

XmlLeaves UnitLeaves(Database& database, int unitId)
{
    // The LEFT JOIN keeps the unit's name for a unit without an address; its address leaves are
    // then empty texts.
    SqlQuery query(database, QStringLiteral("SELECT u.name, COALESCE(a.address1, ''), COALESCE(a.address2, ''), "
                                            "COALESCE(a.zip_code, ''), COALESCE(a.city, ''), "
                                            "COALESCE(a.phone_number, '') FROM units u "
                                            "LEFT JOIN unit_addresses a ON a.unit_id = u.unit_id WHERE u.unit_id = :id"));
    query.Bind(QStringLiteral("id"), unitId);
    return LeavesOf(query, {"Name", "Address1", "Address2", "ZipCode", "City", "PhoneNumber"});
}

QString UnitEid(Database& database, int unitId)
{
    // A missing address record, a null EID and one of blanks only all come back as an empty
    // string, which the callers test with isEmpty.
    return SqlQuery(database, QStringLiteral("SELECT eid FROM unit_addresses WHERE unit_id = :id"))
        .Bind(QStringLiteral("id"), unitId)
        .ExecScalar()
        .toString()
        .trimmed();
}

XmlLeaves PatientLeaves(Database& database, int patientId)
{
    SqlQuery query(database, QStringLiteral("SELECT name, address1, address2, zip_code, city, birth_date, code_number, "
                                            "sex, n_mark, patient_id FROM patients WHERE patient_id = :id"));
    query.Bind(QStringLiteral("id"), patientId);
    XmlLeaves leaves = LeavesOf(query, {"Name", "Address1", "Address2", "ZipCode", "City", "BirthDate", "CodeNumber", "Sex",
                                        "NMark", "InternalID"});
    // The leaves are bound by reference, so the text is replaced in place. The birth date is
    // stored as wall-clock milliseconds and becomes an XML date-time; an empty one is skipped,
    // since toLongLong would turn it into 0 and so into a real date.
    for (auto& [name, text] : leaves) {
        if (name == QLatin1String("BirthDate") && !text.isEmpty())
            text = DateTimeToXml(FromWallClockMs(text.toLongLong()));
    }
    return leaves;
}

void DropEmptyLeaves(XmlLeaves& leaves)
{
    // A text of blanks only counts as empty.
    leaves.removeIf([](const std::pair<QString, QString>& leaf) { return leaf.second.trimmed().isEmpty(); });
}

// The receiving system as the envelope names it: the address's EID and its name and address
// (empty for an address the register does not have).
struct ReceiverSystem {
    QString eid;
    XmlLeaves leaves;
};

ReceiverSystem ReceiverSystemOf(Database& database, int addressId)
{
    // The EID has to stay the first column, because it is taken off the front of the leaves below.
    SqlQuery query(database, QStringLiteral("SELECT eid, name, address1, address2, zip_code, city, country, state, "
                                            "phone_number, fax_number, email, home_page FROM addresses "
                                            "WHERE address_id = :id"));
    query.Bind(QStringLiteral("id"), addressId);
    XmlLeaves leaves = LeavesOf(query, {"EID", "Name", "Address1", "Address2", "ZipCode", "City", "Country", "State",
                                        "PhoneNumber", "FaxNumber", "Email", "Homepage"});
    // Without an address record there is nothing to take, and takeFirst must not be called on an
    // empty list.
    if (leaves.isEmpty())
        return {};
    // Taken out before the empty leaves are dropped. The other way round, a blank EID would vanish
    // first and the name would be taken as the system's id.
    const QString eid = leaves.takeFirst().second.trimmed();
    DropEmptyLeaves(leaves);
    return {eid, std::move(leaves)};
}

XmlLeaves SenderLeaves(Database& database, const Session& session)
{
    // Reads the session's own user data record, so the sender appears with the name and title of
    // the current login.
    SqlQuery query(database, QStringLiteral("SELECT user_id, name, title FROM user_data WHERE user_data_id = :id"));
    query.Bind(QStringLiteral("id"), session.userDataId);
    return LeavesOf(query, {"ID", "Name", "Title"});
}

int UserOfUserData(Database& database, const QVariant& userDataId)
{
    // Data rows name their owner by user data id, while messages and the "To send" list use the
    // user id. The result is 0 when there is no such record.
    return SqlQuery(database, QStringLiteral("SELECT user_id FROM user_data WHERE user_data_id = :id"))
        .Bind(QStringLiteral("id"), userDataId)
        .ExecScalar()
        .toInt();
}

// The version to send or list: there, not deleted, and readable by the caller as the version
// and as the row's newest.
DataRowValues ReadableVersion(CallContext& context, const DataRowTable& table, int dataRowId, std::optional<int> version)
{
    const std::optional<DataRowValues> newest = table.Newest(context.Db(), dataRowId);
    // Judged by the newest version, so an older version of a row deleted since cannot be sent
    // either.
    if (!newest || FlagOf(*newest, DataRowColumn::Deleted))
        throw DataRowNotFound();
    // Checked even when an older version is asked for: a row that was made private later is then
    // closed in its older versions as well.
    RequireReadable(context, *newest);
    if (!version)
        return *newest;
    const std::optional<DataRowValues> row = table.Version(context.Db(), dataRowId, *version);
    if (!row)
        throw DataRowNotFound();
    // The older version is checked by its own values too, since it may have been private when the
    // newest one is not.
    RequireReadable(context, *row);
    return *row;
}

} // namespace

QList<Migration> OutboxMigrations()
{
    // The message types are inserted as part of the same migration that creates their table.
    return {{QString(kOutboxSchemaArea), 1, QStringLiteral("message types, outgoing messages, the \"To send\" list"),
             kOutboxTables, AddMessageTypes}};
}

XmlLeaves ReceiverPersonLeaves(Database& database, int addressId, int personId)
{
    // Both ids must match, so a person who belongs to another address gives no leaves.
    SqlQuery query(database, QStringLiteral("SELECT eid, name, title, phone_number, mobile_phone, email, pager "
                                            "FROM address_persons WHERE person_id = :id AND address_id = :address"));
    query.Bind(QStringLiteral("id"), personId).Bind(QStringLiteral("address"), addressId);
    XmlLeaves leaves = LeavesOf(query, {"ID", "Name", "Title", "PhoneNumber", "MobilePhone", "Email", "Pager"});
    DropEmptyLeaves(leaves);
    return leaves;
}

int InsertOutMessage(Database& database, const OutMessageRow& row)
{
    // Turns an unset optional into a null QVariant, which is stored as NULL.
    const auto optional = [](const auto& value) { return value ? QVariant(*value) : QVariant(); };
    // A null text is stored as '' because message_xml is NOT NULL. SendUnboundOutMessage depends
    // on this when it inserts the record before its text exists. RETURNING hands back the id the
    // database assigned.
    return SqlQuery(database, QStringLiteral("INSERT INTO out_messages (state, co_class, msg_type, message_xml, "
                                             "receiver_address_id, receiver_person_id, unit_id, patient_id, owner_id, "
                                             "staged_by, staged, data_row_id, version, sent_by, sent) VALUES (:state, "
                                             ":coClass, :type, COALESCE(:xml, ''), :address, :person, :unit, :patient, :owner, "
                                             ":stagedBy, :staged, :row, :version, :sentBy, :sent) RETURNING message_id"))
        .Bind(QStringLiteral("state"), row.state)
        .Bind(QStringLiteral("coClass"), row.coClass)
        .Bind(QStringLiteral("type"), row.type)
        .Bind(QStringLiteral("xml"), row.xml)
        .Bind(QStringLiteral("address"), row.receiverAddressId)
        .Bind(QStringLiteral("person"), row.receiverPersonId)
        .Bind(QStringLiteral("unit"), row.unitId)
        .Bind(QStringLiteral("patient"), row.patientId)
        .Bind(QStringLiteral("owner"), row.ownerId)
        .Bind(QStringLiteral("stagedBy"), row.stagedBy)
        .Bind(QStringLiteral("staged"), row.staged)
        .Bind(QStringLiteral("row"), optional(row.dataRowId))
        .Bind(QStringLiteral("version"), optional(row.version))
        .Bind(QStringLiteral("sentBy"), optional(row.sentBy))
        .Bind(QStringLiteral("sent"), optional(row.sent))
        .ExecScalar()
        .toInt();
}

DataRowMsgOut::DataRowMsgOut(std::shared_ptr<const DataRowTable> table) : m_table(std::move(table)) {}

QString DataRowMsgOut::CoClass() const
{
    return QString::fromLatin1(m_table->Module().coClass.name);
}

void DataRowMsgOut::Register(Dispatcher& dispatcher) const
{
    const DRMsgOutOperations operations(m_table->Module().coClass);
    // The handlers capture this copy, which shares the table, so they do not depend on the
    // lifetime of the object registered from.
    const DataRowMsgOut msgOut = *this;
    dispatcher.Register(operations.CreateOutMessage, FacadeCaller::AnyUser,
                        [msgOut](CallContext& context, const QString& messageXml, int receiverAddressId, int unitId,
                                 int patientId, int ownerId, int receiverPersonId) {
                            return msgOut.CreateOutMessage(context, messageXml, receiverAddressId, unitId, patientId, ownerId,
                                                           receiverPersonId);
                        });
    // 0 is the position of the message text among the arguments of CreateOutMessage.
    dispatcher.SetPreparation(operations.CreateOutMessage, PrepareOutMessage(0));
    dispatcher.Register(operations.SendOutMessage, FacadeCaller::UnitData,
                        [msgOut](CallContext& context, int dataRowId, int version, int messageId) {
                            msgOut.SendOutMessage(context, dataRowId, version, messageId);
                        });
    // A send carries only the message id, so its preparation reads the text from the outbox and
    // needs the co-class to find it.
    dispatcher.SetPreparation(operations.SendOutMessage, PrepareStagedSend(CoClass()));
    dispatcher.Register(operations.AddToSendList, FacadeCaller::UnitData,
                        [msgOut](CallContext& context, int dataRowId, const QString& title) {
                            msgOut.AddToSendList(context, dataRowId, title);
                        });
}

int DataRowMsgOut::CreateOutMessage(CallContext& context, const QString& messageXml, int receiverAddressId, int unitId,
                                    int patientId, int ownerId, int receiverPersonId) const
{
    const OutMessageDocument document = TakePreparedOutMessage(context);
    // The type is taken from the parsed document, not from a separate argument, so the stored type
    // and the text agree.
    RequireActiveType(context.Db(), document.Type());
    const qint64 now = NowMs();
    // Each staging also clears out the expired ones, of all users and modules. The lifetime is
    // 86,400,000 ms: at now = 86,400,001 the limit is 1, so a message staged at 0 goes, while one
    // staged at 1, exactly a day old, stays.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM out_messages WHERE state = 'C' AND staged < :before"))
        .Bind(QStringLiteral("before"), now - kStagedLifetimeMs)
        .Exec();
    // The text is stored as it came, which the comparison in TakePreparedSend relies on. Data row,
    // version, sender and send time are left unset until the send.
    return InsertOutMessage(context.Db(), {.state = QStringLiteral("C"),
                                           .coClass = CoClass(),
                                           .type = document.Type(),
                                           .xml = messageXml,
                                           .receiverAddressId = receiverAddressId,
                                           .receiverPersonId = receiverPersonId,
                                           .unitId = unitId,
                                           .patientId = patientId,
                                           .ownerId = ownerId,
                                           .stagedBy = context.CurrentSession().userId,
                                           .staged = now});
}

void DataRowMsgOut::SendOutMessage(CallContext& context, int dataRowId, int version, int messageId) const
{
    // Looked up again although the preparation has read it, because the message may have been sent
    // or dropped in between.
    const std::optional<StagedMessage> staged = FindStaged(context, CoClass(), messageId);
    if (!staged)
        throw FacadeError(kOutMessageNotFoundCode, QStringLiteral("Message not found"));
    // Set once the message is known to be the caller's and before the checks that can refuse it.
    // The deletion has to run after the rollback, which would otherwise undo it. A refused send
    // thus uses up the staged message, and the client has to stage it again before another try.
    context.SetWorkAfterRollback([messageId](Database& database) { DropStaged(database, messageId); });

    const Session& session = context.CurrentSession();
    Database& database = context.Db();
    const DataRowValues row = ReadableVersion(context, *m_table, dataRowId, version);
    const int unitId = IntOf(row, DataRowColumn::UnitID);
    // The envelope below is built from the row's unit and the staged patient id, so both must
    // belong to the same data row.
    if (unitId != staged->unitId || IntOf(row, DataRowColumn::PatientID) != staged->patientId)
        throw FacadeProtocolError(QStringLiteral("The message names another unit or patient than its data row"));
    // Users are compared, not user data ids, so a row owned under another user data record of the
    // same user can still be sent by that user.
    if (UserOfUserData(database, row[Col(DataRowColumn::OwnedBy)]) != session.userId)
        throw FacadeError(kMessageMustBeSentByOwnerCode, QStringLiteral("Message must be sent by owner"));
    const QString eid = UnitEid(database, unitId);
    if (eid.isEmpty())
        throw FacadeError(kUnitEidMissingCode, QStringLiteral("EID not specified for selected Unit"));

    // Taken only after the checks on the row, its owner and the unit have passed.
    OutMessageDocument document = TakePreparedSend(context, staged->messageXml);
    // Read once, so the envelope's creation time and the stored send time are the same moment.
    const QDateTime now = Now();
    // Not const, because its id and leaves are moved into the envelope.
    ReceiverSystem receiver = ReceiverSystemOf(database, staged->receiverAddressId);
    document.AddEnvelope({.messageId = messageId,
                          .created = now,
                          .fromSystemId = eid,
                          .fromSystem = UnitLeaves(database, unitId),
                          .toSystemId = std::move(receiver.eid),
                          .toSystem = std::move(receiver.leaves),
                          .patient = PatientLeaves(database, staged->patientId),
                          .sender = SenderLeaves(database, session),
                          .receiver = ReceiverPersonLeaves(database, staged->receiverAddressId, staged->receiverPersonId)});

    // The condition on state 'C' lets a message be sent once. If two sends reach this point, the
    // later one finds the state already 'S', changes no record and is refused below. The stored
    // text is replaced by the one with the envelope, and the owner named at staging by the user
    // who sends.
    SqlQuery sent(database, QStringLiteral("UPDATE out_messages SET state = 'S', message_xml = :xml, "
                                           "data_row_id = :row, version = :version, owner_id = :owner, "
                                           "sent_by = :sender, sent = :now WHERE message_id = :id AND state = 'C'"));
    sent.Bind(QStringLiteral("xml"), document.Markup())
        .Bind(QStringLiteral("row"), dataRowId)
        .Bind(QStringLiteral("version"), version)
        .Bind(QStringLiteral("owner"), session.userId)
        .Bind(QStringLiteral("sender"), session.userDataId)
        .Bind(QStringLiteral("now"), WallClockMs(now))
        .Bind(QStringLiteral("id"), messageId)
        .Exec();
    if (sent.RowsAffected() != 1)
        throw FacadeError(kOutMessageNotFoundCode, QStringLiteral("Message not found"));
    // Comes after the state change has succeeded, so a refused send leaves the list entry alone. A
    // row that was not listed matches nothing, which is no error.
    SqlQuery(database, QStringLiteral("DELETE FROM to_send_list WHERE co_class = :coClass AND data_row_id = :row"))
        .Bind(QStringLiteral("coClass"), CoClass())
        .Bind(QStringLiteral("row"), dataRowId)
        .Exec();
}

FacadePreparation PrepareOutMessage(qsizetype index)
{
    // Takes the argument position as a parameter, so operations that carry their message text
    // elsewhere can use it too. It does not touch the context; a text that cannot be parsed fails
    // here, before the handler starts.
    return [index](CallContext&, const QCborArray& args) {
        return std::any(std::make_shared<OutMessageDocument>(OutMessageDocument::Parse(ArgString(args, index))));
    };
}

OutMessageDocument TakePreparedOutMessage(CallContext& context)
{
    auto* document = std::any_cast<std::shared_ptr<OutMessageDocument>>(&context.Prepared());
    // Reached when the operation was registered without PrepareOutMessage or the document was
    // taken already. Neither is something a client can cause by its arguments, hence a plain
    // Exception and no facade code.
    if (!document || !*document)
        throw Exception(QStringLiteral("The call's message text was not prepared"));
    OutMessageDocument taken = std::move(**document);
    document->reset();
    return taken;
}

int SendUnboundOutMessage(CallContext& context, const QString& coClass, const QString& messageXml, int receiverAddressId,
                          const UnboundMessageParties& parties)
{
    // For callers that hold the text only; the parsing then happens within the call and not in a
    // preparation.
    return SendUnboundOutMessage(context, coClass, OutMessageDocument::Parse(messageXml), receiverAddressId, parties);
}

int SendUnboundOutMessage(CallContext& context, const QString& coClass, OutMessageDocument document, int receiverAddressId,
                          const UnboundMessageParties& parties)
{
    RequireActiveType(context.Db(), document.Type());
    const Session& session = context.CurrentSession();
    Database& database = context.Db();
    // The unit is that of the session, since there is no data row to name one.
    const QString eid = UnitEid(database, session.unitId);
    if (eid.isEmpty())
        throw FacadeError(kUnitEidMissingCode, QStringLiteral("EID not specified for selected Unit"));
    const QDateTime now = Now();
    // Inserted before the envelope is built, because the envelope carries the message id and the
    // database assigns it here. The text is left out for now and is stored as ''.
    const int messageId = InsertOutMessage(database, {.state = QStringLiteral("S"),
                                                      .coClass = coClass,
                                                      .type = document.Type(),
                                                      .receiverAddressId = receiverAddressId,
                                                      .unitId = session.unitId,
                                                      .patientId = parties.patientId,
                                                      .ownerId = session.userId,
                                                      .stagedBy = session.userId,
                                                      .staged = WallClockMs(now),
                                                      .sentBy = session.userDataId,
                                                      .sent = WallClockMs(now)});
    ReceiverSystem receiver = ReceiverSystemOf(database, receiverAddressId);
    // A patient id of 0 or less stands for a message without a patient, so no patient is looked
    // up. The receiver's leaves come from the caller as they are, not from the address register.
    document.AddEnvelope({.messageId = messageId,
                          .created = now,
                          .fromSystemId = eid,
                          .fromSystem = UnitLeaves(database, session.unitId),
                          .toSystemId = std::move(receiver.eid),
                          .toSystem = std::move(receiver.leaves),
                          .patient = parties.patientId > 0 ? PatientLeaves(database, parties.patientId) : XmlLeaves(),
                          .sender = SenderLeaves(database, session),
                          .receiver = parties.receiver});
    // Completes the record inserted above. The two statements belong in one transaction, or a
    // reader could meet a sent message with an empty text.
    SqlQuery(database, QStringLiteral("UPDATE out_messages SET message_xml = :xml WHERE message_id = :id"))
        .Bind(QStringLiteral("xml"), document.Markup())
        .Bind(QStringLiteral("id"), messageId)
        .Exec();
    return messageId;
}

void HandOverAfterCommit(CallContext& context, int messageId, std::function<bool(const QString&)> post, int refusedCode)
{
    Database& database = context.Db();
    // Read while the call is still running, so the text handed over is the stored one, envelope
    // included, and the closure needs no query before posting.
    const QString stored = SqlQuery(database, QStringLiteral("SELECT message_xml FROM out_messages WHERE message_id = :id"))
                               .Bind(QStringLiteral("id"), messageId)
                               .ExecScalar()
                               .toString();
    // The closure runs after this function has returned, so it owns copies of the text and of
    // post. The database is captured by reference and must still be there when the reply is made.
    context.SetReplyAfterCommit([&database, messageId, stored, post = std::move(post), refusedCode] {
        if (post(stored))
            return QCborArray{messageId};
        // The call's own transaction is already committed, so taking the message back needs one of
        // its own.
        Transaction withdrawing(database);
        SqlQuery(database, QStringLiteral("DELETE FROM out_messages WHERE message_id = :id"))
            .Bind(QStringLiteral("id"), messageId)
            .Exec();
        // Committed before the throw, so that the withdrawal stands when the client receives
        // refusedCode.
        withdrawing.Commit();
        throw FacadeError(refusedCode);
    });
}

void DataRowMsgOut::AddToSendList(CallContext& context, int dataRowId, const QString& title) const
{
    // size() counts UTF-16 units, so a character outside the basic plane counts as two. A title of
    // exactly 200 units passes.
    if (title.size() > kMaxTitleLength)
        throw FacadeProtocolError(QStringLiteral("The title is longer than %1 characters").arg(kMaxTitleLength));
    // No version is given, so the newest one decides; a deleted or unreadable row cannot be
    // listed.
    const DataRowValues row = ReadableVersion(context, *m_table, dataRowId, std::nullopt);
    const int ownerId = UserOfUserData(context.Db(), row[Col(DataRowColumn::OwnedBy)]);
    // Listing a row a second time keeps its one entry and renews the title, who added it and when.
    SqlQuery(context.Db(),
             QStringLiteral("INSERT INTO to_send_list (co_class, data_row_id, title, owner_id, unit_id, added_by, added) "
                            "VALUES (:coClass, :row, :title, :owner, :unit, :user, :now) "
                            "ON CONFLICT (co_class, data_row_id) DO UPDATE SET title = excluded.title, "
                            "added_by = excluded.added_by, added = excluded.added"))
        .Bind(QStringLiteral("coClass"), CoClass())
        .Bind(QStringLiteral("row"), dataRowId)
        .Bind(QStringLiteral("title"), title)
        .Bind(QStringLiteral("owner"), ownerId)
        .Bind(QStringLiteral("unit"), IntOf(row, DataRowColumn::UnitID))
        .Bind(QStringLiteral("user"), context.CurrentSession().userId)
        .Bind(QStringLiteral("now"), NowMs())
        .Exec();
}

} // namespace qor
