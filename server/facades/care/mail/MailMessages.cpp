/*
 * Stores, lists and delivers internal mail, with one mail_messages row per mailbox a message lies
 * in. Client rows pass through ContentOf, which checks them before InsertMessage or UpdateMessage
 * writes the message and WriteReceiversAndLinks its details. Sending keeps one sent copy and gives
 * each receiver an inbox copy that refers back to it, so reading can be noted at the sender.
 * Access by id goes through OwnMessage and lists go through RequireSessionMailUser, which bind
 * both to the session's user. The location letter decides what may be done with a row.
 */
#include "CallContext.h"
#include "Clock.h"
#include "FacadeError.h"
#include "MailRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

namespace qor {

namespace {

using namespace MailFacade;
using namespace MailFacade::Fields;

// Shared by Get and the lists, so both must give mail_messages the alias m.
const QString kMailColumns = QStringLiteral(
    "m.mail_id AS MailID, m.sender AS Sender, m.subject AS Subject, m.body AS Body, m.send_date AS SendDate, "
    "m.read_date AS ReadDate, m.return_receipt AS ReturnReceipt, m.sender_as_text AS SenderAsText, "
    "m.receiver_as_text AS ReceiverAsText, m.notified AS Notified, m.importance AS Importance, "
    "m.patient_id AS PatientID, m.location AS Location, m.owner AS Owner");
// The LEFT JOIN keeps messages that concern no patient. The text ends inside the WHERE clause, so
// whatever is appended has to start with AND.
const QString kListSelect =
    QStringLiteral("SELECT ") + kMailColumns +
    QStringLiteral(", m.folder_id AS FolderID, p.name AS PatientName, p.birth_date AS BirthDate, "
                   "p.code_number_type AS CodeNumberType, p.code_number AS CodeNumber, "
                   "(SELECT COUNT(*) FROM mail_links l WHERE l.mail_id = m.mail_id) AS AttachmentCount, "
                   "m.created_date AS CreatedDate FROM mail_messages m LEFT JOIN patients p ON p.patient_id = m.patient_id "
                   "WHERE m.owner = :owner ");
// The location test is needed because drafts and sent copies can have a null read_date as well,
// without being unread mail.
const QString kUnreadCondition = QStringLiteral("AND m.location IN ('I', 'F') AND m.read_date IS NULL ");

FacadeDataSet EmptySet(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& def : fields)
        rows->AddFieldDef(def);
    return rows;
}

// Turns a null field into an empty QVariant, which the checks recognise with isNull() and which is
// bound as SQL NULL.
QVariant ValueOrNull(const DataSet& rows, const QString& field)
{
    const Field& value = rows.FieldByName(field);
    return value.IsNull() ? QVariant() : value.Value();
}

// The part of a stored message on which decisions about access, reading and receipts rest.
// sentCopyId is null if the row refers to no sent copy, for instance because the sender has
// deleted it.
struct StoredMessage {
    int owner = 0;
    QString location;
    QVariant readDate;
    bool returnReceipt = false;
    int sender = 0;
    QVariant sentCopyId;
};

// The message of the session user's mailbox; 1081 for none, 1082 for another user's.
StoredMessage OwnMessage(CallContext& context, int mailId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT owner, location, read_date, return_receipt, sender, sent_copy_id "
                                                "FROM mail_messages WHERE mail_id = :id"));
    query.Bind(QStringLiteral("id"), mailId).Exec();
    if (!query.Next())
        throw FacadeError(kMailNotFoundCode);
    // Filled by position: the order of the SELECT columns and of the struct's members must stay
    // the same. The location is trimmed so that a value padded with blanks, such as "S ", still
    // equals its one-letter constant.
    StoredMessage message{query.Value(0).toInt(), query.Value(1).toString().trimmed(),
                          query.Value(2),         query.Value(3).toBool(),
                          query.Value(4).toInt(), query.Value(5)};
    if (message.owner != context.CurrentSession().userId)
        throw FacadeError(kMailOfOtherUserCode);
    return message;
}

// Sorted so that a user with several user_data rows gets the same name every time.
QString UserName(CallContext& context, int userId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT name FROM user_data WHERE user_id = :user "
                                                 "ORDER BY user_data_id"))
        .Bind(QStringLiteral("user"), userId)
        .ExecScalar()
        .toString();
}

