/*
 * Tests the operations a user works the inbox with, from listing and status changes to comments,
 * log entries and the summary, and then the demo data that fills an inbox. Messages enter through
 * the fixture's Receive or the demo data and are acted on and read back through sessions, while
 * their age is set directly in the table. Refusals are compared by code: 244 for a caller outside
 * the unit, the operation's own code for bad input.
 */
#include "CommunicationDemoData.h"
#include "CommunicationFacadeFixture.h"

#include "AddressDemoData.h"
#include "AddressServices.h"
#include "Clock.h"
#include "DataSetValue.h"
#include "InMessageReceiver.h"
#include "ServerSettings.h"
#include "SqlQuery.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace CommunicationFacade;

class InboxOperationsTest : public test::CommunicationFacadeTest {
protected:
    const QDate kFrom{2000, 1, 1};
    const QDate kTo{2100, 1, 1};

    // The default period is wide enough that the status letters alone decide. The ids keep the
    // order in which the server listed them, which lets tests check the sorting.
    QList<int> InboxIds(const QString& letters, QDate from = {2000, 1, 1}, QDate to = {2100, 1, 1})
    {
        QList<int> ids;
        auto inbox = Call(m_user, GetInbox, m_unitId, from, to, letters);
        for (inbox->First(); !inbox->Eof(); inbox->Next())
            ids << inbox->FieldByName(QStringLiteral("MsgInID")).AsInteger();
        return ids;
    }
    // Receiving stamps a message with the current time, so a test of age has to move the stored
    // time back afterwards, using the id that Receive returned.
    void SetReceivedDaysAgo(int msgInId, int days)
    {
        SqlQuery(Db(), QStringLiteral("UPDATE in_messages SET created = :created WHERE msg_in_id = :id"))
            .Bind(QStringLiteral("created"), WallClockMs(Now().addDays(-days)))
            .Bind(QStringLiteral("id"), msgInId)
            .Exec();
    }
    // Code and comment of each log row of the message, as "Code|Comment".
    QStringList Log(int msgInId)
    {
        // Asks as m_user, so it works for messages of the first unit.
        auto [message, log, text] = Call(m_user, GetInMessageInfo, msgInId);
        QStringList entries;
        for (log->First(); !log->Eof(); log->Next())
            entries << log->FieldByName(QStringLiteral("Code")).AsString() + u'|' +
                           log->FieldByName(QStringLiteral("Comment")).AsString();
        return entries;
    }
};

TEST_P(InboxOperationsTest, TheInboxListsTheUnitsMessagesOfThePeriodAndStatusesAsked)
{
    const int unprocessed = Receive(Message(QStringLiteral("QorDocument")));
    const int imported = Receive(Message(QStringLiteral("QorLabResult")));
    const int old = Receive(Message(QStringLiteral("QorReceipt")));
    const int unreadable = Receive(QByteArrayLiteral("<QorMessage>"));
    // With this and the two lines below, the four messages differ in status or age: imported is P,
    // old is 40 days back, unprocessed one day, and unreadable is new and still U.
    Call(m_user, SetInStatus, imported, QStringLiteral("P"));
    SetReceivedDaysAgo(old, 40);
    SetReceivedDaysAgo(unprocessed, 1);

    EXPECT_EQ(InboxIds(QStringLiteral("UPR")), (QList<int>{unreadable, imported, unprocessed, old})) << "newest first";
    EXPECT_EQ(InboxIds(QStringLiteral("U")), (QList<int>{unreadable, unprocessed, old}));
    EXPECT_EQ(InboxIds(QStringLiteral("PR")), (QList<int>{imported}));
    // No letters select nothing, not everything.
    EXPECT_EQ(InboxIds(QString()), QList<int>{});
    const QDate today = Now().date();
    EXPECT_EQ(InboxIds(QStringLiteral("UPR"), today.addDays(-1), today.addDays(-1)), QList<int>{unprocessed})
        << "both ends are whole days";
    // One unknown letter refuses the whole request, even beside a valid U.
    EXPECT_EQ(ErrorCodeOf([&] { InboxIds(QStringLiteral("UX")); }), kInvalidInStatusCode);
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, GetInbox, m_otherUnitId, kFrom, kTo, QStringLiteral("U")); }), 244);
}

