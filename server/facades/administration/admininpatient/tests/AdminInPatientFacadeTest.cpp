/*
 * Checks the administration of wards, rooms and beds through FacadeProxy on each backend. A
 * LevelOps bundles the operations and field names of one level, so Add, Names, Delete and
 * Inactivate work for all three. Each test builds its own tree under the unit from SetUp, from the
 * ward down, since a member needs the key of its parent.
 */
#include "AdminFacadeFixture.h"
#include "AdminInPatientFacade.h"
#include "AdminInPatientOperations.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "InPatientStore.h"
#include "PatientSchema.h"
#include "ServerTestData.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;

// The operations of one level and its field names.
struct LevelOps {
    // The four operations have the same signatures at each level, which lets one helper take any
    // level. They are held by reference, not copied.
    const FacadeOp<FacadeDataSet()>& getNew;
    const FacadeOp<FacadeDataSet(int)>& getOne;
    const FacadeOp<FacadeDataSet(int, bool)>& getList;
    const FacadeOp<void(FacadeDelta)>& save;
    QString key;
    QString parent;
};
const LevelOps kWards{AdminInPatientFacade::GetNewWards,
                      AdminInPatientFacade::GetWard,
                      AdminInPatientFacade::GetWards,
                      AdminInPatientFacade::SaveWards,
                      "WardID",
                      "UnitID"};
const LevelOps kRooms{AdminInPatientFacade::GetNewRooms,
                      AdminInPatientFacade::GetRoom,
                      AdminInPatientFacade::GetRooms,
                      AdminInPatientFacade::SaveRooms,
                      "RoomID",
                      "WardID"};
const LevelOps kBeds{AdminInPatientFacade::GetNewBeds,
                     AdminInPatientFacade::GetBed,
                     AdminInPatientFacade::GetBeds,
                     AdminInPatientFacade::SaveBeds,
                     "BedID",
                     "RoomID"};

// The unit Norrby, where each test builds its wards, rooms and bedplaces.
class AdminInPatientFacadeTest : public test::AdminFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The in-patient migrations come before AdminInPatientMigrations, which alters their
        // tables.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + InPatientMigrations() + AdminInPatientMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminInPatientFacade(dispatcher); }

    void SetUp() override
    {
        AdminFacadeTest::SetUp();
        // The skip of the base SetUp does not end this function.
        if (IsSkipped())
            return;
        m_unit = test::CoreRows(Db()).AddUnit("Ward unit");
    }

    // Appends a member as the dialog does and answers its key.
    int Add(const LevelOps& level, int parentId, const QString& name, const QString& description = {})
    {
        FacadeDataSet rows = FacadeProxy::Call(Admin(), level.getNew);
        rows->Append();
        rows->FieldByName(level.parent).SetAsInteger(parentId);
        rows->FieldByName("Name").SetAsString(name);
        rows->FieldByName("Description").SetAsString(description);
        rows->FieldByName("Active").SetAsBoolean(true);
        rows->Post();
        FacadeProxy::Call(Admin(), level.save, FacadeDelta(*rows));
        // The key is looked up by name among the parent's active members, so names under one
        // parent have to differ within a test. A refused save throws before this point.
        FacadeDataSet listed = FacadeProxy::Call(Admin(), level.getList, parentId, true);
        listed->Locate("Name", name);
        return listed->FieldByName(level.key).AsInteger();
    }

    // Each entry is name and description joined by a colon: "West:first floor", or "East:" without
    // a description.
    QStringList Names(const LevelOps& level, int parentId, bool active)
    {
        FacadeDataSet rows = FacadeProxy::Call(Admin(), level.getList, parentId, active);
        QStringList names;
        for (rows->First(); !rows->Eof(); rows->Next())
            names << rows->FieldByName("Name").AsString() + ":" + rows->FieldByName("Description").AsString();
        return names;
    }

    void Delete(const LevelOps& level, int id)
    {
        // getOne finds inactive members too, so a test can delete a member it has inactivated.
        FacadeDataSet row = FacadeProxy::Call(Admin(), level.getOne, id);
        row->Delete();
        FacadeProxy::Call(Admin(), level.save, FacadeDelta(*row));
    }

    void Inactivate(const LevelOps& level, int id)
    {
        FacadeDataSet row = FacadeProxy::Call(Admin(), level.getOne, id);
        // The row is sent as an edit with one changed field, so its name goes through the same
        // check as that of a new member.
        row->Edit();
        row->FieldByName("Active").SetAsBoolean(false);
        row->Post();
        FacadeProxy::Call(Admin(), level.save, FacadeDelta(*row));
    }

    int m_unit = 0;
};