// A null dataRowId links to the casebook as a whole; moduleId is then 0.
struct MessageLink {
    int journalTypeId = 0;
    QVariant dataRowId;
    int moduleId = 0;
};

// What a message says, taken from the client's rows and checked; who wrote it, when and where it
// lies are the server's.
struct MessageContent {
    QString subject;
    QString body;
    QVariant sendDate;
    bool returnReceipt = false;
    QString importance;
    QVariant patientId;
    // Free of duplicates and in the client's order; the first one supplies the name in the
    // receiver text.
    QList<int> receivers;
    QList<MessageLink> links;
};

// Only the exact capital letters pass: "h" and an empty text are refused.
QString CheckedImportance(const QString& importance)
{
    if (importance != u"H" && importance != u"N" && importance != u"L")
        throw FacadeError(kMailImportanceCode);
    return importance;
}

// A message need not concern a patient, so null passes without a query; any other id must exist.
QVariant CheckedPatient(CallContext& context, const QVariant& patientId)
{
    if (!patientId.isNull() && SqlQuery(context.Db(), QStringLiteral("SELECT patient_id FROM patients WHERE patient_id = :id"))
                                   .Bind(QStringLiteral("id"), patientId)
                                   .ExecScalar()
                                   .isNull())
        throw FacadeError(kMailPatientNotFoundCode);
    return patientId;
}

int CheckedReceiver(CallContext& context, int userId)
{
    if (SqlQuery(context.Db(), QStringLiteral("SELECT user_id FROM users WHERE user_id = :id"))
            .Bind(QStringLiteral("id"), userId)
            .ExecScalar()
            .isNull())
        throw FacadeError(kMailReceiverNotFoundCode);
    return userId;
}

// The module of the linked row, which must lie in the casebook and be readable by the session.
int LinkedModule(CallContext& context, int journalTypeId, const QVariant& dataRowId, const MailModuleOfTable& modules)
{
    // Stands before the test for a null row, so a link to a casebook as a whole needs read access
    // too.
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    if (dataRowId.isNull())
        return 0;
    SqlQuery row(context.Db(), QStringLiteral("SELECT module_table, journal_type_id, is_private, unit_id "
                                              "FROM data_rows WHERE data_row_id = :id"));
    row.Bind(QStringLiteral("id"), dataRowId).Exec();
    // The row must exist, be filed under the given journal type and, if private, belong to the
    // session's unit: a private row of unit 5 is refused to a session at unit 7. The three cases
    // share one error, which does not reveal whether the row exists.
    if (!row.Next() || row.Value(1).toInt() != journalTypeId ||
        (row.Value(2).toBool() && row.Value(3).toInt() != context.CurrentSession().unitId))
        throw FacadeError(kMailLinkOutsideCasebookCode);
    return modules(row.Value(0).toString());
}

// Reads and checks the whole message without writing anything, so a refused receiver, patient or
// link leaves the stored mail as it was. It moves the cursors of all three data sets. An empty
// receiver list is accepted, as drafts may have none; Send tests for that itself.
MessageContent ContentOf(CallContext& context, DataSet& mail, DataSet& links, DataSet& receivers,
                         const MailModuleOfTable& modules)
{
    if (mail.RecordCount() != 1)
        throw FacadeProtocolError(QStringLiteral("One message is saved at a time"));
    mail.First();
    MessageContent content;
    content.subject = mail.FieldByName(kSubject).AsString();
    if (content.subject.size() > kSubjectSize)
        throw FacadeError(kMailTextTooLongCode);
    content.body = mail.FieldByName(kBody).AsString();
    RequireStoredWithinLimits({content.body});
    // A date given by the client is kept; only a missing one is replaced by the current time.
    content.sendDate = mail.FieldByName(kSendDate).IsNull() ? QVariant(Now()) : mail.FieldByName(kSendDate).Value();
    content.returnReceipt = !mail.FieldByName(kReturnReceipt).IsNull() && mail.FieldByName(kReturnReceipt).AsBoolean();
    content.importance = CheckedImportance(mail.FieldByName(kImportance).AsString());
    content.patientId = CheckedPatient(context, ValueOrNull(mail, kPatientID));
    for (receivers.First(); !receivers.Eof(); receivers.Next()) {
        const int receiver = CheckedReceiver(context, receivers.FieldByName(kReceiver).AsInteger());
        // Receivers 4, 7, 4 become 4, 7, so that Send does not put two copies into one inbox.
        if (!content.receivers.contains(receiver))
            content.receivers.append(receiver);
    }
    for (links.First(); !links.Eof(); links.Next()) {
        MessageLink link{links.FieldByName(kJournalTypeID).AsInteger(), ValueOrNull(links, kDataRowID)};
        // The module is derived from the linked row's table; a module id in the client's row is
        // not read.
        link.moduleId = LinkedModule(context, link.journalTypeId, link.dataRowId, modules);
        content.links.append(link);
    }
    return content;
}

