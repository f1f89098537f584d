/*
 * Checks that SendMessage stores one complete message, or none when it refuses, on each backend
 * that test::AllBackends() names. The fixture opens two sessions for the same nurse, one at a unit
 * with an EID and one at a unit without. The tests call through FacadeProxy and then read
 * out_messages directly, so they see the stored row and not just the reply.
 */
#include "AddressSchema.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FacadeSession.h"
#include "FrameSetSchema.h"
#include "IntSrvFacadeOperations.h"
#include "IntSrvOperations.h"
#include "PatientSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace facade = IntSrvFacade;

// The element inside Body gives the message its type, here QorReport, which the tests find again
// in msg_type and in the envelope.
const auto kReport = QStringLiteral("<QorMessage><Body><QorReport><Text>Week 12</Text></QorReport></Body></QorMessage>");

// A nurse of a unit with an EID, a unit without one, and an address of the register.
class IntSrvSendMessageTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The send path reads units, users, addresses and message types and writes out_messages;
        // IntSrvMigrations creates none of these tables, so the other areas are needed too.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               OutboxMigrations() + AddressMigrations() + IntSrvMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterIntSrvFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip inside the base SetUp only leaves that function, so this one must stop by itself
        // before it uses the database.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        m_ward = rows.AddUnit(QStringLiteral("Ward A"));
        m_noEid = rows.AddUnit(QStringLiteral("Ward B"));
        // Only Ward A gets an EID. Ward B has no unit_addresses row, which the case "a unit
        // without EID" depends on.
        SqlQuery(Db(), QStringLiteral("INSERT INTO unit_addresses (unit_id, eid) VALUES (:unit, '7350000000011')"))
            .Bind(QStringLiteral("unit"), m_ward)
            .Exec();
        m_nurseId = rows.AddUser({"nurse", "pw"});
        const int nurseData = rows.AddUserData(m_nurseId, QStringLiteral("Nurse, Nora"));
        m_nurse = {kEmbeddedServerName, OpenSession(m_nurseId, m_ward, kNoAdminLevel, nurseData)};
        // Same user and user data, other unit: SendMessage compares with the session, so this one
        // is needed to get past the unit check for Ward B.
        m_nurseElsewhere = {kEmbeddedServerName, OpenSession(m_nurseId, m_noEid, kNoAdminLevel, nurseData)};
        m_address = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, eid) VALUES ('Lab Lund', '7350000000099') "
                                                  "RETURNING address_id"))
                        .ExecScalar()
                        .toInt();
    }

    // Counts rows in whatever state, so a refused message left behind half finished would show as
    // well.
    int SentCount() { return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM out_messages")).ExecScalar().toInt(); }

    int m_ward = 0;
    int m_noEid = 0;
    int m_nurseId = 0;
    int m_address = 0;
    FacadeSession m_nurse;
    FacadeSession m_nurseElsewhere;
};

TEST_P(IntSrvSendMessageTest, AMessageGoesOutFromTheCallersUnitInItsEnvelope)
{
    const int messageId = FacadeProxy::Call(m_nurse, facade::SendMessage, kReport, m_address, m_ward, m_nurseId);
    ASSERT_GT(messageId, 0);
    SqlQuery sent(Db(), QStringLiteral("SELECT state, co_class, msg_type, unit_id, receiver_address_id, message_xml "
                                       "FROM out_messages WHERE message_id = :id"));
    sent.Bind(QStringLiteral("id"), messageId).Exec();
    ASSERT_TRUE(sent.Next());
    EXPECT_EQ(sent.Value(0).toString(), QStringLiteral("S"));
    EXPECT_EQ(sent.Value(1).toString(), QStringLiteral("IntSrv"));
    EXPECT_EQ(sent.Value(2).toString(), QStringLiteral("QorReport"));
    EXPECT_EQ(sent.Value(3).toInt(), m_ward);
    EXPECT_EQ(sent.Value(4).toInt(), m_address);
    const QString markup = sent.Value(5).toString();
    // The parts show where the envelope gets its data: the ID is that of the stored row, the
    // sender is the unit with its EID, the receiver is the address row, and the person's name
    // comes from user_data. The last part shows that the body's content survived.
    for (const QString& part : {QStringLiteral("<Message ID=\"%1\" Type=\"QorReport\"").arg(messageId),
                                QStringLiteral("<FromSystem ID=\"7350000000011\"><Name>Ward A</Name>"),
                                QStringLiteral("<ToSystem ID=\"7350000000099\"><Name>Lab Lund</Name></ToSystem>"),
                                QStringLiteral("<Name>Nurse, Nora</Name>"), QStringLiteral("<Text>Week 12</Text>")})
        EXPECT_TRUE(markup.contains(part)) << part.toStdString() << "\n" << markup.toStdString();
}

