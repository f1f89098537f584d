/*
 * Fills an empty inbox with sample messages for one demo unit. Each sample is written out as a
 * full message document and goes through the ordinary receiver, so it is parsed and filed like a
 * real one. Direct updates then move its arrival into the past and give some messages the status
 * and comment a user would have left. The work runs in one transaction that is committed only at
 * the end.
 */
#include "CommunicationDemoData.h"

#include "Clock.h"
#include "DataSetValue.h"
#include "InMessageLog.h"
#include "InMessageReceiver.h"
#include "SqlQuery.h"
#include "Transaction.h"

#include <QDateTime>

namespace qor {

namespace {

// Both the address the messages are sent to and the mark by which the demo unit is found.
constexpr auto kDemoUnitEid = "7350000000017";

struct DemoSender {
    const char* eid;
    const char* name;
};

const DemoSender kHealthCentre{"7350000000015", "Vårdcentralen Söderby"};
const DemoSender kMedicalClinic{"7350000000022", "Medicinkliniken, Centralsjukhuset"};
const DemoSender kRadiology{"7350000000039", "Röntgen, Centralsjukhuset"};
const DemoSender kLaboratory{"7350000000046", "Klinisk kemi, Universitetslaboratoriet"};

// Type names the body element as well as the message. The body is XML markup that goes into the
// document as it stands, so it has to be well formed.
struct DemoMessage {
    DemoSender sender;
    const char* type;
    const char* body; // the body document's content
    int daysAgo;
    int minutesAgo;
    char status;          // the status a user has left it in
    const char* comment;  // empty: none
};

const DemoMessage kMessages[] = {
    {kLaboratory, "QorLabResult", "<Result><Analysis>B-Hb</Analysis><Value>128</Value><Unit>g/L</Unit></Result>", 0, 35,
     'U', ""},
    {kHealthCentre, "QorDocument", "<Title>Epikris</Title><Text>Patienten har vårdats för pneumoni.</Text>", 0, 80, 'U',
     ""},
    {kRadiology, "QorRadiologyResult", "<Examination>Lungröntgen</Examination><Text>Ingen infiltrat.</Text>", 1, 20,
     'U', ""},
    {kMedicalClinic, "QorGeneralReferral", "<Question>Bedömning av förmaksflimmer.</Question>", 1, 240, 'P',
     "Filed in the medical casebook"},
    {kMedicalClinic, "QorGeneralReferralAnswer", "<Answer>Patienten kallas till mottagningen.</Answer>", 2, 60, 'U',
     ""},
    {kHealthCentre, "QorAddress", "<Address><Name>Vårdcentralen Söderby</Name></Address>", 3, 15, 'U', ""},
    {kHealthCentre, "QorCasebook", "<Data></Data>", 4, 90, 'R', "Sent to the wrong unit"},
    {kLaboratory, "QorReceipt", "<MsgID>4711</MsgID>", 0, 10, 'U', ""},
    {kHealthCentre, "QorWebPlanner", "<Booking>2027-01-12T10:30:00</Booking>", 5, 30, 'U', ""},
    {kMedicalClinic, "QorAuthentTicket", "<Ticket>demo</Ticket>", 6, 45, 'U', ""},
    {kHealthCentre, "QorSickLeaveSv", "<Period>14</Period>", 2, 5, 'U', ""},
};

// Writes the type into the envelope and into the body element from the same argument, because the
// receiver treats a message whose two types differ as unreadable. Nothing is escaped on the way
// in, so names and bodies must already be valid XML text. The number makes the message ids
// distinct: the first message gets 9000, the next 9001.
QByteArray DemoDocument(const DemoMessage& message, int number, const QDateTime& sent)
{
    const QString type = QString::fromLatin1(message.type);
    return QStringLiteral("<QorMessage><Envelope><Message ID=\"%1\" Type=\"%2\" TypeVersion=\"1.0\" Created=\"%3\"/>"
                          "<FromSystem ID=\"%4\"><Name>%5</Name></FromSystem><ToSystem ID=\"%6\"/></Envelope>"
                          "<Header><Patient><Name>Öberg, Märta Åsa</Name><CodeNumber>194803122383</CodeNumber></Patient>"
                          "<Receiver><Name>Anna Berg</Name></Receiver></Header><Body><%2>%7</%2></Body></QorMessage>")
        .arg(QString::number(9000 + number), type, sent.toString(Qt::ISODate), QString::fromLatin1(message.sender.eid),
             QString::fromUtf8(message.sender.name), QString::fromLatin1(kDemoUnitEid), QString::fromUtf8(message.body))
        .toUtf8();
}

// The receiver stamps a message with the current time, so the arrival is overwritten afterwards,
// in the same wall-clock milliseconds.
void SetReceived(Database& database, int msgInId, const QDateTime& received)
{
    SqlQuery(database, QStringLiteral("UPDATE in_messages SET created = :created WHERE msg_in_id = :id"))
        .Bind(QStringLiteral("created"), WallClockMs(received))
        .Bind(QStringLiteral("id"), msgInId)
        .Exec();
}

// Does nothing for 'U', the status a readable message is filed with. For another status it updates
// the row and adds a log entry for the status and one for the comment, so the log agrees with the
// row. The referral marked 'P' is logged with old value U and new value P.
void LeaveAsTheUserDid(Database& database, int msgInId, const DemoMessage& message)
{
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

// The query gives null when no unit has the address.
bool HasDemoUnit(Database& database)
{
    return !SqlQuery(database, QStringLiteral("SELECT unit_id FROM unit_addresses WHERE eid = :eid"))
                .Bind(QStringLiteral("eid"), QString::fromLatin1(kDemoUnitEid))
                .ExecScalar()
                .isNull();
}

bool HasMessages(Database& database)
{
    return SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM in_messages")).ExecScalar().toInt() > 0;
}

} // namespace

// Returns the number of messages added, or 0 when the demo unit is missing or a message of
// whatever unit is stored already. A second run therefore adds nothing.
int AddCommunicationDemoData(Database& database)
{
    Transaction transaction(database);
    if (!HasDemoUnit(database) || HasMessages(database))
        return 0;
    const QDateTime now = Now();
    int added = 0;
    for (const DemoMessage& message : kMessages) {
        // Days and minutes add up: 1 day and 20 minutes before noon today is 11:40 yesterday. The
        // document says it was created two minutes before that, at 11:38.
        const QDateTime received = now.addDays(-message.daysAgo).addSecs(-60 * message.minutesAgo);
        const int id = ReceiveInMessage(database, QString::fromLatin1(kDemoUnitEid),
                                        DemoDocument(message, added, received.addSecs(-120)));
        SetReceived(database, id, received);
        LeaveAsTheUserDid(database, id, message);
        ++added;
    }
    // This document breaks off in the middle, so it cannot be parsed. The receiver files it all
    // the same, with status R and a log entry, which gives the demo inbox an unreadable message.
    const int unreadable = ReceiveInMessage(database, QString::fromLatin1(kDemoUnitEid),
                                            QByteArrayLiteral("<QorMessage><Envelope><Message Type=\"QorDocument\">"));
    SetReceived(database, unreadable, now.addDays(-1).addSecs(-3600));
    transaction.Commit();
    // The counter covers the table alone; its 11 messages and the unreadable one make 12.
    return added + 1;
}

} // namespace qor
