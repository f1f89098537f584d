/*
 * Exercises the group facade from the client side on each test backend: reading and saving groups,
 * the active, finished and per-patient lists, unit access and the reference lists. Calls go
 * through FacadeProxy with Anna's or Bo's session, and the fixture supplies the units, users,
 * patients and casebooks. Tests edit the data sets a read returned, hand all three back to
 * SaveGroup and then read again, so that stored values are compared rather than local edits.
 * Refused calls are checked by error code.
 */
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "GroupServer.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace GroupFacade;
using namespace GroupFacade::Fields;
using test::ColumnIds;
using test::FacadeErrorCodeOf;
using test::kNoFacadeError;

class GroupFacadeTest : public test::GroupWorld {
protected:
    QDate Today() const { return QDate::currentDate(); }
};

TEST_P(GroupFacadeTest, AGroupWithoutOptionalValuesKeepsItsNullsThroughAReadAndSave)
{
    // No dates are passed, so AddGroup leaves both date fields unset, and it never sets the
    // category, journal type, contact type or comment.
    const int group = AddGroup(QStringLiteral("Back school"), {m_patients[0]}, {m_annaUserId});
    auto [row, patients, users] = FacadeProxy::Call(Anna(), GetGroup, group);
    ASSERT_EQ(row->RecordCount(), 1);
    row->First();
    EXPECT_EQ(row->FieldByName(kUnitId).AsInteger(), m_norrby);
    EXPECT_FALSE(row->FieldByName(kDeleted).AsBoolean());
    for (const QString& field : {kCategoryId, kStartDate, kEndDate, kJournalTypeId, kContactTypeId, kComment})
        EXPECT_TRUE(row->FieldByName(field).IsNull()) << field.toStdString();
    // The sets go back exactly as they were read. Getting the same id shows that the save updated
    // the group instead of adding one, and the second read shows that no null became a zero, an
    // empty text or a default date.
    EXPECT_EQ(FacadeProxy::Call(Anna(), SaveGroup, *row, *patients, *users), group);

    auto [again, samePatients, sameUsers] = FacadeProxy::Call(Anna(), GetGroup, group);
    again->First();
    for (const QString& field : {kCategoryId, kStartDate, kEndDate, kJournalTypeId, kContactTypeId, kComment})
        EXPECT_TRUE(again->FieldByName(field).IsNull()) << field.toStdString();
    EXPECT_EQ(ColumnIds(*samePatients, kPatientId), QList<int>{m_patients[0]});
    EXPECT_EQ(ColumnIds(*sameUsers, kUserId), QList<int>{m_annaUserId});
    // ColumnIds has walked the set to its end, so the cursor must return to the first row before a
    // field is read.
    samePatients->First();
    EXPECT_EQ(samePatients->FieldByName(kName).AsString(), QString::fromUtf8("Öberg, Märta"));
    EXPECT_EQ(samePatients->FieldByName(kCodeNumberType).AsString(), QStringLiteral("P"));
    sameUsers->First();
    EXPECT_EQ(sameUsers->FieldByName(kName).AsString(), QStringLiteral("Anna Berg"));
}

TEST_P(GroupFacadeTest, SavingAGroupStoresItsValuesAndReplacesItsMembers)
{
    const int group = AddGroup(QStringLiteral("Back school"), {m_patients[0], m_patients[1]}, {m_annaUserId});
    auto [row, patients, users] = FacadeProxy::Call(Anna(), GetGroup, group);
    row->First();
    row->Edit();
    row->FieldByName(kName).SetAsString(QStringLiteral("   "));
    // The time of day is there to be dropped: 2 March 14:05 is expected back as 2 March 00:00. The
    // end date, 5 January, lies before the start on purpose.
    row->FieldByName(kStartDate).SetAsDateTime(QDateTime(QDate(2026, 3, 2), QTime(14, 5)));
    row->FieldByName(kEndDate).SetAsDateTime(QDate(2026, 1, 5).startOfDay());
    row->FieldByName(kJournalTypeId).SetAsInteger(m_primary);
    row->FieldByName(kContactTypeId).SetAsInteger(77);
    row->FieldByName(kComment).SetAsString(QStringLiteral("Tuesdays"));
    row->Post();
    // Locate also moves the cursor, and Delete acts on the current row, so a failed search must
    // stop the test here.
    ASSERT_TRUE(patients->Locate(kPatientId, m_patients[0]));
    patients->Delete();
    patients->Append();
    patients->FieldByName(kGrGroupId).SetAsInteger(group);
    patients->FieldByName(kPatientId).SetAsInteger(m_patients[2]);
    patients->Post();
    users->Append();
    // Unlike the patient row above, this one gets no group id, yet it must be stored with the
    // group. Bo can be a user of the group even though his own calls for this unit are refused in
    // a later test.
    users->FieldByName(kUserId).SetAsInteger(m_boUserId);
    users->Post();
    FacadeProxy::Call(Anna(), SaveGroup, *row, *patients, *users);

    auto [saved, savedPatients, savedUsers] = FacadeProxy::Call(Anna(), GetGroup, group);
    saved->First();
    EXPECT_EQ(saved->FieldByName(kName).AsString(), QStringLiteral("   ")) << "a name of blanks is accepted";
    EXPECT_EQ(saved->FieldByName(kStartDate).AsDateTime(), QDate(2026, 3, 2).startOfDay()) << "dates are days";
    EXPECT_EQ(saved->FieldByName(kEndDate).AsDateTime(), QDate(2026, 1, 5).startOfDay()) << "an end before the start stays";
    EXPECT_EQ(saved->FieldByName(kJournalTypeId).AsInteger(), m_primary);
    EXPECT_EQ(saved->FieldByName(kContactTypeId).AsInteger(), 77);
    EXPECT_EQ(saved->FieldByName(kComment).AsString(), QStringLiteral("Tuesdays"));
    QList<int> members = ColumnIds(*savedPatients, kPatientId);
    // Sorting removes any dependence on the order of the member rows. The expected list is
    // ascending because the fixture adds its patients one after another.
    std::sort(members.begin(), members.end());
    EXPECT_EQ(members, (QList<int>{m_patients[1], m_patients[2]}));
    EXPECT_EQ(savedUsers->RecordCount(), 2);
}