TEST_P(IntSrvSendMessageTest, ARefusedMessageStoresNothing)
{
    // Nothing switches the type on again within the test, so the case using this stands last; one
    // added after it would run with the type inactive.
    const auto inactive = [this] {
        SqlQuery(Db(), QStringLiteral("UPDATE msg_types SET active = FALSE WHERE msg_type = 'QorReport'")).Exec();
    };
    struct Case {
        const char* name;
        // An empty function converts to false, and the loop then skips the step.
        std::function<void()> before;
        std::function<void()> call;
        // The facade's own codes arrive with kFacadeErrorBase added, while a protocol violation
        // arrives as it is.
        quint32 error;
    };
    // Each case breaks one condition. "Another unit" names Ward B from the Ward A session, so it
    // is refused although the nurse has a session there too. The register holds a single address,
    // so its id plus 100 is free.
    const Case cases[] = {
        {"another unit",
         {},
         [&] { FacadeProxy::Call(m_nurse, facade::SendMessage, kReport, m_address, m_noEid, m_nurseId); },
         kFacadeErrorBase + facade::kNotCallersUnitOrUserCode},
        {"another user",
         {},
         [&] { FacadeProxy::Call(m_nurse, facade::SendMessage, kReport, m_address, m_ward, m_nurseId + 1); },
         kFacadeErrorBase + facade::kNotCallersUnitOrUserCode},
        {"no such address",
         {},
         [&] { FacadeProxy::Call(m_nurse, facade::SendMessage, kReport, m_address + 100, m_ward, m_nurseId); },
         kFacadeErrorBase + facade::kUnknownAddressCode},
        {"a unit without EID",
         {},
         [&] { FacadeProxy::Call(m_nurseElsewhere, facade::SendMessage, kReport, m_address, m_noEid, m_nurseId); },
         kFacadeErrorBase + kUnitEidMissingCode},
        {"not a message",
         {},
         [&] { FacadeProxy::Call(m_nurse, facade::SendMessage, QStringLiteral("<QorReport/>"), m_address, m_ward, m_nurseId); },
         kFacadeProtocolViolation},
        {"an inactive type", inactive,
         [&] { FacadeProxy::Call(m_nurse, facade::SendMessage, kReport, m_address, m_ward, m_nurseId); },
         kFacadeErrorBase + kMessageTypeNotActiveCode},
    };
    for (const Case& test : cases) {
        if (test.before)
            test.before();
        EXPECT_EQ(test::CallError(test.call).ErrorCode(), test.error) << test.name;
    }
    EXPECT_EQ(SentCount(), 0);
}

TEST_P(IntSrvSendMessageTest, AMessageBeyondTheBoundsIsRefusedBeforeItIsParsed)
{
    // The names run from a0 to a149999, all different, since XML forbids a repeated attribute.
    // Together they make 1,538,890 characters; the second case has 4,000,000 characters of empty
    // elements.
    QString attributes;
    for (int i = 0; i < 150000; ++i)
        attributes += QStringLiteral(" a%1=\"\"").arg(i);
    const struct {
        const char* name;
        QString body;
    } cases[] = {
        {"150000 attributes of one element",
         QStringLiteral("<QorMessage><Body><QorReport%1/></Body></QorMessage>").arg(attributes)},
        {"a million empty elements", QStringLiteral("<QorMessage><Body><QorReport>%1</QorReport></Body></QorMessage>")
                                         .arg(QStringLiteral("<e/>").repeated(1000000))},
    };
    for (const auto& test : cases) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(test::CallError([&] {
                      FacadeProxy::Call(m_nurse, facade::SendMessage, test.body, m_address, m_ward, m_nurseId);
                  }).ErrorCode(),
                  kFacadeErrorBase + kOutMessageTooLargeCode)
            << test.name;
        // The error code alone would not show that the refusal came early; the limit of two
        // seconds for the whole call does.
        EXPECT_LT(timer.elapsed(), 2000) << test.name;
    }
    EXPECT_EQ(SentCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, IntSrvSendMessageTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
