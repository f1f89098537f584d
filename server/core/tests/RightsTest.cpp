#include "CallContext.h"
#include "FacadeError.h"
#include "Rights.h"
#include "ServerTestData.h"
#include "ServerTestDatabase.h"
#include "SessionStore.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Two units; the caller is a member of the first only. Journal types at the first unit:
// none (no row), explicitly 0, read 1, write 2, sign 3.
class RightsTest : public test::BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        m_unit = rows.AddUnit("Norrby");
        m_otherUnit = rows.AddUnit("Østerby");
        m_plain = rows.AddUser({"anna", "pw"});
        m_unitAdmin = rows.AddUser({"berit", "pw"});
        m_systemAdmin = rows.AddUser({"root", "pw", true});
        rows.AddMembership(m_plain, m_unit);
        rows.AddMembership(m_unitAdmin, m_unit, true);
        rows.AddMembership(m_unitAdmin, m_otherUnit, false);
        for (int level = 0; level <= 3; ++level) {
            m_types[level] = rows.AddJournalType(QStringLiteral("level %1").arg(level));
            rows.SetAccess(m_unit, m_types[level], level);
            rows.SetAccess(m_otherUnit, m_types[level], 3);
        }
        m_typeWithoutRow = rows.AddJournalType("no row");
    }

    // A call context with a session of the user at the unit.
    CallContext ContextOf(int userId, int unitId, int adminLevel = kNoAdminLevel)
    {
        CallContext context(Db(), m_sessions);
        Session session;
        session.userId = userId;
        session.unitId = unitId;
        session.adminLevel = adminLevel;
        context.OpenSession(session);
        return context;
    }

    static int CodeOf(const std::function<void()>& check)
    {
        try {
            check();
        } catch (const FacadeError& error) {
            return error.Code();
        }
        return 0;
    }

    SessionStore m_sessions{std::chrono::hours(1)};
    int m_unit = 0;
    int m_otherUnit = 0;
    int m_plain = 0;
    int m_unitAdmin = 0;
    int m_systemAdmin = 0;
    int m_types[4] = {};
    int m_typeWithoutRow = 0;
};

TEST_P(RightsTest, TheAccessLevelIsTheUnitsOwnAndZeroWithoutAnEntry)
{
    for (int level = 0; level <= 3; ++level) {
        EXPECT_EQ(JournalTypeAccessLevel(Db(), m_unit, m_types[level]), level);
        EXPECT_EQ(JournalTypeAccessLevel(Db(), m_otherUnit, m_types[level]), 3);
    }
    EXPECT_EQ(JournalTypeAccessLevel(Db(), m_unit, m_typeWithoutRow), 0);
}

TEST_P(RightsTest, EachNeedRequiresItsLevelOrMoreAtTheCallersUnit)
{
    struct NeedCase {
        JournalAccess need;
        int lowestLevel;
        int refusal;
    };
    const NeedCase needs[] = {{JournalAccess::Read, 1, kNoReadAccessCode},
                              {JournalAccess::Write, 2, kNoWriteAccessCode},
                              {JournalAccess::Sign, 3, kNoSignAccessCode}};
    const CallContext context = ContextOf(m_plain, m_unit);
    for (const NeedCase& need : needs) {
        for (int level = 0; level <= 3; ++level) {
            const int expected = level >= need.lowestLevel ? 0 : need.refusal;
            EXPECT_EQ(CodeOf([&] { RequireJournalTypeAccess(context, m_types[level], need.need); }), expected)
                << "need " << int(need.need) << " at level " << level;
        }
        EXPECT_EQ(CodeOf([&] { RequireJournalTypeAccess(context, m_typeWithoutRow, need.need); }), need.refusal);
    }
}

TEST_P(RightsTest, MembershipIsOfTheUnitNamed)
{
    EXPECT_TRUE(IsUnitMember(Db(), m_plain, m_unit));
    EXPECT_FALSE(IsUnitMember(Db(), m_plain, m_otherUnit));
    EXPECT_FALSE(IsUnitMember(Db(), m_systemAdmin, m_unit));
    const CallContext context = ContextOf(m_plain, m_unit);
    EXPECT_EQ(CodeOf([&] { RequireUnitMember(context, m_unit); }), 0);
    EXPECT_EQ(CodeOf([&] { RequireUnitMember(context, m_otherUnit); }), kNotUnitMemberCode);
}

TEST_P(RightsTest, TheAdminLevelComesFromSystemAdminThenFromAdministeringTheUnit)
{
    EXPECT_EQ(AdminLevelOf(Db(), m_systemAdmin, m_unit), kSystemAdminLevel);
    EXPECT_EQ(AdminLevelOf(Db(), m_systemAdmin, 0), kSystemAdminLevel);
    EXPECT_EQ(AdminLevelOf(Db(), m_unitAdmin, m_unit), kUnitAdminLevel);
    EXPECT_EQ(AdminLevelOf(Db(), m_unitAdmin, m_otherUnit), kNoAdminLevel);
    EXPECT_EQ(AdminLevelOf(Db(), m_plain, m_unit), kNoAdminLevel);
    EXPECT_EQ(AdminLevelOf(Db(), 9999, m_unit), kNoAdminLevel);
}

TEST_P(RightsTest, AdminChecksFollowTheSessionsAdminLevel)
{
    struct LevelCase {
        int adminLevel;
        int adminRights;
        int systemAdmin;
        int ownUnit;
        int otherUnit;
    };
    const LevelCase levels[] = {{kNoAdminLevel, kAdminRightsRequiredCode, kAdminRightsRequiredCode, kAdminRightsRequiredCode,
                                 kAdminRightsRequiredCode},
                                {kUnitAdminLevel, 0, kAdminRightsRequiredCode, 0, kOutsideAdminUnitsCode},
                                {kSystemAdminLevel, 0, 0, 0, 0}};
    for (const LevelCase& level : levels) {
        const CallContext context = ContextOf(m_plain, m_unit, level.adminLevel);
        EXPECT_EQ(CodeOf([&] { RequireAdminRights(context); }), level.adminRights) << level.adminLevel;
        EXPECT_EQ(CodeOf([&] { RequireSystemAdmin(context); }), level.systemAdmin) << level.adminLevel;
        EXPECT_EQ(CodeOf([&] { RequireUnitAdministered(context, m_unit); }), level.ownUnit) << level.adminLevel;
        EXPECT_EQ(CodeOf([&] { RequireUnitAdministered(context, m_otherUnit); }), level.otherUnit) << level.adminLevel;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, RightsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