TEST_P(GroupFacadeTest, ASaveIsRefusedForAMissingNameAndMoreThanOneGroup)
{
    auto [group, patients, users] = FacadeProxy::Call(Anna(), NewGroup);
    group->Append();
    group->Post();
    // The posted row has no name at all, unlike the name of blanks that another test expects to be
    // accepted.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SaveGroup, *group, *patients, *users); }), kGroupNameMissingCode);
    group->Edit();
    group->FieldByName(kName).SetAsString(QStringLiteral("One"));
    group->Post();
    // Both rows now have names, so the missing name no longer applies and the number of rows is
    // what gets refused.
    group->Append();
    group->FieldByName(kName).SetAsString(QStringLiteral("Two"));
    group->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SaveGroup, *group, *patients, *users); }), kOneGroupRowCode);
    // Counted with plain SQL, so a row left behind by either refused save would be seen whatever
    // the facade lists.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM gr_groups")).ExecScalar().toInt(), 0);
}

TEST_P(GroupFacadeTest, GroupsAreListedAsActiveFinishedOrByPatient)
{
    const QDate today = Today();
    // Only the end date separates active from finished. The group that starts in 5 days is active,
    // as are the one without an end and the one ending today; the one that ended yesterday is
    // finished.
    const int running = AddGroup(QStringLiteral("A running"), {m_patients[0]}, {}, today.addDays(-10), today.addDays(10));
    const int open = AddGroup(QStringLiteral("B open"), {}, {}, today.addDays(-10));
    // The empty braces give an invalid QDate, which AddGroup leaves as a null start.
    const int endsToday = AddGroup(QStringLiteral("C ends today"), {m_patients[0]}, {}, {}, today);
    const int notStarted = AddGroup(QStringLiteral("D not started"), {}, {}, today.addDays(5));
    const int finished = AddGroup(QStringLiteral("E finished"), {m_patients[0]}, {}, today.addDays(-30), today.addDays(-1));
    const int deleted = AddGroup(QStringLiteral("F deleted"), {m_patients[0]});
    {
        // A group is marked deleted through an ordinary read, edit and save. It has no end date,
        // so the flag alone must keep it out of the active list.
        auto [row, patients, users] = FacadeProxy::Call(Anna(), GetGroup, deleted);
        row->First();
        row->Edit();
        row->FieldByName(kDeleted).SetAsBoolean(true);
        row->Post();
        FacadeProxy::Call(Anna(), SaveGroup, *row, *patients, *users);
    }
    // This carries the current time, while the group ending today is stored with midnight. It
    // counts as active only if the end is compared by day.
    const QDateTime now = QDateTime::currentDateTime();
    auto [active, activePatients, activeUsers] = FacadeProxy::Call(Anna(), GetActiveGroups, m_norrby, now);
    EXPECT_EQ(ColumnIds(*active, kGrGroupId), (QList<int>{running, open, endsToday, notStarted}));
    // "B open" and "D not started" have no patients, and the finished and deleted groups are not
    // listed, so two member rows remain.
    EXPECT_EQ(ColumnIds(*activePatients, kGrGroupId), (QList<int>{running, endsToday})) << "members of the listed groups";
    auto [done, donePatients, doneUsers] = FacadeProxy::Call(Anna(), GetFinishedGroups, m_norrby, now);
    EXPECT_EQ(ColumnIds(*done, kGrGroupId), QList<int>{finished});
    auto [ofPatient, ofPatientMembers, ofPatientUsers] = FacadeProxy::Call(Anna(), GetPatientGroups, m_norrby, m_patients[0]);
    // The patient's list leaves nothing out by date or state: finished and deleted groups are
    // there too. Lists are compared in order, and the names A to F run the same way as the ids.
    EXPECT_EQ(ColumnIds(*ofPatient, kGrGroupId), (QList<int>{running, endsToday, finished, deleted}));
    auto [ofOther, m2, u2] = FacadeProxy::Call(Anna(), GetPatientGroups, m_norrby, m_patients[1]);
    EXPECT_EQ(ofOther->RecordCount(), 0);
}

