#include "CommunicationDemoData.h"
#include "CommunicationErrors.h"
#include "CommunicationFacadeFixture.h"

#include "AddressDemoData.h"
#include "Clock.h"
#include "DataRowMsgOut.h"
#include "DataSetValue.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TestPatients.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace CommunicationFacade;

class OutboxOperationsTest : public test::CommunicationFacadeTest {
protected:
    void SetUp() override
    {
        CommunicationFacadeTest::SetUp();
        if (IsSkipped())
            return;
        m_patientId = test::AddTestPatient(Db(), {.name = QStringLiteral("Öberg, Märta Åsa")});
        m_userId = SqlQuery(Db(), QStringLiteral("SELECT user_id FROM user_data WHERE user_data_id = :id"))
                       .Bind(QStringLiteral("id"), m_userDataId)
                       .ExecScalar()
                       .toInt();
    }

    // A message in the outbox area's table: "S" sent by the session's user, or "C" staged.
    int AddOutMessage(int unitId, const QString& type, const QDateTime& sent, const QString& state = QStringLiteral("S"))
    {
        return InsertOutMessage(Db(), {.state = state,
                                       .coClass = QStringLiteral("DemoNote"),
                                       .type = type,
                                       .xml = QStringLiteral("<QorMessage><Body><%1/></Body></QorMessage>").arg(type),
                                       .receiverAddressId = m_senderAddressId,
                                       .unitId = unitId,
                                       .patientId = m_patientId,
                                       .ownerId = m_userId,
                                       .stagedBy = m_userId,
                                       .staged = WallClockMs(sent),
                                       .sentBy = m_userDataId,
                                       .sent = WallClockMs(sent)});
    }
    void Acknowledge(int msgOutId)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO out_message_delivery (message_id, ack_recv, app_ack_wanted) "
                                      "VALUES (:id, :ack, TRUE)"))
            .Bind(QStringLiteral("id"), msgOutId)
            .Bind(QStringLiteral("ack"), WallClockMs(Now()))
            .Exec();
    }
    QList<int> OutboxIds(QDate from, QDate to)
    {
        QList<int> ids;
        auto outbox = Call(m_user, GetOutbox, m_unitId, from, to);
        for (outbox->First(); !outbox->Eof(); outbox->Next())
            ids << outbox->FieldByName(QStringLiteral("MsgOutID")).AsInteger();
        return ids;
    }

    int m_patientId = 0;
    int m_userId = 0;
};

TEST_P(OutboxOperationsTest, TheOutboxListsTheUnitsSentMessagesOfThePeriodWithTheirDelivery)
{
    const QDate today = Now().date();
    const int old = AddOutMessage(m_unitId, QStringLiteral("QorDocument"), Now().addDays(-10));
    const int sent = AddOutMessage(m_unitId, QStringLiteral("QorGeneralReferral"), Now().addSecs(-60));
    AddOutMessage(m_unitId, QStringLiteral("QorDocument"), Now(), QStringLiteral("C"));
    AddOutMessage(m_otherUnitId, QStringLiteral("QorDocument"), Now());
    Acknowledge(sent);

    EXPECT_EQ(OutboxIds(today.addDays(-7), today), QList<int>{sent}) << "staged and other units' messages are not listed";
    EXPECT_EQ(OutboxIds(today.addDays(-10), today.addDays(-10)), QList<int>{old});
    auto outbox = Call(m_user, GetOutbox, m_unitId, today, today);
    EXPECT_EQ(outbox->FieldByName(QStringLiteral("AddressName")).AsString(), QString::fromUtf8(kSenderName));
    EXPECT_EQ(outbox->FieldByName(QStringLiteral("CreatedBy")).AsInteger(), m_userDataId);
    EXPECT_FALSE(outbox->FieldByName(QStringLiteral("AckRecv")).IsNull());
    EXPECT_TRUE(outbox->FieldByName(QStringLiteral("AppAckRecv")).IsNull());
    EXPECT_TRUE(outbox->FieldByName(QStringLiteral("AppAckWanted")).AsBoolean());
    EXPECT_FALSE(outbox->FieldByName(QStringLiteral("Canceled")).AsBoolean());
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, GetOutbox, m_otherUnitId, today, today); }), 244);
}