TEST_P(InboxOperationsTest, StatusChangesAreLoggedWithOldAndNewValueAndOnlyUPRReachTheStore)
{
    const int id = Receive(Message(QStringLiteral("QorDocument")));
    Call(m_user, SetInStatus, id, QStringLiteral("P"));
    Call(m_user, SetInStatus, id, QStringLiteral("R"));
    // The old value of each entry is the status the call before it left: U on receipt, then P.
    EXPECT_EQ(Log(id), (QStringList{QStringLiteral("Stat|Old value: U\r\nNew value: P"),
                                    QStringLiteral("Stat|Old value: P\r\nNew value: R")}));
    // Several letters are fine as a filter for GetInbox, but a new status must be a single one,
    // and lower case is refused as well.
    for (const char* refused : {"X", "", "UP", "u"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, SetInStatus, id, QString::fromLatin1(refused)); }), kInvalidInStatusCode);
    }
    auto [message, log, text] = Call(m_user, GetInMessageInfo, id);
    // Still R, so none of the refused calls changed it.
    EXPECT_EQ(message->FieldByName(QStringLiteral("Status")).AsString(), QStringLiteral("R"));
    log->First();
    // The log names its writer by user data id, not by user id.
    EXPECT_EQ(log->FieldByName(QStringLiteral("CreatedBy")).AsInteger(), m_userDataId);
    EXPECT_EQ(text.toUtf8(), Message(QStringLiteral("QorDocument")));
}

TEST_P(InboxOperationsTest, CommentsReplaceTheInboxCommentAndLogEntriesKeepTheirCode)
{
    const int id = Receive(Message(QStringLiteral("QorDocument")));
    Call(m_user, AddInComment, id, QStringLiteral("First"));
    Call(m_user, AddInComment, id, QStringLiteral("Checked with the sender"));
    // Goes to the log without touching the comment shown in the inbox.
    Call(m_user, AddInLog, id, QStringLiteral("DRID"), QStringLiteral("4711"));
    auto inbox = Call(m_user, GetInbox, m_unitId, kFrom, kTo, QStringLiteral("U"));
    EXPECT_EQ(inbox->FieldByName(QStringLiteral("Comment")).AsString(), QStringLiteral("Checked with the sender"));
    EXPECT_EQ(Log(id), (QStringList{QStringLiteral("Comm|First"), QStringLiteral("Comm|Checked with the sender"),
                                    QStringLiteral("DRID|4711")}));
    // Refused are an empty code, one of seven letters, one with a quote and one of digits; DRID,
    // PASE and Read are accepted elsewhere in these tests.
    for (const char* refused : {"", "TOOLONG", "A'B", "1234"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, AddInLog, id, QString::fromLatin1(refused), QString()); }),
                  kInLogCodeInvalidCode);
    }
}

