/*
 * Checks that the send context is gathered from an opened party: the session's ticket and unit,
 * the care-liable user and the patient's code number type.
 */
#include "FormPrescSend.h"

#include "Error.h"
#include "FrameDataServerFixture.h"
#include "ZVParty.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Anna's session on the demo server with Öberg's "Primary care" casebook.
class SendContextTest : public test::FrameDataServerTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the session and the casebook opened next need its
        // server.
        FrameDataServerTest::SetUp();
        StartSessionAs(QStringLiteral("anna"));
        OpenObergsPrimaryCare(m_party);
    }

    TZVParty m_party;
};

TEST_F(SendContextTest, TheSendContextComesFromTheParty)
{
    // Sets the care-liable user to someone other than the logged-in user, so that mixing up the
    // two would fail the test.
    m_party.CareLiable().SetID(Ids().madsUserId);
    const TPrescSendContext context = SendContextOf(m_party, QStringLiteral("anna"));
    EXPECT_EQ(context.careLiableUserId, Ids().madsUserId);
    EXPECT_EQ(context.patientCodeNumberType, m_party.Patient().CodeNumberType());
    EXPECT_EQ(context.session.ticket, m_frameData.Ticket());
    EXPECT_EQ(context.session.unitId, m_frameData.UnitID());
    // A party that was never opened gives an exception, not a half-filled context.
    TZVParty alone;
    EXPECT_THROW(SendContextOf(alone, QStringLiteral("anna")), Exception);
}

} // namespace
} // namespace qor
