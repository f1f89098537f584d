/*
 * Loads the demo data through its loaders and reads the resulting groups back through the group
 * facade, once for each test backend. SetUp runs the foundation, contact and group loaders in
 * turn, looks up ids in the rows they made and opens a session for anna. The first test works
 * through that session, while the second opens its own for mads at the other unit. Ids are found
 * by name or login with plain SQL, so the expectations do not depend on the numbers the inserts
 * hand out.
 */
#include "ContactDemoData.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "GroupDemoData.h"
#include "GroupServer.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace GroupFacade;
using namespace GroupFacade::Fields;
using test::ColumnIds;

// The demo group on the foundation demo, read through the facade as Anna at Norrby.
class GroupDemoDataTest : public test::GroupServer {
protected:
    void SetUp() override
    {
        // The base SetUp can skip the test, but a skip there only returns from that function.
        // Without the check below, the loaders would still run.
        GroupServer::SetUp();
        if (IsSkipped())
            return;
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddContactDemoData(Db());
        AddGroupDemoData(Db());
        // These lookups read rows that the loaders insert, so they must come after them, and the
        // session needs both ids.
        m_unit = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_anna = IdOf("SELECT user_id FROM users WHERE login_name = 'anna'");
        m_session = {kEmbeddedServerName, OpenSession(m_anna, m_unit), m_unit};
    }

    // The text goes through fromUtf8 because the selects contain names such as Vårdcentralen. Only
    // one value is read, so a select should give a single id or count.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    int m_unit = 0;
    int m_anna = 0;
    FacadeSession m_session;
};

TEST_P(GroupDemoDataTest, BackSchoolHasItsMembersAppointmentsAndOneAttendance)
{
    // SetUp was the first run, so the count is taken before loading again. Only gr_groups is
    // compared here; repeated members or appointments would show in the exact counts further down.
    const int groups = IdOf("SELECT COUNT(*) FROM gr_groups");
    AddGroupDemoData(Db());
    EXPECT_EQ(IdOf("SELECT COUNT(*) FROM gr_groups"), groups) << "a second run adds nothing";

    auto [active, patients, users] = FacadeProxy::Call(m_session, GetActiveGroups, m_unit, QDateTime::currentDateTime());
    ASSERT_EQ(test::ColumnTexts(*active, kName), QStringList{"Back school"});
    active->First();
    const int group = active->FieldByName(kGrGroupId).AsInteger();
    EXPECT_FALSE(active->FieldByName(kCategoryId).IsNull());
    EXPECT_FALSE(active->FieldByName(kContactTypeId).IsNull());
    // The patient set covers the members of the listed groups, so 3 is this group's size only
    // because the assertion above left one group.
    EXPECT_EQ(patients->RecordCount(), 3);
    EXPECT_EQ(ColumnIds(*users, kUserId), QList<int>{m_anna});

    FacadeDataSet appointments = FacadeProxy::Call(m_session, GetGroupAppointments, group);
    const QList<int> ids = ColumnIds(*appointments, kGrAppointmentId);
    // Must be an ASSERT, since ids[0] to ids[2] are indexed below.
    ASSERT_EQ(ids.size(), 3);
    auto [attending, attendingUsers] = FacadeProxy::Call(m_session, GetAttendance, ids[0]);
    // Two of the three members attended the first appointment, and it has two data rows, both from
    // the contact module.
    EXPECT_EQ(attending->RecordCount(), 2);
    EXPECT_EQ(ColumnIds(*FacadeProxy::Call(m_session, GetAppointmentDataRows, ids[0]), kModuleId),
              (QList<int>{kContactModuleId, kContactModuleId}));
    // The two later appointments still carry the full booking: anna once, and all three patients.
    for (const int repeat : {ids[1], ids[2]}) {
        auto [links, bookings, booked] = FacadeProxy::Call(m_session, GetAppointment, repeat);
        EXPECT_EQ(ColumnIds(*bookings, kUserId), QList<int>{m_anna});
        EXPECT_EQ(booked->RecordCount(), 3);
    }
}

TEST_P(GroupDemoDataTest, TheHeartGroupAtOesterbyHasItsMembersAndTheirContactsInTheDanishCasebook)
{
    const int oesterby = IdOf("SELECT unit_id FROM units WHERE name = 'Lægehuset Østerby'");
    const int mads = IdOf("SELECT user_id FROM users WHERE login_name = 'mads'");
    // The session from SetUp belongs to anna at the other unit, so mads gets one of his own.
    const FacadeSession madss{kEmbeddedServerName, OpenSession(mads, oesterby), oesterby};
    auto [active, patients, users] = FacadeProxy::Call(madss, GetActiveGroups, oesterby, QDateTime::currentDateTime());
    ASSERT_EQ(test::ColumnTexts(*active, kName), QStringList{"Motion for hjertet"});
    active->First();
    EXPECT_EQ(active->FieldByName(kJournalTypeId).AsInteger(),
              IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Almen praksis'"));
    EXPECT_FALSE(active->FieldByName(kContactTypeId).IsNull());
    EXPECT_EQ(patients->RecordCount(), 2);
    EXPECT_EQ(ColumnIds(*users, kUserId), QList<int>{mads});

    const QList<int> ids = ColumnIds(*FacadeProxy::Call(madss, GetGroupAppointments, active->FieldByName(kGrGroupId).AsInteger()),
                                     kGrAppointmentId);
    ASSERT_EQ(ids.size(), 2);
    const QList<int> contacts = ColumnIds(*FacadeProxy::Call(madss, GetAppointmentDataRows, ids[0]), kDataRowId);
    ASSERT_EQ(contacts.size(), 2);
    // The join makes the casebook part of the check: a contact kept under another journal type
    // matches no row, so its comment cannot equal the expected text.
    for (const int contact : contacts)
        EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT c.m_comment FROM contact_rows c JOIN journal_types t ON "
                                                "t.journal_type_id = c.journal_type_id WHERE c.data_row_id = :row "
                                                "AND t.name = 'Almen praksis'"))
                      .Bind(QStringLiteral("row"), contact)
                      .ExecScalar()
                      .toString(),
                  QStringLiteral("Motion for hjertet, konditionstræning."));
}

INSTANTIATE_TEST_SUITE_P(Backends, GroupDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