TEST_P(AdminInPatientFacadeTest, EachLevelListsItsActiveAndInactiveMembersByName)
{
    // West is added before East, so the expected order can come from the sorting and not from the
    // order of the inserts.
    const int west = Add(kWards, m_unit, "West", "first floor");
    Add(kWards, m_unit, "East");
    const int room = Add(kRooms, west, "Room 2");
    const int bed = Add(kBeds, room, "Bed A", "window");
    Add(kBeds, room, "Bed B");
    EXPECT_EQ(Names(kWards, m_unit, true), (QStringList{"East:", "West:first floor"}));
    EXPECT_EQ(Names(kRooms, west, true), QStringList{"Room 2:"});

    // The bed moves from one list to the other and keeps its description.
    Inactivate(kBeds, bed);
    EXPECT_EQ(Names(kBeds, room, true), QStringList{"Bed B:"});
    EXPECT_EQ(Names(kBeds, room, false), QStringList{"Bed A:window"});
    // A parent with no members, here a key one above the unit's, gives an empty list and no error.
    EXPECT_TRUE(Names(kWards, m_unit + 1, true).isEmpty());
}

TEST_P(AdminInPatientFacadeTest, AMemberInUseIsNotDeletedButCanBeInactivated)
{
    const int ward = Add(kWards, m_unit, "West");
    const int room = Add(kRooms, ward, "Room 1");
    const int bed = Add(kBeds, room, "Bed A");
    const struct {
        const LevelOps& level;
        int id;
    } used[] = {{kWards, ward}, {kRooms, room}};
    // The ward is in use through its room and the room through its bed. The bed has no stay and is
    // left out, as nothing would stop its deletion.
    for (const auto& member : used) {
        EXPECT_EQ(FacadeErrorCodeOf([&] { Delete(member.level, member.id); }), kInPatientPlaceInUseCode)
            << member.level.key.toStdString();
        Inactivate(member.level, member.id);
    }
    EXPECT_EQ(Names(kWards, m_unit, false), QStringList{"West:"});
    EXPECT_EQ(Names(kRooms, ward, false), QStringList{"Room 1:"});

    // From the bottom up: each deletion frees the level above it.
    Delete(kBeds, bed);
    Delete(kRooms, room);
    Delete(kWards, ward);
    // The inactive list is asked because the ward was inactivated above; the active one would be
    // empty even if the ward were still there.
    EXPECT_TRUE(Names(kWards, m_unit, false).isEmpty());
}

TEST_P(AdminInPatientFacadeTest, AMemberNeedsAName)
{
    // Two spaces are a missing name. The save throws, so Add never comes to its lookup.
    EXPECT_EQ(FacadeErrorCodeOf([&] { Add(kWards, m_unit, "  "); }), kInPatientPlaceNameMissingCode);
    EXPECT_TRUE(Names(kWards, m_unit, true).isEmpty());
}

TEST_P(AdminInPatientFacadeTest, EveryOperationNeedsASystemAdministrator)
{
    const int ward = Add(kWards, m_unit, "West");
    FacadeDataSet row = FacadeProxy::Call(Admin(), AdminInPatientFacade::GetWard, ward);
    // Deleted in the local data set only, which gives the refused save below a delta with a real
    // change in it.
    row->Delete();
    QList<FacadeCall> calls;
    for (const LevelOps* level : {&kWards, &kRooms, &kBeds}) {
        // The level is captured by value, since the loop variable is gone when the calls run. The
        // ward's key serves as id at each level because the calls are to be refused whatever the
        // id.
        calls << [level](const FacadeSession& s) { FacadeProxy::Call(s, level->getNew); }
              << [level, ward](const FacadeSession& s) { FacadeProxy::Call(s, level->getOne, ward); }
              << [level, ward](const FacadeSession& s) { FacadeProxy::Call(s, level->getList, ward, true); };
    }
    calls << [&](const FacadeSession& s) { FacadeProxy::Call(s, AdminInPatientFacade::SaveWards, FacadeDelta(*row)); };
    ExpectRefusedToAllButSystemAdmins(calls);
    // The ward is still listed, so none of the refused saves deleted it.
    EXPECT_EQ(Names(kWards, m_unit, true), QStringList{"West:"});
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminInPatientFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