TEST_P(OutboxOperationsTest, AMessageIsCancelledAndRestoredOnlyBeforeItsAcknowledgement)
{
    const int waiting = AddOutMessage(m_unitId, QStringLiteral("QorDocument"), Now());
    const int delivered = AddOutMessage(m_unitId, QStringLiteral("QorDocument"), Now());
    const int staged = AddOutMessage(m_unitId, QStringLiteral("QorDocument"), Now(), QStringLiteral("C"));
    const int elsewhere = AddOutMessage(m_otherUnitId, QStringLiteral("QorDocument"), Now());
    Acknowledge(delivered);

    const auto canceled = [&] {
        auto [message, log, events] = Call(m_user, GetOutMessage, waiting);
        return message->FieldByName(QStringLiteral("Canceled")).AsBoolean();
    };
    Call(m_user, CancelOutMessage, waiting);
    EXPECT_TRUE(canceled());
    Call(m_user, RestoreOutMessage, waiting);
    EXPECT_FALSE(canceled());
    auto [log, events, text] = Call(m_user, GetOutMessageLogs, waiting);
    QStringList codes;
    for (log->First(); !log->Eof(); log->Next())
        codes << log->FieldByName(QStringLiteral("Code")).AsString();
    EXPECT_EQ(codes, (QStringList{"Canc", "Rest"}));
    EXPECT_EQ(text, QStringLiteral("<QorMessage><Body><QorDocument/></Body></QorMessage>"));

    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, CancelOutMessage, delivered); }), kOutMessageDeliveredCode);
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, RestoreOutMessage, delivered); }), kOutMessageDeliveredCode);
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, CancelOutMessage, staged); }), kSentMessageNotFoundCode);
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, CancelOutMessage, elsewhere); }), 244);
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, GetOutMessage, elsewhere + 100); }), kSentMessageNotFoundCode);
}

TEST_P(OutboxOperationsTest, TheSummaryCountsTheMessagesNotSentYetPerKind)
{
    AddOutMessage(m_unitId, QStringLiteral("QorDocument"), Now().addDays(-2));
    AddOutMessage(m_unitId, QStringLiteral("QorDocument"), Now());
    const int acknowledged = AddOutMessage(m_unitId, QStringLiteral("QorDocument"), Now());
    const int canceled = AddOutMessage(m_unitId, QStringLiteral("QorGeneralReferral"), Now());
    Acknowledge(acknowledged);
    Call(m_user, CancelOutMessage, canceled);
    auto summary = Call(m_user, GetOutboxSummary, m_unitId);
    ASSERT_EQ(summary->RecordCount(), 1);
    EXPECT_EQ(summary->FieldByName(QStringLiteral("MsgType")).AsString(), QStringLiteral("QorDocument"));
    EXPECT_EQ(summary->FieldByName(QStringLiteral("NotSentTotal")).AsInteger(), 2);
    EXPECT_EQ(summary->FieldByName(QStringLiteral("NotSentUser")).AsInteger(), 2);
    EXPECT_EQ(summary->FieldByName(QStringLiteral("FirstCreated")).AsDateTime().date(), Now().date().addDays(-2));
}

TEST_P(OutboxOperationsTest, TheDemoOutboxHoldsMessagesInEveryDeliveryState)
{
    test::CoreRows rows(Db());
    rows.AddUserData(rows.AddUser({"anna", "pw"}), QStringLiteral("Anna Lindqvist"));
    AddAddressDemoData(Db());
    AddCommunicationDemoData(Db());
    auto outbox = Call(m_user, GetOutbox, m_unitId, Now().date().addDays(-7), Now().date());
    int notSent = 0, waiting = 0, receipts = 0, errors = 0, canceled = 0;
    for (outbox->First(); !outbox->Eof(); outbox->Next()) {
        const auto field = [&](const char* name) -> const Field& { return outbox->FieldByName(QString::fromLatin1(name)); };
        notSent += field("AckRecv").IsNull() && !field("Canceled").AsBoolean();
        waiting += !field("AckRecv").IsNull() && field("AppAckRecv").IsNull();
        receipts += !field("AppAckRecv").IsNull() && !field("AppAckError").AsBoolean();
        errors += field("AppAckError").AsBoolean();
        canceled += field("Canceled").AsBoolean();
        EXPECT_GT(field("ToAddressID").AsInteger(), 0) << "sent to a register address";
    }
    EXPECT_EQ(outbox->RecordCount(), 6);
    EXPECT_EQ(std::make_tuple(notSent, waiting, receipts, errors, canceled), std::make_tuple(1, 1, 2, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(Backends, OutboxOperationsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
