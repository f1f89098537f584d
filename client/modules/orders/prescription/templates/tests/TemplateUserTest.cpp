/*
 * Checks that TemplateUserOf carries the frame data's user id and ticket over, and that a manager
 * made from that user loads the demo server's common list.
 */
#include "PrescTemplateManager.h"

#include "FrameDataServerFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Anna's session on the demo server.
class TemplateUserTest : public test::FrameDataServerTest {
protected:
    void SetUp() override
    {
        // The base SetUp comes first, since the session is started on what it prepares.
        FrameDataServerTest::SetUp();
        StartSessionAs(QStringLiteral("anna"));
    }
};

TEST_F(TemplateUserTest, TheSessionsUserManagesTheDemoServersCommonDrugTemplates)
{
    const TTemplateUser user = TemplateUserOf(m_frameData);
    EXPECT_EQ(user.userId, m_frameData.GetUserRec().userId);
    EXPECT_EQ(user.session.ticket, m_frameData.Ticket());
    TPrescTemplateManager manager(user);
    manager.LoadLists();
    EXPECT_TRUE(manager.Lists().Locate(QStringLiteral("Name"), QStringLiteral("Common drug templates")));
}

} // namespace
} // namespace qor
