/*
 * Checks who may create, read, change and delete address groups, and how members are added and
 * removed. The kind of a group follows from two fields: neither UnitID nor UserID makes a system
 * group, UnitID a unit's group and UserID a personal one. The tests change groups through data
 * sets and SaveGroup, but members through direct calls with ids.
 */
#include "AddressFacadeFixture.h"

#include "FacadeError.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AddressFacade;

// The code expected when a group that still has members is deleted.
constexpr int kRecordInUseCode = 183;

class AddressGroupsTest : public test::AddressFacadeTest {
protected:
    // A group saved by the system administrator; its id.
    int AddGroup(const QString& name, const QVariant& unitId, const QVariant& userId, const QString& ticket)
    {
        // The ticket passed in is used for both calls. If the save is refused, Call throws and the
        // lookup of the id is never reached, so ErrorCodeOf sees the server's code.
        auto group = Call(ticket, GetNewGroup);
        group->Append();
        group->FieldByName(QStringLiteral("GroupName")).SetValue(name);
        group->FieldByName(QStringLiteral("UnitID")).SetValue(unitId);
        group->FieldByName(QStringLiteral("UserID")).SetValue(userId);
        group->Post();
        Call(ticket, SaveGroup, FacadeDelta(*group));
        return SqlGroupId(name);
    }

    // Finds a group by name in the three lists open to the plain user, or returns -1. Names must
    // differ within a test, since the first match wins; a group of another unit or user would not
    // be found.
    int SqlGroupId(const QString& name)
    {
        for (const auto& groups :
             {Call(m_user, GetSystemGroups), Call(m_user, GetUnitGroups, m_unitId), Call(m_user, GetUserGroups, m_userId)})
            if (groups->Locate(QStringLiteral("GroupName"), name))
                return groups->FieldByName(QStringLiteral("AddrGrpID")).AsInteger();
        return -1;
    }
};

TEST_P(AddressGroupsTest, WhoMayMakeAGroupFollowsItsKindAndTheAdminLevel)
{
    const QVariant none;
    struct Case {
        const char* name;
        QVariant unitId;
        QVariant userId;
        QString* ticket;
        int errorCode;
    };
    // Three cases succeed, one for each kind of group. The names of the cases double as group
    // names.
    const Case cases[] = {
        {"SystemGroupByAUnitAdministrator", none, none, &m_unitAdmin, kAdminRightsRequiredCode},
        {"SystemGroupByTheSystemAdministrator", none, none, &m_systemAdmin, kNoError},
        {"UnitGroupByAPlainUser", m_unitId, none, &m_user, kAdminRightsRequiredCode},
        {"UnitGroupByItsAdministrator", m_unitId, none, &m_unitAdmin, kNoError},
        {"OtherUnitsGroupByAUnitAdministrator", m_otherUnitId, none, &m_unitAdmin, kAdminRightsRequiredCode},
        {"PersonalGroupOfAnotherUser", none, m_otherUserId, &m_user, kAdminRightsRequiredCode},
        {"OwnPersonalGroup", none, m_userId, &m_user, kNoError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorCodeOf([&] { AddGroup(QString::fromLatin1(c.name), c.unitId, c.userId, *c.ticket); }), c.errorCode);
    }
    // One group in each list shows that the four refused saves stored nothing there.
    EXPECT_EQ(Call(m_user, GetSystemGroups)->RecordCount(), 1);
    EXPECT_EQ(Call(m_user, GetUnitGroups, m_unitId)->RecordCount(), 1);
    EXPECT_EQ(Call(m_user, GetUserGroups, m_userId)->RecordCount(), 1);
    // Reading has limits of its own: another user's personal groups and another unit's groups are
    // refused with different codes.
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, GetUserGroups, m_otherUserId); }), kNoReadAccessCode);
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, GetUnitGroups, m_otherUnitId); }), kNotUnitMemberCode);
}

TEST_P(AddressGroupsTest, MembersAreAddedOnceRemovedAndAGroupWithMembersIsNotDeleted)
{
    const int groupId = AddGroup(QStringLiteral("My contacts"), {}, m_userId, m_user);
    const int kronan = AddAddress(QStringLiteral("Apoteket Kronan"));
    const int skolan = AddAddress(QStringLiteral("Norrby skola"), {}, false);
    // Kronan is added twice and Skolan is inactive. The expected count of 2 covers both: the
    // repeat adds no row and the inactive member is still listed.
    for (const int addressId : {kronan, skolan, kronan})
        Call(m_user, AddToGroup, groupId, addressId);
    auto members = Call(m_user, GetGroupAddresses, groupId, true);
    EXPECT_EQ(members->RecordCount(), 2) << "inactive members are listed too";
    // The other user belongs to the same unit, yet may neither read nor fill a personal group, and
    // each attempt has its own code.
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_otherUser, GetGroupAddresses, groupId, true); }), kNoReadAccessCode);
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_otherUser, AddToGroup, groupId, kronan); }), kAdminRightsRequiredCode);

    auto group = Call(m_user, GetGroup, groupId);
    group->Delete();
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, SaveGroup, FacadeDelta(*group)); }), kRecordInUseCode);
    Call(m_user, RemoveFromGroup, groupId, kronan);
    Call(m_user, RemoveFromGroup, groupId, skolan);
    // The group is read again because the earlier data set already has its deletion pending. With
    // both members removed, the same delete now goes through.
    group = Call(m_user, GetGroup, groupId);
    group->Delete();
    Call(m_user, SaveGroup, FacadeDelta(*group));
    EXPECT_TRUE(Call(m_user, GetGroup, groupId)->IsEmpty());
}

TEST_P(AddressGroupsTest, AGroupCannotBeMovedToAKindItsEditorMayNotChange)
{
    const int groupId = AddGroup(QStringLiteral("Mine"), {}, m_userId, m_user);
    auto group = Call(m_user, GetGroup, groupId);
    group->Edit();
    // With UserID cleared and no UnitID the record describes a system group. The user may edit the
    // group as stored but not make one of the new kind, so the rights must be checked against the
    // changed values too.
    group->FieldByName(QStringLiteral("UserID")).SetValue(QVariant());
    group->Post();
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, SaveGroup, FacadeDelta(*group)); }), kAdminRightsRequiredCode)
        << "a personal group made a system group";
}

INSTANTIATE_TEST_SUITE_P(Backends, AddressGroupsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
