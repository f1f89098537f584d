#include "CommunicationFacadeFixture.h"

#include "ServerTestData.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace CommunicationFacade;

class UserCasebooksTest : public test::CommunicationFacadeTest {};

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

    auto casebooks = Call(m_user, GetUserCasebooks, m_unitId, m_userDataId);
    QStringList seen;
    for (casebooks->First(); !casebooks->Eof(); casebooks->Next())
        seen << casebooks->FieldByName(QStringLiteral("Name")).AsString() + u'|'
                    + casebooks->FieldByName(QStringLiteral("AccessType")).AsString();
    EXPECT_EQ(seen, (QStringList{"Child health|1", "Primary care|3"}));
    EXPECT_EQ(Call(m_user, GetUserCasebooks, m_unitId, outsider)->RecordCount(), 0) << "not a member of the unit";
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_otherUnitUser, GetUserCasebooks, m_unitId, m_userDataId); }), 244);
}

INSTANTIATE_TEST_SUITE_P(Backends, UserCasebooksTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