// Short text for lists: the name of the first receiver, followed by "..." if there are more.
// Receivers 4 and 7 give the name of 4 plus "...".
QString ReceiverText(CallContext& context, const QList<int>& receivers)
{
    if (receivers.isEmpty())
        return {};
    return UserName(context, receivers.front()) + (receivers.size() > 1 ? QStringLiteral("...") : QString());
}

// Replaces the stored receivers and links as a whole, which saves comparing old with new. For a
// message just inserted the deletes find nothing.
void WriteReceiversAndLinks(CallContext& context, int mailId, const MessageContent& content)
{
    for (const char* statement : {"DELETE FROM mail_receivers WHERE mail_id = :id", "DELETE FROM mail_links WHERE mail_id = :id"})
        SqlQuery(context.Db(), QString::fromLatin1(statement)).Bind(QStringLiteral("id"), mailId).Exec();
    // Counts from 1 and starts again for the links; Get sorts by it to return both lists in the
    // order they were saved.
    int sortOrder = 0;
    for (int receiver : content.receivers)
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO mail_receivers (mail_id, sort_order, receiver) "
                                              "VALUES (:mail, :sort, :receiver)"))
            .Bind(QStringLiteral("mail"), mailId)
            .Bind(QStringLiteral("sort"), ++sortOrder)
            .Bind(QStringLiteral("receiver"), receiver)
            .Exec();
    sortOrder = 0;
    for (const MessageLink& link : content.links)
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO mail_links (mail_id, sort_order, journal_type_id, data_row_id, "
                                              "module_id) VALUES (:mail, :sort, :type, :row, :module)"))
            .Bind(QStringLiteral("mail"), mailId)
            .Bind(QStringLiteral("sort"), ++sortOrder)
            .Bind(QStringLiteral("type"), link.journalTypeId)
            .Bind(QStringLiteral("row"), link.dataRowId)
            .Bind(QStringLiteral("module"), link.moduleId)
            .Exec();
}

// Binds the eight parameters the INSERT and the UPDATE have in common, so both statements must
// contain all these names. The sender's text is the name of the session's user. It returns the
// same query, to which the caller binds the rest.
SqlQuery& BindContent(CallContext& context, SqlQuery& query, const MessageContent& content)
{
    return query.Bind(QStringLiteral("subject"), content.subject)
        .Bind(QStringLiteral("body"), content.body)
        .Bind(QStringLiteral("sent"), content.sendDate)
        .Bind(QStringLiteral("receipt"), content.returnReceipt)
        .Bind(QStringLiteral("senderText"), UserName(context, context.CurrentSession().userId))
        .Bind(QStringLiteral("receiverText"), ReceiverText(context, content.receivers))
        .Bind(QStringLiteral("importance"), content.importance)
        .Bind(QStringLiteral("patient"), content.patientId);
}

// A new message in the owner's mailbox, written by the session's user.
int InsertMessage(CallContext& context, int owner, QLatin1StringView location, const MessageContent& content,
                  const QVariant& sentCopyId = {})
{
    // A new row always starts unread, not notified and in no folder, also for a sent copy or a
    // draft.
    SqlQuery insert(
        context.Db(),
        QStringLiteral(
            "INSERT INTO mail_messages (owner, sender, subject, body, send_date, read_date, return_receipt, sender_as_text, "
            "receiver_as_text, notified, importance, patient_id, location, folder_id, sent_copy_id, created_date) VALUES "
            "(:owner, :sender, :subject, :body, :sent, NULL, :receipt, :senderText, :receiverText, FALSE, :importance, "
            ":patient, :location, NULL, :copy, :created) RETURNING mail_id"));
    // Owner and sender differ in a receiver's copy: when user 4 writes to user 7, the copy in 7's
    // inbox has owner 7 and sender 4.
    BindContent(context, insert, content)
        .Bind(QStringLiteral("owner"), owner)
        .Bind(QStringLiteral("sender"), context.CurrentSession().userId)
        .Bind(QStringLiteral("location"), QString(location))
        .Bind(QStringLiteral("copy"), sentCopyId)
        .Bind(QStringLiteral("created"), Now());
    const int mailId = insert.ExecScalar().toInt();
    // Needs the id the insert returned, since receivers and links are stored under it.
    WriteReceiversAndLinks(context, mailId, content);
    return mailId;
}