TEST_P(GroupFacadeTest, AnotherUnitNeitherReadsNorChangesTheGroups)
{
    const int group = AddGroup(QStringLiteral("Back school"));
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetGroup, group); }), kNotUnitMemberCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetActiveGroups, m_norrby, QDateTime::currentDateTime()); }),
              kNotUnitMemberCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetResources, m_norrby); }), kNotUnitMemberCode);
    // Anna does the reading so that Bo holds a valid row to send. The refusal below therefore
    // comes from the save itself, not from a read that failed earlier.
    auto [row, patients, users] = FacadeProxy::Call(Anna(), GetGroup, group);
    row->First();
    row->Edit();
    row->FieldByName(kName).SetAsString(QStringLiteral("Taken over"));
    row->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), SaveGroup, *row, *patients, *users); }), kNotUnitMemberCode);
    // Bo may ask for empty sets, but a new row naming Norrby is refused, so the unit in the row is
    // checked for inserts as well as for changes.
    auto [fresh, freshPatients, freshUsers] = FacadeProxy::Call(Bo(), NewGroup);
    fresh->Append();
    fresh->FieldByName(kUnitId).SetAsInteger(m_norrby);
    fresh->FieldByName(kName).SetAsString(QStringLiteral("Planted"));
    fresh->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), SaveGroup, *fresh, *freshPatients, *freshUsers); }),
              kNotUnitMemberCode);
    // For a member of the unit, an unknown id gives its own error code, distinct from the refusal
    // for lack of membership.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetGroup, 9999); }), kGroupMissingCode);
    auto [stored, p, u] = FacadeProxy::Call(Anna(), GetGroup, group);
    stored->First();
    EXPECT_EQ(stored->FieldByName(kName).AsString(), QStringLiteral("Back school"));
}

TEST_P(GroupFacadeTest, TheReferenceListsComeFromTheirRegisters)
{
    // Rehabilitation is inserted first but with sort order 2, so a list in insertion order would
    // fail. std::pair turns both literals into const char*, which lets names of different lengths
    // share one braced list.
    for (const auto& [name, order] : {std::pair{"Rehabilitation", 2}, std::pair{"Education", 1}}) {
        const int term = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"))
                             .Bind(QStringLiteral("name"), QString::fromUtf8(name))
                             .ExecScalar()
                             .toInt();
        SqlQuery(Db(),
                 QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (:list, :term, :order)"))
            .Bind(QStringLiteral("list"), kCategoryTermListId)
            .Bind(QStringLiteral("term"), term)
            .Bind(QStringLiteral("order"), order)
            .Exec();
    }
    EXPECT_EQ(test::ColumnTexts(*FacadeProxy::Call(Anna(), GetCategories), kTermName),
              (QStringList{"Education", "Rehabilitation"}));

    // The time setting is kept in a table of its own, so this row is what the kUseTime check below
    // reads back through the casebook list.
    SqlQuery(Db(), QStringLiteral("INSERT INTO journal_type_properties (journal_type_id, use_time) VALUES (:type, TRUE)"))
        .Bind(QStringLiteral("type"), m_primary)
        .Exec();
    // The two calls differ in purpose: Anna's unit can read both casebooks but write only in
    // Primary care, so the second list must be the shorter one.
    const FacadeDataSet readable = FacadeProxy::Call(Anna(), GetCasebooks, m_norrby);
    EXPECT_EQ(test::ColumnTexts(*readable, kName), (QStringList{"Child health", "Primary care"}));
    FacadeDataSet writable = FacadeProxy::Call(Anna(), GetUserCasebooks, m_annaUserId, m_annaUserId, m_norrby);
    ASSERT_EQ(ColumnIds(*writable, kJournalTypeId), QList<int>{m_primary}) << "attendance rows go where the unit writes";
    writable->First();
    EXPECT_TRUE(writable->FieldByName(kUseTime).AsBoolean());

    const FacadeDataSet resources = FacadeProxy::Call(Anna(), GetResources, m_norrby);
    EXPECT_EQ(ColumnIds(*resources, kTMResourceId), QList<int>{m_resource});
}

// TEST_P only defines patterns. This line creates the actual tests, one set per backend, with the
// backend's name in each test name.
INSTANTIATE_TEST_SUITE_P(Backends, GroupFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