TEST_P(InboxOperationsTest, EveryCallOnAMessageChecksTheCallersUnitAndTheMessagesExistence)
{
    const int id = Receive(Message(QStringLiteral("QorDocument")));
    const int unknown = id + 100;
    // Each entry wraps one operation with otherwise valid arguments, so a refusal can come just
    // from the ticket or the id. A new operation on a single message belongs in this list.
    const std::function<void(const QString&, int)> calls[] = {
        [&](const QString& ticket, int msg) { Call(ticket, AddInComment, msg, QStringLiteral("c")); },
        [&](const QString& ticket, int msg) { Call(ticket, GetInMessageInfo, msg); },
        [&](const QString& ticket, int msg) { Call(ticket, SetInStatus, msg, QStringLiteral("R")); },
        [&](const QString& ticket, int msg) { Call(ticket, AddInLog, msg, QStringLiteral("PASE"), QStringLiteral("p")); },
    };
    for (const auto& call : calls) {
        EXPECT_EQ(ErrorCodeOf([&] { call(m_otherUnitUser, id); }), 244);
        EXPECT_EQ(ErrorCodeOf([&] { call(m_user, unknown); }), kInMessageNotFoundCode);
    }
    EXPECT_EQ(Log(id), QStringList{}) << "refused calls wrote nothing";
    // GetInMessages is tested apart because it takes a list and leaves out unknown ids, where the
    // calls above fail on them.
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_otherUnitUser, GetInMessages, QList<int>{id}); }), 244);
}

TEST_P(InboxOperationsTest, GetInMessagesAnswersTheExistingIdsInOrderWithTheirLogs)
{
    const int first = Receive(Message(QStringLiteral("QorDocument")));
    const int second = Receive(Message(QStringLiteral("QorLabResult")));
    // The logs are written in the reverse of id order, so the result shows that they are sorted by
    // message and not by time of writing.
    Call(m_user, AddInLog, second, QStringLiteral("Read"), QString());
    Call(m_user, AddInLog, first, QStringLiteral("PASE"), QStringLiteral("Öberg"));
    // Asked for as second, unknown, first; the answer is first, second, with the unknown id left
    // out and no error raised.
    auto [messages, logs] = Call(m_user, GetInMessages, QList<int>{second, second + 50, first});
    QList<int> ids;
    for (messages->First(); !messages->Eof(); messages->Next())
        ids << messages->FieldByName(QStringLiteral("MsgInID")).AsInteger();
    EXPECT_EQ(ids, (QList<int>{first, second}));
    messages->First();
    EXPECT_EQ(messages->FieldByName(QStringLiteral("ToEID")).AsString(), QString::fromLatin1(kUnitEid));
    EXPECT_EQ(messages->FieldByName(QStringLiteral("FromEID")).AsString(), QString::fromLatin1(kSenderEid));
    EXPECT_EQ(messages->FieldByName(QStringLiteral("MsgID")).AsString(), QStringLiteral("M1"));
    QStringList codes;
    for (logs->First(); !logs->Eof(); logs->Next())
        codes << logs->FieldByName(QStringLiteral("Code")).AsString();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("PASE"), QStringLiteral("Read")})) << "by message";
    auto [none, noLogs] = Call(m_user, GetInMessages, QList<int>{});
    EXPECT_EQ(none->RecordCount(), 0);
}

TEST_P(InboxOperationsTest, TheSummaryCountsEachKindOfTheStatusesAsked)
{
    const int oldDocument = Receive(Message(QStringLiteral("QorDocument")));
    Receive(Message(QStringLiteral("QorDocument")));
    const int lab = Receive(Message(QStringLiteral("QorLabResult")));
    // This leaves two documents, one of them three days old, and a lab result about to become P.
    // For U that gives one row: total 2, created today 1, first created three days back. With UPR
    // the lab result adds a second row.
    SetReceivedDaysAgo(oldDocument, 3);
    Call(m_user, SetInStatus, lab, QStringLiteral("P"));

    auto summary = Call(m_user, GetInboxSummary, m_unitId, QStringLiteral("U"));
    ASSERT_EQ(summary->RecordCount(), 1);
    EXPECT_EQ(summary->FieldByName(QStringLiteral("MsgType")).AsString(), QStringLiteral("QorDocument"));
    EXPECT_EQ(summary->FieldByName(QStringLiteral("CountTotal")).AsInteger(), 2);
    EXPECT_EQ(summary->FieldByName(QStringLiteral("CreatedToday")).AsInteger(), 1);
    EXPECT_EQ(summary->FieldByName(QStringLiteral("FirstCreated")).AsDateTime().date(), Now().date().addDays(-3));
    EXPECT_EQ(Call(m_user, GetInboxSummary, m_unitId, QStringLiteral("UPR"))->RecordCount(), 2);
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_otherUnitUser, GetInboxSummary, m_unitId, QStringLiteral("U")); }), 244);
}