// Does not check whose message it is or where it lies; callers must have passed IsOwnDraft first.
// Owner, sender, reading state and folder stay as they are. created_date is renewed, so a draft
// that is sent sorts by the time of sending, not by that of its first saving.
void UpdateMessage(CallContext& context, int mailId, QLatin1StringView location, const MessageContent& content)
{
    SqlQuery update(
        context.Db(),
        QStringLiteral("UPDATE mail_messages SET subject = :subject, body = :body, send_date = :sent, return_receipt = :receipt, "
                       "sender_as_text = :senderText, receiver_as_text = :receiverText, importance = :importance, "
                       "patient_id = :patient, location = :location, created_date = :created WHERE mail_id = :id"));
    BindContent(context, update, content)
        .Bind(QStringLiteral("location"), QString(location))
        .Bind(QStringLiteral("created"), Now())
        .Bind(QStringLiteral("id"), mailId)
        .Exec();
    WriteReceiversAndLinks(context, mailId, content);
}

// The MailID of the client's row; 0 for none.
int MailIdOf(DataSet& mail)
{
    mail.First();
    return mail.Eof() ? 0 : mail.FieldByName(kMailID).AsInteger();
}

// More than a yes or no: an id of 0 or less gives false without a query, but an unknown id or
// another user's message throws from OwnMessage.
bool IsOwnDraft(CallContext& context, int mailId)
{
    return mailId > 0 && OwnMessage(context, mailId).location == kDraft;
}

// The condition must begin with AND and end with a blank, because ORDER BY is appended directly.
// Its parameters come in bindings; the owner is bound here. The id breaks ties between equal
// creation times.
FacadeDataSet ListOf(CallContext& context, int userId, const QString& condition, const QVariantHash& bindings = {})
{
    SqlQuery query(context.Db(), kListSelect + condition + QStringLiteral("ORDER BY m.created_date, m.mail_id"));
    query.Bind(QStringLiteral("owner"), userId);
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    return ExecToDataSet(query, ListFields());
}

// Puts a receipt into the inbox of the person who wrote the message, with the reader as its
// sender. No sent copy is kept for the reader. returnReceipt stays false, so reading the receipt
// does not send another one.
void SendReceipt(CallContext& context, const StoredMessage& read, const QString& subject, const QString& text)
{
    MessageContent receipt;
    // The receipt does not pass through ContentOf, so an overlong subject is cut here instead of
    // being refused.
    receipt.subject = subject.left(kSubjectSize);
    receipt.body = text;
    receipt.sendDate = Now();
    receipt.importance = QStringLiteral("N");
    receipt.receivers = {read.sender};
    InsertMessage(context, read.sender, kInbox, receipt);
}

} // namespace

// The lists receive a user id from the client; this limits it to the user who is logged in.
void RequireSessionMailUser(const CallContext& context, int userId)
{
    if (userId != context.CurrentSession().userId)
        throw FacadeError(kOtherUsersMailCode);
}

MailRecordsets MailMessages::Empty()
{
    return {EmptySet(MailFields()), EmptySet(AttachmentFields()), EmptySet(ReceiverFields())};
}

MailRecordsets MailMessages::Get(CallContext& context, int mailId)
{
    // Called for its checks alone: it throws unless the message exists and belongs to the
    // session's user. The queries below select by id only and depend on this.
    OwnMessage(context, mailId);
    SqlQuery mail(context.Db(),
                  QStringLiteral("SELECT ") + kMailColumns + QStringLiteral(" FROM mail_messages m WHERE m.mail_id = :id"));
    mail.Bind(QStringLiteral("id"), mailId);
    SqlQuery links(context.Db(), QStringLiteral("SELECT mail_id AS MailID, journal_type_id AS JournalTypeID, "
                                                "module_id AS ModuleID, data_row_id AS DataRowID FROM mail_links "
                                                "WHERE mail_id = :id ORDER BY sort_order"));
    links.Bind(QStringLiteral("id"), mailId);
    SqlQuery receivers(context.Db(), QStringLiteral("SELECT mail_id AS MailID, receiver AS Receiver FROM mail_receivers "
                                                    "WHERE mail_id = :id ORDER BY sort_order"));
    receivers.Bind(QStringLiteral("id"), mailId);
    return {ExecToDataSet(mail, MailFields()), ExecToDataSet(links, AttachmentFields()),
            ExecToDataSet(receivers, ReceiverFields())};
}

