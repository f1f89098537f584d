/*
 * Fills a demo unit's inbox and outbox in one transaction, provided the unit exists and no message
 * has been received yet. Inbox messages are built as XML and passed to ReceiveInMessage, and then
 * their time, status and log are changed to look like past use. Outbox messages are inserted as
 * rows, after which their XML and delivery data are added under the new message id. Times are
 * counted back from a single reading of the clock.
 */
#include "CommunicationDemoData.h"

#include "Clock.h"
#include "DataRowMsgOut.h"
#include "DataSetValue.h"
#include "InMessageLog.h"
#include "InMessageReceiver.h"
#include "SqlQuery.h"
#include "Transaction.h"

#include <QDateTime>

namespace qor {

namespace {

// Finds the demo unit in unit_addresses, and is the receiving system of the inbox documents and
// the sending system of the outbox ones.
constexpr auto kDemoUnitEid = "7350000000017";

// The EID is read as Latin-1 and the name as UTF-8, so only the name may hold letters such as å
// and ö.
struct DemoSender {
    const char* eid;
    const char* name;
};

// The same constants serve as senders in the inbox and as receivers in the outbox.
const DemoSender kHealthCentre{"7350000000015", "Vårdcentralen Söderby"};
const DemoSender kMedicalClinic{"7350000000022", "Medicinkliniken, Centralsjukhuset"};
const DemoSender kRadiology{"7350000000039", "Röntgen, Centralsjukhuset"};
const DemoSender kLaboratory{"7350000000046", "Klinisk kemi, Universitetslaboratoriet"};
// The unit's own laboratory, whose results the lab module files.
const DemoSender kUnitLaboratory{"7350000000084", "Klinisk kemi Norrby"};

struct DemoMessage {
    DemoSender sender;
    const char* type;
    // Inserted without escaping into an element named after the type, so it must be well-formed
    // XML.
    const char* body; // the body document's content
    // Added to minutesAgo: 1 and 20 mean one day and twenty minutes before now.
    int daysAgo;
    int minutesAgo;
    // 'U' leaves the message as it was received; another value is written together with the
    // comment and logged.
    char status;         // the status a user has left it in
    const char* comment; // empty: none
    // The sender names the demo user as the receiver by her user id, as senders that know
    // the unit's users do.
    bool receiverById = false;
};

// The position in the list gives the document's message id, 9000 for the first and 9010 for the
// last of the eleven, so inserting an entry renumbers those after it. The order need not follow
// the times, which come from the entries themselves.
const DemoMessage kMessages[] = {
    {kUnitLaboratory, "QorLabResult",
     "<Priority>R</Priority><Status>CO</Status><Specimen><ReportedTime>2026-12-31T14:05:00</ReportedTime>"
     "<SampleTime>2026-12-31T08:15:00</SampleTime><Specimen>Venöst blod</Specimen><Result><Analysis>B-Hb</Analysis>"
     "<AnalysisCode>NPU02319</AnalysisCode><Value>128</Value><Unit>g/L</Unit><Range>117-153</Range>"
     "<Pathological>false</Pathological></Result></Specimen>",
     0, 35, 'U', "", true},
    {kHealthCentre, "QorDocument", "<Title>Epikris</Title><Text>Patienten har vårdats för pneumoni.</Text>", 0, 80, 'U', ""},
    {kRadiology, "QorRadiologyResult", "<Examination>Lungröntgen</Examination><Text>Ingen infiltrat.</Text>", 1, 20, 'U', ""},
    {kMedicalClinic, "QorGeneralReferral", "<Question>Bedömning av förmaksflimmer.</Question>", 1, 240, 'P',
     "Filed in the medical casebook"},
    {kMedicalClinic, "QorGeneralReferralAnswer", "<Answer>Patienten kallas till mottagningen.</Answer>", 2, 60, 'U', ""},
    {kHealthCentre, "QorAddress",
     "<ServiceAddress><Address ID=\"7350000000022\"><Name>Medicinkliniken, Centralsjukhuset</Name>"
     "<Address1>Sjukhusvägen 1</Address1><ZipCode>22185</ZipCode><City>Lund</City><Country>Sverige</Country>"
     "<PhoneNumber>046-17 10 00</PhoneNumber><Email>medicin@sjukhus.example</Email></Address>"
     "<Service><Action>Add</Action><QorMessageType>QorGeneralReferral</QorMessageType></Service>"
     "<Service><Action>Add</Action><QorMessageType>QorDocument</QorMessageType></Service></ServiceAddress>"
     "<ServiceAddress><Address ID=\"7350000000121\"><Name>Ögonkliniken, Centralsjukhuset</Name>"
     "<Address1>Sjukhusvägen 3</Address1><ZipCode>22185</ZipCode><City>Lund</City><Country>Sverige</Country></Address>"
     "<Service><Action>Add</Action><QorMessageType>QorGeneralReferral</QorMessageType></Service></ServiceAddress>",
     3, 15, 'U', ""},
    {kHealthCentre, "QorCasebook", "<Data></Data>", 4, 90, 'R', "Sent to the wrong unit"},
    {kLaboratory, "QorReceipt", "<MsgID>4711</MsgID>", 0, 10, 'U', ""},
    {kHealthCentre, "QorWebPlanner", "<Booking>2027-01-12T10:30:00</Booking>", 5, 30, 'U', ""},
    {kMedicalClinic, "QorAuthentTicket", "<Ticket>demo</Ticket>", 6, 45, 'U', ""},
    {kHealthCentre, "QorSickLeaveSv", "<Period>14</Period>", 2, 5, 'U', ""},
};

// A transfer cut short in the body: its envelope reads, the document does not.
const DemoMessage kCutShort{
    kHealthCentre, "QorDocument", "<Title>Remissvar</Title><Text>Patienten har fått tid på mottagningen.</Text>", 1, 60, 'U', ""};

QDateTime ReceivedAt(const QDateTime& now, const DemoMessage& message)
{
    // With now at 12:00 on the 10th, 1 day and 240 minutes give 08:00 on the 9th.
    return now.addDays(-message.daysAgo).addSecs(-60 * message.minutesAgo);
}

// The demo user's user id as a receiver's ID element; empty when the message names her by name only
// or there is no demo user.
QString ReceiverIdElement(const QVariant& demoUser, const DemoMessage& message)
{
    // Without the ID element the receiver is still given by name, so the document stays complete.
    if (!message.receiverById || demoUser.isNull())
        return QString();
    return QStringLiteral("<ID>%1</ID>").arg(demoUser.toInt());
}

// The number must differ between messages, as it becomes the message id: 3 gives 9003. The type is
// used both as an attribute and as the name of the body's element.
QByteArray DemoDocument(const QVariant& demoUser, const DemoMessage& message, int number, const QDateTime& sent)
{
    const QString type = QString::fromLatin1(message.type);
    // The texts go in with one arg call, which replaces all markers in a single pass, so a percent
    // sign in a body is not taken for a marker.
    return QStringLiteral("<QorMessage><Envelope><Message ID=\"%1\" Type=\"%2\" TypeVersion=\"1.0\" Created=\"%3\"/>"
                          "<FromSystem ID=\"%4\"><Name>%5</Name></FromSystem><ToSystem ID=\"%6\"/></Envelope>"
                          "<Header><Patient><Name>Öberg, Märta Åsa</Name><CodeNumber>194803122383</CodeNumber></Patient>"
                          "<Receiver>%8<Name>Anna Lindqvist</Name></Receiver></Header><Body><%2>%7</%2></Body></QorMessage>")
        .arg(QString::number(9000 + number), type, sent.toString(Qt::ISODate), QString::fromLatin1(message.sender.eid),
             QString::fromUtf8(message.sender.name), QString::fromLatin1(kDemoUnitEid), QString::fromUtf8(message.body),
             ReceiverIdElement(demoUser, message))
        .toUtf8();
}

// ReceiveInMessage is given no time, so the time of receipt is set on the row afterwards.
void SetReceived(Database& database, int msgInId, const QDateTime& received)
{
    SqlQuery(database, QStringLiteral("UPDATE in_messages SET created = :created WHERE msg_in_id = :id"))
        .Bind(QStringLiteral("created"), WallClockMs(received))
        .Bind(QStringLiteral("id"), msgInId)
        .Exec();
}

// Writes the status and the comment, and then a log entry for each. For 'P' the first entry
// records the change from U to P.
void LeaveAsTheUserDid(Database& database, int msgInId, const DemoMessage& message)
{
    // An untouched message gets no log entries, as nobody has changed it.
    if (message.status == 'U')
        return;
    SqlQuery(database, QStringLiteral("UPDATE in_messages SET status = :status, comment = :comment WHERE msg_in_id = :id"))
        .Bind(QStringLiteral("status"), QString(QLatin1Char(message.status)))
        .Bind(QStringLiteral("comment"), QString::fromUtf8(message.comment))
        .Bind(QStringLiteral("id"), msgInId)
        .Exec();
    AppendInLog(database, msgInId, std::nullopt, QStringLiteral("Stat"),
                QStringLiteral("Old value: U\r\nNew value: %1").arg(QLatin1Char(message.status)));
    AppendInLog(database, msgInId, std::nullopt, QStringLiteral("Comm"), QString::fromUtf8(message.comment));
}

// A sent message and what the transport reported of it.
struct DemoSent {
    DemoSender receiver;
    const char* type;
    // Counted back from now: 26 means one day and two hours.
    int hoursAgo;
    // Decides what WriteDelivery stores. NotSent has no delivery row at all, Waiting has an
    // acknowledgement but no receipt, Sent and Error have both, and Canceled has neither.
    enum class State { NotSent, Waiting, Sent, Error, Canceled } state;
};

// Covers every state at least once. Entries with a receipt must be more than an hour old, because
// the receipt is dated one hour after sending.
const DemoSent kSent[] = {
    {kHealthCentre, "QorDocument", 2, DemoSent::State::NotSent},
    {kMedicalClinic, "QorGeneralReferral", 5, DemoSent::State::Waiting},
    {kRadiology, "QorRadiologyOrder", 26, DemoSent::State::Sent},
    {kHealthCentre, "QorDocument", 50, DemoSent::State::Error},
    {kMedicalClinic, "QorGeneralReferralAnswer", 74, DemoSent::State::Canceled},
    {kLaboratory, "QorDocument", 98, DemoSent::State::Sent},
};

// Answers the first column of the first row. The result is null when there is no row, and callers
// test for that.
QVariant First(Database& database, const QString& select, const QVariantHash& bindings = {})
{
    SqlQuery query(database, select);
    // The bindings are named, so the hash's order does not matter.
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    return query.ExecScalar();
}

// The demo user's user id, null without her.
QVariant DemoUserId(Database& database)
{
    return First(database, QStringLiteral("SELECT user_id FROM users WHERE login_name = 'anna'"));
}

// The body is an empty element named after the type. The receiver's name fills both the receiving
// system and the header's receiver.
QString SentDocument(const DemoSent& message, int messageId, const QDateTime& sent)
{
    return QStringLiteral("<QorMessage><Envelope><Message ID=\"%1\" Type=\"%2\" Created=\"%3\"/>"
                          "<FromSystem ID=\"%4\"><Name>Vårdcentralen Norrby</Name></FromSystem>"
                          "<ToSystem ID=\"%5\"><Name>%6</Name></ToSystem></Envelope>"
                          "<Header><Patient><Name>Öberg, Märta Åsa</Name><CodeNumber>194803122383</CodeNumber></Patient>"
                          "<Sender><Name>Anna Lindqvist</Name></Sender><Receiver><Name>%6</Name></Receiver></Header>"
                          "<Body><%2/></Body></QorMessage>")
        .arg(QString::number(messageId), QString::fromLatin1(message.type), sent.toString(Qt::ISODate),
             QString::fromLatin1(kDemoUnitEid), QString::fromLatin1(message.receiver.eid),
             QString::fromUtf8(message.receiver.name));
}

// Stores the delivery row and one event for a message. A message sent at 10:00 in state Sent is
// acknowledged at 10:01 and has its receipt at 11:00.
void WriteDelivery(Database& database, int messageId, const DemoSent& message, const QDateTime& sent)
{
    using State = DemoSent::State;
    if (message.state == State::NotSent)
        return;
    // NotSent has already returned, so this covers Waiting, Sent and Error.
    const bool acknowledged = message.state != State::Canceled;
    // A receipt that reports an error is still a receipt, so Error gets a receipt time as well as
    // the error flag.
    const bool receipt = message.state == State::Sent || message.state == State::Error;
    // A missing time is bound as a null of type qint64, so the parameter keeps its type without a
    // value.
    SqlQuery(database, QStringLiteral("INSERT INTO out_message_delivery (message_id, ack_recv, app_ack_recv, "
                                      "app_ack_wanted, app_ack_error, canceled) VALUES (:id, :ack, :appAck, :wanted, "
                                      ":error, :canceled)"))
        .Bind(QStringLiteral("id"), messageId)
        .Bind(QStringLiteral("ack"),
              acknowledged ? QVariant(WallClockMs(sent.addSecs(60))) : QVariant(QMetaType::fromType<qint64>()))
        .Bind(QStringLiteral("appAck"),
              receipt ? QVariant(WallClockMs(sent.addSecs(3600))) : QVariant(QMetaType::fromType<qint64>()))
        .Bind(QStringLiteral("wanted"), message.state != State::Canceled)
        .Bind(QStringLiteral("error"), message.state == State::Error)
        .Bind(QStringLiteral("canceled"), message.state == State::Canceled)
        .Exec();
    const QString event = message.state == State::Error ? QStringLiteral("Receipt reports: unknown patient") : QString();
    // The event is dated one minute after sending, for a cancellation as for an acknowledgement.
    // In state Error the acknowledgement's event carries the error text.
    SqlQuery(database, QStringLiteral("INSERT INTO out_message_events (message_id, created, code, error) "
                                      "VALUES (:id, :created, :code, :error)"))
        .Bind(QStringLiteral("id"), messageId)
        .Bind(QStringLiteral("created"), WallClockMs(sent.addSecs(60)))
        .Bind(QStringLiteral("code"), acknowledged ? QStringLiteral("ACK") : QStringLiteral("CANCEL"))
        .Bind(QStringLiteral("error"), event)
        .Exec();
}

// The demo user's sent messages from the demo unit, as the data-row modules would have left
// them in the outbox.
void AddSentMessages(Database& database, const QDateTime& now)
{
    // Not tested for null below, since AddCommunicationDemoData has already found this EID through
    // HasDemoUnit.
    const QVariant unit = First(database, QStringLiteral("SELECT unit_id FROM unit_addresses WHERE eid = :eid"),
                                {{QStringLiteral("eid"), QString::fromLatin1(kDemoUnitEid)}});
    const QVariant user = DemoUserId(database);
    // The newest user data of the user, stored as the sender. It is null when there is no demo
    // user.
    const QVariant userData = First(database, QStringLiteral("SELECT MAX(user_data_id) FROM user_data WHERE user_id = :user"),
                                    {{QStringLiteral("user"), user}});
    const QVariant patient = First(database, QStringLiteral("SELECT MIN(patient_id) FROM patients"));
    // Without a user, her data or a patient the outbox stays empty, but the inbox messages are
    // kept.
    if (user.isNull() || userData.isNull() || patient.isNull())
        return;
    for (const DemoSent& message : kSent) {
        // A receiver missing from the register does not stop the message; it is stored with
        // address id 0.
        const QVariant address = First(database, QStringLiteral("SELECT address_id FROM addresses WHERE eid = :eid"),
                                       {{QStringLiteral("eid"), QString::fromLatin1(message.receiver.eid)}});
        const QDateTime sent = now.addSecs(-3600 * message.hoursAgo);
        // All of them get state S, including NotSent; what sets that one apart is the lack of a
        // delivery row.
        const int messageId = InsertOutMessage(database, {.state = QStringLiteral("S"),
                                                          .coClass = QStringLiteral("Document"),
                                                          .type = QString::fromLatin1(message.type),
                                                          .receiverAddressId = address.isNull() ? 0 : address.toInt(),
                                                          .unitId = unit.toInt(),
                                                          .patientId = patient.toInt(),
                                                          .ownerId = user.toInt(),
                                                          .stagedBy = user.toInt(),
                                                          .staged = WallClockMs(sent),
                                                          .sentBy = userData.toInt(),
                                                          .sent = WallClockMs(sent)});
        // The document contains the message id, which is known only once the row has been
        // inserted, so the XML is added by an update.
        SqlQuery(database, QStringLiteral("UPDATE out_messages SET message_xml = :xml WHERE message_id = :id"))
            .Bind(QStringLiteral("xml"), SentDocument(message, messageId, sent))
            .Bind(QStringLiteral("id"), messageId)
            .Exec();
        WriteDelivery(database, messageId, message, sent);
    }
}

bool HasDemoUnit(Database& database)
{
    return !SqlQuery(database, QStringLiteral("SELECT unit_id FROM unit_addresses WHERE eid = :eid"))
                .Bind(QStringLiteral("eid"), QString::fromLatin1(kDemoUnitEid))
                .ExecScalar()
                .isNull();
}

// Counts the messages of all units, so a single real message anywhere keeps the demo data out.
bool HasMessages(Database& database)
{
    return SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM in_messages")).ExecScalar().toInt() > 0;
}

} // namespace

int AddCommunicationDemoData(Database& database)
{
    Transaction transaction(database);
    // Leaves before anything is written, so a second run adds nothing to either box.
    if (!HasDemoUnit(database) || HasMessages(database))
        return 0;
    // Read once, so that the intervals between the messages are exact.
    const QDateTime now = Now();
    const QVariant demoUser = DemoUserId(database);
    int added = 0;
    for (const DemoMessage& message : kMessages) {
        const QDateTime received = ReceivedAt(now, message);
        // The document is dated two minutes before its receipt. The returned id is needed by the
        // two calls below, so the message must be received first.
        const int id = ReceiveInMessage(database, QString::fromLatin1(kDemoUnitEid),
                                        DemoDocument(demoUser, message, added, received.addSecs(-120)));
        SetReceived(database, id, received);
        LeaveAsTheUserDid(database, id, message);
        ++added;
    }
    const QDateTime cutShortReceived = ReceivedAt(now, kCutShort);
    // By now added is 11, so this document takes the next free id, 9011.
    const QByteArray whole = DemoDocument(demoUser, kCutShort, added, cutShortReceived.addSecs(-120));
    // The cut falls 20 bytes from the start of the Text tag: 6 for the tag and 14 of its text,
    // "Patienten har ". The envelope before it is whole, but the closing tags are gone. Those 14
    // characters are ASCII, so no letter is split.
    const int unreadable = ReceiveInMessage(database, QString::fromLatin1(kDemoUnitEid),
                                            whole.left(whole.indexOf("<Text>") + 20));
    SetReceived(database, unreadable, cutShortReceived);
    AddSentMessages(database, now);
    // Last, so that the inbox and the outbox are stored together.
    transaction.Commit();
    // Eleven messages and the one cut short make 12; the outbox is not counted.
    return added + 1;
}

} // namespace qor
