#include "CommunicationFacadeFixture.h"

#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace CommunicationFacade;

class UserCasebooksTest : public test::CommunicationFacadeTest {
protected:
    // "Name|AccessType" of the casebooks the caller gets for the user of the session.
    QStringList CasebooksOfTheUser()
    {
        auto casebooks = Call(m_user, GetUserCasebooks, m_unitId, m_userDataId);
        QStringList seen;
        for (casebooks->First(); !casebooks->Eof(); casebooks->Next())
            seen << casebooks->FieldByName(QStringLiteral("Name")).AsString() + u'|' +
                        casebooks->FieldByName(QStringLiteral("AccessType")).AsString();
        return seen;
    }
};

TEST_P(UserCasebooksTest, AUnitMemberGetsTheUnitsCasebooksWithTheirAccessLevels)
{
    test::CoreRows rows(Db());
    const int primaryCare = rows.AddJournalType(QStringLiteral("Primary care"));
    const int childHealth = rows.AddJournalType(QStringLiteral("Child health"));
    const int none = rows.AddJournalType(QStringLiteral("School health"));
    rows.SetAccess(m_unitId, primaryCare, 3);
    rows.SetAccess(m_unitId, childHealth, 1);
    rows.SetAccess(m_unitId, none, 0);
    const int outsider = rows.AddUserData(rows.AddUser({"outsider", "pw"}), QStringLiteral("Outsider"));

    EXPECT_EQ(CasebooksOfTheUser(), (QStringList{"Child health|1", "Primary care|3"}));
    EXPECT_EQ(Call(m_user, GetUserCasebooks, m_unitId, outsider)->RecordCount(), 0) << "not a member of the unit";
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_otherUnitUser, GetUserCasebooks, m_unitId, m_userDataId); }), 244);
}

TEST_P(UserCasebooksTest, TheAccessIsThatOfTheUsersAccessLevels)
{
    test::CoreRows rows(Db());
    const int primaryCare = rows.AddJournalType(QStringLiteral("Primary care"));
    const int childHealth = rows.AddJournalType(QStringLiteral("Child health"));
    rows.SetAccess(m_unitId, primaryCare, 3);
    rows.SetAccess(m_unitId, childHealth, 1);
    const int userId = SqlQuery(Db(), QStringLiteral("SELECT user_id FROM user_data WHERE user_data_id = :data"))
                           .Bind(QStringLiteral("data"), m_userDataId)
                           .ExecScalar()
                           .toInt();
    rows.AddAccessLevel(QStringLiteral("Assistants"), primaryCare, 2, userId);
    rows.AddAccessLevel(QStringLiteral("Child doctors"), childHealth, 3, userId);

    EXPECT_EQ(CasebooksOfTheUser(), (QStringList{"Child health|3", "Primary care|2"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, UserCasebooksTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