// Inbox, drafts and filed messages together; sent copies have their own list.
FacadeDataSet MailMessages::List(CallContext& context, int userId)
{
    RequireSessionMailUser(context, userId);
    return ListOf(context, userId, QStringLiteral("AND m.location IN ('I', 'D', 'F') "));
}

FacadeDataSet MailMessages::Sent(CallContext& context, int userId)
{
    RequireSessionMailUser(context, userId);
    return ListOf(context, userId, QStringLiteral("AND m.location = 'S' "));
}

FacadeDataSet MailMessages::Unread(CallContext& context, int userId, int patientId)
{
    RequireSessionMailUser(context, userId);
    // Patient 0 makes :all true and so switches the patient filter off; any other id lists only
    // messages about that patient.
    return ListOf(context, userId, kUnreadCondition + QStringLiteral("AND (:all OR m.patient_id = :patient) "),
                  {{QStringLiteral("all"), patientId == 0}, {QStringLiteral("patient"), patientId}});
}

int MailMessages::UnreadCount(CallContext& context, int userId, int patientId)
{
    RequireSessionMailUser(context, userId);
    return SqlQuery(context.Db(), QStringLiteral("SELECT COUNT(*) FROM mail_messages m WHERE m.owner = :owner ") +
                                      kUnreadCondition + QStringLiteral("AND (:all OR m.patient_id = :patient)"))
        .Bind(QStringLiteral("owner"), userId)
        .Bind(QStringLiteral("all"), patientId == -1)
        .Bind(QStringLiteral("patient"), patientId)
        .ExecScalar()
        .toInt();
}

// Hands out each new inbox message once: the rows are read first and then flagged, so the next
// call no longer finds them. MarkRead sets the same flag, which keeps a message that was opened
// first from being announced later.
FacadeDataSet MailMessages::TakeNew(CallContext& context)
{
    const int userId = context.CurrentSession().userId;
    FacadeDataSet fresh = ListOf(context, userId, QStringLiteral("AND m.location = 'I' AND m.notified = FALSE "));
    for (fresh->First(); !fresh->Eof(); fresh->Next())
        SqlQuery(context.Db(), QStringLiteral("UPDATE mail_messages SET notified = TRUE WHERE mail_id = :id"))
            .Bind(QStringLiteral("id"), fresh->FieldByName(kMailID).AsInteger())
            .Exec();
    // The loop has left the cursor at the end; the caller gets the rows positioned at the first
    // one.
    fresh->First();
    return fresh;
}

// Always adds a message, even if the client's row carries an id; changing a stored draft is the
// task of UpdateDraft.
int MailMessages::SaveDraft(CallContext& context, DataSet& mail, DataSet& links, DataSet& receivers,
                            const MailModuleOfTable& modules)
{
    const MessageContent content = ContentOf(context, mail, links, receivers, modules);
    return InsertMessage(context, context.CurrentSession().userId, kDraft, content);
}

void MailMessages::UpdateDraft(CallContext& context, DataSet& mail, DataSet& links, DataSet& receivers,
                               const MailModuleOfTable& modules)
{
    const int mailId = MailIdOf(mail);
    // Decided before the content is read. A row without an id counts as not found; a stored
    // message of the user's own that lies elsewhere, such as a sent one, counts as not a draft.
    if (!IsOwnDraft(context, mailId))
        throw FacadeError(mailId > 0 ? kMailNotDraftCode : kMailNotFoundCode);
    UpdateMessage(context, mailId, kDraft, ContentOf(context, mail, links, receivers, modules));
}

