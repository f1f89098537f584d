/*
 * Checks how the client's cache of units, users and rooms answers when it reads from a test server
 * on each database backend. The cache lists the units, and each unit reads its own resources when
 * they are first asked for and then keeps them. Lookups go by planner id, in which users and rooms
 * have separate ranges.
 */
#include "PlannerIds.h"
#include "PlannerServerFixture.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "ZVUnitsCache.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Berit is made inactive in the set-up, so the tests can tell how inactive users and inactive
// rooms are treated.
class UnitsCacheTest : public test::PlannerServerTest {
protected:
    void SetUp() override
    {
        PlannerServerTest::SetUp();
        // A skip in the base set-up only returns from that function, so it has to be asked for
        // here before the database is used.
        if (IsSkipped())
            return;
        SqlQuery(Db(), "UPDATE users SET active = FALSE WHERE user_id = :user").Bind("user", m_berit).Exec();
        m_cache = std::make_unique<TzvUnitsCache>(Anna());
    }

    std::unique_ptr<TzvUnitsCache> m_cache;
};

TEST_P(UnitsCacheTest, PlannerUnitsAreListedInServerOrderAndOutOfRangeGivesNothing)
{
    ASSERT_EQ(m_cache->UnitCount(), 2);
    EXPECT_EQ(m_cache->GetUnit(0)->Name(), "Norrby");
    EXPECT_EQ(m_cache->GetUnit(1)->UnitID(), m_soderby);
    EXPECT_EQ(m_cache->GetUnit(-1), nullptr);
    EXPECT_EQ(m_cache->GetUnit(2), nullptr);
    EXPECT_EQ(m_cache->FindUnit(m_kontor), nullptr) << "Kontor has no planner";
    EXPECT_TRUE(m_cache->FindUnit(m_norrby)->IsPlannerUnit());
    // Built directly with a name and id, since the cache does not list this unit.
    TzvUnitCache kontor(*m_cache, m_kontor, "Kontor");
    EXPECT_FALSE(kontor.IsPlannerUnit());
}

// A user's planner id equals the server id, while a room's is derived from it. That is why the
// room is looked up with `PlannerIdOfResource` but reports the plain server id.
TEST_P(UnitsCacheTest, PlannerIdsFindUsersBelowAndResourcesAboveTheResourceBase)
{
    TzvUnitCache* norrby = m_cache->FindUnit(m_norrby);
    ASSERT_EQ(norrby->ResourceCount(), 3) << "two users and the active room";
    EXPECT_EQ(norrby->GetResource(0)->GetName(), "Anna Berg");
    EXPECT_EQ(norrby->GetResource(2)->GetName(), "Room");
    EXPECT_EQ(norrby->GetResource(3), nullptr);

    TzvPlannerResource* room = m_cache->FindResource(m_norrby, PlannerIdOfResource(m_room));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->Kind(), TzvPlannerResource::kResource);
    EXPECT_EQ(room->GetServerID(), m_room);
    EXPECT_EQ(room->GetUnitName(), "Norrby");
    EXPECT_EQ(room->Description(), "Room");
    EXPECT_TRUE(room->GetInitial().isEmpty());
    EXPECT_EQ(m_cache->FindResource(m_norrby, 9999), nullptr);

    TzvPlannerResource* anna = m_cache->FindResource(m_norrby, m_anna);
    ASSERT_NE(anna, nullptr);
    EXPECT_EQ(anna->Kind(), TzvPlannerResource::kUser);
    EXPECT_EQ(anna->GetServerID(), m_anna);
    EXPECT_EQ(anna->Person().ID(), m_anna);

    TzvPlannerResource* berit = m_cache->FindResource(m_norrby, m_berit);
    ASSERT_NE(berit, nullptr) << "inactive users stay";
    EXPECT_FALSE(berit->Active());
    EXPECT_EQ(m_cache->FindResource(m_norrby, PlannerIdOfResource(m_oldRoom)), nullptr) << "inactive resources do not";
    EXPECT_EQ(m_cache->FindResource(m_kontor, m_anna), nullptr);
}

// Anna is not a member at first, so the read throws. The failure must not be remembered as an
// empty list, because the same unit object has to succeed once she is a member.
TEST_P(UnitsCacheTest, AFailedReadIsTriedAgainAndALoadedUnitIsNotAskedAgain)
{
    TzvUnitCache* soderby = m_cache->FindUnit(m_soderby);
    EXPECT_ANY_THROW(soderby->ResourceCount()) << "Anna is no member of Söderby";
    test::CoreRows(Db()).AddMembership(m_anna, m_soderby);
    EXPECT_EQ(soderby->ResourceCount(), 3) << "Bo, Anna and the lab";

    // Taking the membership away would make a new read fail, so the unchanged count shows that the
    // stored list is used.
    SqlQuery(Db(), "DELETE FROM user_units WHERE user_id = :user AND unit_id = :unit")
        .Bind("user", m_anna)
        .Bind("unit", m_soderby)
        .Exec();
    EXPECT_EQ(soderby->ResourceCount(), 3) << "read once";
    EXPECT_NE(soderby->FindResource(PlannerIdOfResource(m_lab)), nullptr);
}

// A resource just added has no id and must not be found under 0. `SetID` takes the server's id,
// here 42, whereas `GetID` and the lookup use the planner id made from it; plain 42 would mean a
// user.
TEST_P(UnitsCacheTest, ANewResourceIsKeyedByItsPlannerIdOnceItHasOne)
{
    TzvUnitCache* norrby = m_cache->FindUnit(m_norrby);
    TzvPlannerResource* added = norrby->AddResource(TzvPlannerResource::kResource);
    EXPECT_EQ(norrby->FindResource(0), nullptr);
    added->SetName("Lift");
    added->SetID(42);
    EXPECT_EQ(added->GetID(), PlannerIdOfResource(42));
    EXPECT_EQ(norrby->FindResource(PlannerIdOfResource(42)), added);
    EXPECT_EQ(norrby->FindResource(42), nullptr);
    // Without an owning unit both the server id and the unit id read as -1.
    TzvPlannerResource loose(7, nullptr);
    EXPECT_EQ(loose.GetServerID(), -1);
    EXPECT_EQ(loose.GetUnitID(), -1);
}

INSTANTIATE_TEST_SUITE_P(Backends, UnitsCacheTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