TEST_P(InboxOperationsTest, TheDemoInboxHoldsEveryKindFromRegisterSendersOnce)
{
    // The register is filled before the messages, because the last check needs the sender of each
    // unprocessed message to be found in it.
    AddAddressDemoData(Db());
    // The unit's laboratory, which the lab module's demo adds to the register.
    SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, eid, active) VALUES ('Klinisk kemi Norrby', "
                                  "'7350000000084', TRUE)"))
        .Exec();
    const int added = AddCommunicationDemoData(Db());
    EXPECT_EQ(AddCommunicationDemoData(Db()), 0) << "a second run adds nothing";
    auto inbox = Call(m_user, GetInbox, m_unitId, Now().date().addDays(-30), Now().date(), QStringLiteral("UPR"));
    // The demo messages must all lie in the first unit's inbox and within the last 30 days, or the
    // counts differ.
    EXPECT_EQ(inbox->RecordCount(), added);
    QStringList kinds;
    for (inbox->First(); !inbox->Eof(); inbox->Next())
        kinds << inbox->FieldByName(QStringLiteral("MsgType")).AsString();
    // Eleven kinds are checked. A kind missing from this list would go unnoticed here, so a new
    // kind in the demo data needs an entry too.
    for (const char* kind :
         {"QorLabResult", "QorDocument", "QorRadiologyResult", "QorGeneralReferral", "QorGeneralReferralAnswer", "QorAddress",
          "QorCasebook", "QorReceipt", "QorWebPlanner", "QorAuthentTicket", "QorSickLeaveSv"})
        EXPECT_EQ(kinds.count(QString::fromLatin1(kind)), QLatin1String(kind) == QLatin1String("QorDocument") ? 2 : 1)
            << kind << ": a document cut short besides the readable one";
    // Even the document cut short has a type, as it is read before the cut.
    EXPECT_EQ(kinds.count(QString()), 0);
    EXPECT_EQ(InboxIds(QStringLiteral("P")).size(), 1);
    auto [messages, logs] = Call(m_user, GetInMessages, InboxIds(QStringLiteral("U")));
    for (messages->First(); !messages->Eof(); messages->Next())
        EXPECT_GT(messages->FieldByName(QStringLiteral("FromAddressID")).AsInteger(), 0);
}

TEST_P(InboxOperationsTest, TheDemoAddressListComesFromTheConfiguredAddressServiceWithItsAddresses)
{
    AddAddressDemoData(Db());
    AddCommunicationDemoData(Db());
    auto [messages, logs] = Call(m_user, GetInMessages, InboxIds(QStringLiteral("U")));
    // ASSERT, because the reads below use the row that Locate moves to.
    ASSERT_TRUE(messages->Locate(QStringLiteral("MsgType"), QStringLiteral("QorAddress")));
    EXPECT_EQ(messages->FieldByName(QStringLiteral("FromEID")).AsString(),
              ServerSetting(Db(), QString(kAddressServiceEidSetting)))
        << "only the address service's lists may change the register";
    QStringList ids;
    QXmlStreamReader reader(messages->FieldByName(QStringLiteral("Msg")).Value().toByteArray());
    // atEnd is also true after a parse error, so the loop ends on malformed XML too, and hasError
    // afterwards tells the two cases apart.
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"Address")
            ids << reader.attributes().value(QStringLiteral("ID")).toString();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(ids, (QStringList{"7350000000022", "7350000000121"})) << "one address the register has, one it has not";
}

// The tests are written with TEST_P, so they run through this line, once for each backend.
INSTANTIATE_TEST_SUITE_P(Backends, InboxOperationsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
