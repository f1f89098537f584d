/*
 * Tests how an incoming answer is tied back to the row it answers, and how a receiver id is turned
 * into a user. The setup stores one row and the message that sent it out; the row tests then
 * receive answers from chosen senders and ask the facade about them over a session. The setup
 * grants no access to the casebook, so a test that expects to read the row must grant it first.
 */
#include "CommunicationFacadeFixture.h"

#include "DataRowMsgOut.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TestPatients.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace CommunicationFacade;

class AnsweredRowsTest : public test::CommunicationFacadeTest {
protected:
    void SetUp() override
    {
        CommunicationFacadeTest::SetUp();
        // A skip in the base SetUp does not stop this override; going on would mean working
        // without the unit, user and address created there.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        m_journalTypeId = rows.AddJournalType(QStringLiteral("Primary care"));
        // This address is in the register, but the row was not sent to it, so its answers test the
        // address match apart from the case of an unknown sender.
        m_otherAddressId = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, eid) VALUES ('Other', '7350000000777') "
                                                         "RETURNING address_id"))
                               .ExecScalar()
                               .toInt();
        const int patientId = test::AddTestPatient(Db(), {.name = QStringLiteral("P")});
        m_dataRowId = SqlQuery(Db(), QStringLiteral("INSERT INTO data_rows (module_table, newest_version, patient_id, "
                                                    "journal_type_id, unit_id, is_private, deleted) VALUES ('demo_notes', 1, "
                                                    ":patient, :type, :unit, FALSE, FALSE) RETURNING data_row_id"))
                          .Bind(QStringLiteral("patient"), patientId)
                          .Bind(QStringLiteral("type"), m_journalTypeId)
                          .Bind(QStringLiteral("unit"), m_unitId)
                          .ExecScalar()
                          .toInt();
        // The row was sent to the register address of kSenderEid.
        const int userId = SqlQuery(Db(), QStringLiteral("SELECT user_id FROM user_data WHERE user_data_id = :id"))
                               .Bind(QStringLiteral("id"), m_userDataId)
                               .ExecScalar()
                               .toInt();
        // The receiving address is the one the fixture's messages come from, so a default
        // Message() counts as an answer from the right place. Owner and stager are user ids, while
        // sentBy is a user data id.
        InsertOutMessage(Db(), {.state = QStringLiteral("S"),
                                .coClass = QStringLiteral("DemoNote"),
                                .type = QStringLiteral("QorGeneralReferral"),
                                .receiverAddressId = m_senderAddressId,
                                .unitId = m_unitId,
                                .patientId = patientId,
                                .ownerId = userId,
                                .stagedBy = userId,
                                .dataRowId = m_dataRowId,
                                .version = 1,
                                .sentBy = m_userDataId,
                                .sent = 0});
    }

    int m_journalTypeId = 0;
    int m_otherAddressId = 0;
    int m_dataRowId = 0;
};

TEST_P(AnsweredRowsTest, AnAnswerFindsItsRowOnlyWhenItComesFromTheAddressTheRowWasSentTo)
{
    // Without this grant the first call below would fail with 15, as the next test shows.
    test::CoreRows(Db()).SetAccess(m_unitId, m_journalTypeId, 1);
    const int fromReceiver = Receive(Message(QStringLiteral("QorGeneralReferralAnswer")));
    const int fromOther = Receive(Message(QStringLiteral("QorGeneralReferralAnswer"), QStringLiteral("7350000000777")));
    const int fromUnknown = Receive(Message(QStringLiteral("QorGeneralReferralAnswer"), QStringLiteral("7350000000999")));

    auto row = Call(m_user, GetDataRowInfo, fromReceiver, m_dataRowId);
    ASSERT_EQ(row->RecordCount(), 1);
    EXPECT_EQ(row->FieldByName(QStringLiteral("JournalTypeId")).AsInteger(), m_journalTypeId);
    // OwnedBy comes back as a user data id, although the message was stored with the owner's user
    // id.
    EXPECT_EQ(row->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_userDataId);
    EXPECT_FALSE(row->FieldByName(QStringLiteral("Deleted")).AsBoolean());
    // A sender that does not match gives an empty set, not an error, whether his EID is registered
    // (777) or not (999).
    for (const int answer : {fromOther, fromUnknown})
        EXPECT_EQ(Call(m_user, GetDataRowInfo, answer, m_dataRowId)->RecordCount(), 0) << "another sender";
    EXPECT_EQ(Call(m_user, GetDataRowInfo, fromReceiver, m_dataRowId + 9)->RecordCount(), 0);
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_otherUnitUser, GetDataRowInfo, fromReceiver, m_dataRowId); }), 244);
}

TEST_P(AnsweredRowsTest, TheRowOfACasebookTheUnitCannotReadIsRefused)
{
    // The sender matches here, so the missing casebook access alone causes the refusal.
    const int answer = Receive(Message(QStringLiteral("QorGeneralReferralAnswer")));
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, GetDataRowInfo, answer, m_dataRowId); }), 15);
}

TEST_P(AnsweredRowsTest, TheReceiverIdNamesAUserOfTheUnitOnlyFromARegisterAddress)
{
    // FindReceiverUser works with user ids, not with the user data id the fixture keeps, hence the
    // lookup.
    const int memberId = SqlQuery(Db(), QStringLiteral("SELECT user_id FROM user_data WHERE user_data_id = :id"))
                             .Bind(QStringLiteral("id"), m_userDataId)
                             .ExecScalar()
                             .toInt();
    const int outsider = test::CoreRows(Db()).AddUser({"outsider", "pw"});
    struct Case {
        const char* name;
        int addressId;
        QString receiverId;
        int userId;
    };
    // A result of 0 means no user. If the member's id is 12, " 12 " with blanks still finds him. A
    // registered address with a non-member's id finds nobody, and neither does the member's id
    // with an address id that is unknown or 0.
    const Case cases[] = {
        {"MemberFromRegister", m_senderAddressId, QString::number(memberId), memberId},
        {"Blanks", m_senderAddressId, QStringLiteral(" %1 ").arg(memberId), memberId},
        {"NoMember", m_senderAddressId, QString::number(outsider), 0},
        {"UnknownAddress", m_otherAddressId + 50, QString::number(memberId), 0},
        {"NoAddress", 0, QString::number(memberId), 0},
        {"NotANumber", m_senderAddressId, QStringLiteral("Anna"), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Call(m_user, FindReceiverUser, c.addressId, c.receiverId), c.userId) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Backends, AnsweredRowsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