// Returns the id of the sent copy. If draft 20 goes to users 4 and 7, row 20 itself becomes the
// sent copy, two inbox rows with sent_copy_id 20 are added and 20 is returned.
int MailMessages::Send(CallContext& context, DataSet& mail, DataSet& links, DataSet& receivers, const MailModuleOfTable& modules)
{
    const MessageContent content = ContentOf(context, mail, links, receivers, modules);
    // Tested before the first write, so a draft without receivers stays a draft.
    if (content.receivers.isEmpty())
        throw FacadeError(kMailWithoutReceiverCode);
    const int draftId = MailIdOf(mail);
    int sentId = 0;
    // An own message that is not a draft is left alone and the content is stored as a new one. An
    // id that is unknown or another user's ends the call with an error.
    if (IsOwnDraft(context, draftId)) {
        UpdateMessage(context, draftId, kSent, content);
        sentId = draftId;
    } else {
        sentId = InsertMessage(context, context.CurrentSession().userId, kSent, content);
    }
    // Runs after the sent copy is stored, because each inbox copy holds its id. A user who writes
    // to himself gets both copies.
    for (int receiver : content.receivers)
        InsertMessage(context, receiver, kInbox, content, sentId);
    return sentId;
}

void MailMessages::MarkRead(CallContext& context, int mailId, const QString& receiptSubject, const QString& receiptText)
{
    const StoredMessage message = OwnMessage(context, mailId);
    if (message.location != kInbox && message.location != kFiled)
        throw FacadeError(kMailNotReceivedCode);
    // A second call changes nothing, so the first reading time is kept and only one receipt is
    // sent.
    if (!message.readDate.isNull())
        return;
    const QDateTime now = Now();
    SqlQuery(context.Db(), QStringLiteral("UPDATE mail_messages SET read_date = :now, notified = TRUE WHERE mail_id = :id"))
        .Bind(QStringLiteral("now"), now)
        .Bind(QStringLiteral("id"), mailId)
        .Exec();
    // Several inbox copies may share one sent copy, and the first reading counts: if one receiver
    // reads at 9:00 and another at 11:00, the sender's copy keeps 9:00. The reference is null once
    // the sender has deleted his copy.
    if (!message.sentCopyId.isNull())
        SqlQuery(context.Db(), QStringLiteral("UPDATE mail_messages SET read_date = :now WHERE mail_id = :id "
                                              "AND read_date IS NULL"))
            .Bind(QStringLiteral("now"), now)
            .Bind(QStringLiteral("id"), message.sentCopyId)
            .Exec();
    if (message.returnReceipt)
        SendReceipt(context, message, receiptSubject, receiptText);
}

// Each row is a pair of message and folder, and both must belong to the session's user. Filed
// messages are accepted as well, so this also moves mail from one folder to another. The reading
// state is not touched: an unread message still counts as unread in its folder.
void MailMessages::MoveToFolders(CallContext& context, DataSet& moves)
{
    for (moves.First(); !moves.Eof(); moves.Next()) {
        const int mailId = moves.FieldByName(kMailID).AsInteger();
        const StoredMessage message = OwnMessage(context, mailId);
        if (message.location != kInbox && message.location != kFiled)
            throw FacadeError(kMailNotReceivedCode);
        const int folderId = moves.FieldByName(kFolderID).AsInteger();
        MailFolders::RequireOwn(context, folderId);
        SqlQuery(context.Db(), QStringLiteral("UPDATE mail_messages SET location = 'F', folder_id = :folder "
                                              "WHERE mail_id = :id"))
            .Bind(QStringLiteral("folder"), folderId)
            .Bind(QStringLiteral("id"), mailId)
            .Exec();
    }
}

// Removes one mailbox's copy only; the copies of the other people involved are rows of their own
// and stay.
void MailMessages::Delete(CallContext& context, int mailId)
{
    OwnMessage(context, mailId);
    // Must precede the deletion: inbox copies may still refer to this row as their sent copy. With
    // the reference cleared, MarkRead skips the sender's copy for them.
    SqlQuery(context.Db(), QStringLiteral("UPDATE mail_messages SET sent_copy_id = NULL WHERE sent_copy_id = :id"))
        .Bind(QStringLiteral("id"), mailId)
        .Exec();
    // The message row goes last, so that no receiver or link row refers to a message already gone.
    for (const char* statement : {"DELETE FROM mail_receivers WHERE mail_id = :id", "DELETE FROM mail_links WHERE mail_id = :id",
                                  "DELETE FROM mail_messages WHERE mail_id = :id"})
        SqlQuery(context.Db(), QString::fromLatin1(statement)).Bind(QStringLiteral("id"), mailId).Exec();
}

} // namespace qor
