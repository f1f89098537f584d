/*
 * Sets up three users of one unit with rising rights and checks that calls are refused to the
 * lower two. SetUp keeps the tickets of their sessions, which the calls then carry to the embedded
 * server.
 */
#include "AdminFacadeFixture.h"

#include "FacadeError.h"
#include "ServerTestData.h"

#include <gtest/gtest.h>

namespace qor::test {

void AdminFacadeTest::SetUp()
{
    EmbeddedFacadeTest::SetUp();
    if (IsSkipped())
        return;
    CoreRows rows(Db());
    const int norrby = rows.AddUnit("Norrby");
    m_anna = OpenSession(rows.AddUser({"anna", "pw"}), norrby);
    // OpenSession also writes the right for the level into the database, where the server looks it
    // up at each call.
    m_dora = OpenSession(rows.AddUser({"dora", "pw"}), norrby, kUnitAdminLevel);
    m_eva = OpenSession(rows.AddUser({"eva", "pw"}), norrby, kSystemAdminLevel);
}

// Runs each call once per ticket. A call that goes through yields kNoFacadeError and so fails the
// check too; the index in the message tells which call it was.
void AdminFacadeTest::ExpectRefusedToAllButSystemAdmins(const QList<FacadeCall>& calls) const
{
    for (const QString& ticket : {m_anna, m_dora}) {
        for (qsizetype i = 0; i < calls.size(); ++i)
            EXPECT_EQ(FacadeErrorCodeOf([&] {
                          calls[i]({kEmbeddedServerName, ticket});
                      }),
                      kAdminRightsRequiredCode)
                << "call " << i;
    }
}

} // namespace qor::test
