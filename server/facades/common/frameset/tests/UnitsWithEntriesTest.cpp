/*
 * Checks which units are listed as having entries for a patient and journal type, with rows spread
 * over the tables of two modules. The first fixture saves rows through the data row facades under
 * the ticket of a unit and reads the lists back through the frame set facade. The second writes
 * rows by SQL into a schema that stops at the first head migration, runs the full list of
 * migrations and then asks UnitsWithDataRows directly. Both suites run once for each backend.
 */
#include "CoreSchema.h"
#include "DataRowEngine.h"
#include "DataRowFacadeProxy.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DemoNoteModule.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FrameSetFacadeOperations.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "QtPrinters.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CoreRows;

// A second module, so that the lists are seen to span module tables.
DataRowModule VitalsModule()
{
    return {{"DemoVitals"}, QStringLiteral("demo_vital_rows"), {{QStringLiteral("Pulse"), FieldType::Integer}}};
}

// Keeps the order and any repeats of the rows, so comparing with a list checks sorting and
// duplicates too. It moves the cursor of the dataset, hence the non-const reference.
QList<int> UnitIdsOf(DataSet& units)
{
    QList<int> ids;
    for (units.First(); !units.Eof(); units.Next())
        ids << units.FieldByName("UnitID").AsInteger();
    return ids;
}

// Three units writing to one journal type; a journal type Norrby may not read.
class UnitsWithEntriesTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The module tables come from the same engines that RegisterFacades registers, so a module
        // added to one list has to be added to the other.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               m_notes.TableMigrations() + m_vitals.TableMigrations();
    }

    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterFrameSetFacade(dispatcher);
        m_notes.Register(dispatcher);
        m_vitals.Register(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp ends only that function, so this one has to return by itself
        // before it uses the database.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        m_journal = rows.AddJournalType("Primary care");
        m_closedJournal = rows.AddJournalType("School health");
        const int user = rows.AddUser({"anna", "pw"});
        const int userData = rows.AddUserData(user, "Anna Berg");
        for (const char* name : {"Norrby", "Söderby", "Västerby"}) {
            const int unit = rows.AddUnit(name);
            rows.SetAccess(unit, m_journal, 2);
            // m_units is still empty in the first round, so Norrby gets level 0 and the two later
            // units get 2. The append below must therefore stay after this line.
            rows.SetAccess(unit, m_closedJournal, m_units.isEmpty() ? 0 : 2);
            m_units << unit;
            // All three sessions belong to the same user and differ only in the unit, so a
            // difference in what a ticket may do comes from the unit. m_tickets and m_units share
            // their index: 0 Norrby, 1 Söderby, 2 Västerby.
            m_tickets << OpenSession(user, unit, kNoAdminLevel, userData);
        }
        m_noteFacade = CreateDRFacade(DemoNoteModule(), kEmbeddedServerName);
        m_vitalsFacade = CreateDRFacade(VitalsModule(), kEmbeddedServerName);
    }

    // A new row of the patient saved by the unit at `unitIndex`; the version the server made.
    std::unique_ptr<DataSet> AddRow(IDRFacade& facade, int unitIndex, int patientId, int journalTypeId, bool isPrivate = false)
    {
        // The unit of the row is not set here; the tests expect the server to take it from the
        // session behind the ticket.
        std::unique_ptr<DataSet> rs = facade.NewRecordset(m_tickets[unitIndex]);
        rs->Append();
        rs->FieldByName("PatientID").SetAsInteger(patientId);
        rs->FieldByName("JournalTypeID").SetAsInteger(journalTypeId);
        rs->FieldByName("Private").SetAsBoolean(isPrivate);
        rs->Post();
        // Callers that go on to edit or delete the row must use this returned dataset, not the one
        // that was sent.
        return facade.SaveRecordset(m_tickets[unitIndex], *rs);
    }

    // Asks as Norrby and only about m_journal, so rows saved under m_closedJournal should not show
    // up here.
    QList<int> Units(int patientId)
    {
        return UnitIdsOf(
            *FacadeProxy::Call({kEmbeddedServerName, m_tickets[0]}, FrameSetFacade::GetUnitsWithEntries, patientId, m_journal));
    }

    QList<int> PrivateUnits(int patientId)
    {
        return UnitIdsOf(*FacadeProxy::Call({kEmbeddedServerName, m_tickets[0]}, FrameSetFacade::GetUnitsWithPrivateEntries,
                                            patientId, m_journal));
    }

    // SetUp adds no patient with either id; the rows refer to them by number alone.
    static constexpr int kPatient = 4711;
    static constexpr int kOtherPatient = 4712;

    // Both engines are built with the fixture object, so they are ready before SetUp runs.
    DataRowEngine m_notes{DemoNoteModule()};
    DataRowEngine m_vitals{VitalsModule()};
    QList<int> m_units;
    QStringList m_tickets;
    int m_journal = 0;
    int m_closedJournal = 0;
    std::unique_ptr<IDRFacade> m_noteFacade;
    std::unique_ptr<IDRFacade> m_vitalsFacade;
};

// Norrby has three rows over both modules and must come out once. Söderby has rows too, but one is
// for the other patient and one for the closed journal type, so neither may count for kPatient and
// m_journal.
TEST_P(UnitsWithEntriesTest, EachUnitOnceOverEveryModuleOfThePatientAndJournalType)
{
    // Västerby saves first yet is expected last, which shows that the list does not follow the
    // order of saving.
    AddRow(*m_vitalsFacade, 2, kPatient, m_journal);
    AddRow(*m_noteFacade, 0, kPatient, m_journal);
    AddRow(*m_noteFacade, 0, kPatient, m_journal);
    AddRow(*m_vitalsFacade, 0, kPatient, m_journal);
    AddRow(*m_noteFacade, 1, kOtherPatient, m_journal);
    AddRow(*m_noteFacade, 1, kPatient, m_closedJournal);

    const std::unique_ptr<DataSet> units = FacadeProxy::Call({kEmbeddedServerName, m_tickets[0]},
                                                             FrameSetFacade::GetUnitsWithEntries, kPatient, m_journal);
    // An ASSERT, because the next lines read element 0 and must not run on an empty list.
    ASSERT_EQ(units->FieldDefs().size(), 1);
    EXPECT_EQ(units->FieldDefs()[0].name, "UnitID");
    EXPECT_EQ(units->FieldDefs()[0].type, FieldType::Integer);
    EXPECT_EQ(UnitIdsOf(*units), (QList{m_units[0], m_units[2]}));
    EXPECT_EQ(Units(kOtherPatient), QList{m_units[1]});
    // A patient without rows gives an empty list, not an error.
    EXPECT_TRUE(Units(4799).isEmpty());
    EXPECT_TRUE(PrivateUnits(kPatient).isEmpty());
}

// The caller is Norrby, which has no private row itself, yet it sees the units that have. Västerby
// has both a private and an open row and appears once on each list.
TEST_P(UnitsWithEntriesTest, PrivateEntriesAreListedByTheirUnitsForAnyCaller)
{
    AddRow(*m_noteFacade, 1, kPatient, m_journal, true);
    AddRow(*m_vitalsFacade, 2, kPatient, m_journal, true);
    AddRow(*m_noteFacade, 2, kPatient, m_journal);
    AddRow(*m_noteFacade, 0, kPatient, m_journal);

    EXPECT_EQ(PrivateUnits(kPatient), (QList{m_units[1], m_units[2]}));
    // The general list counts private rows as well: Söderby is on it with nothing but a private
    // row.
    EXPECT_EQ(Units(kPatient), m_units);
}

// The lists follow the newest version of each row: a delete takes a unit off once its last row
// is gone, an edit that makes a row private puts it on the private list.
TEST_P(UnitsWithEntriesTest, TheNewestVersionDecides)
{
    const std::unique_ptr<DataSet> kept = AddRow(*m_noteFacade, 0, kPatient, m_journal);
    const std::unique_ptr<DataSet> deleted = AddRow(*m_vitalsFacade, 1, kPatient, m_journal);
    const std::unique_ptr<DataSet> madePrivate = AddRow(*m_noteFacade, 2, kPatient, m_journal);
    // The starting point has to hold, or the changes below would prove nothing.
    ASSERT_EQ(Units(kPatient), m_units);

    // Delete only changes the local dataset; the server learns of it with the save on the next
    // line, made with the ticket of the unit that wrote the row.
    deleted->Delete();
    m_vitalsFacade->SaveRecordset(m_tickets[1], *deleted);
    madePrivate->Edit();
    madePrivate->FieldByName("Private").SetAsBoolean(true);
    madePrivate->Post();
    m_noteFacade->SaveRecordset(m_tickets[2], *madePrivate);

    // Söderby had one row and drops off. Västerby stays on the general list and is now on the
    // private one too.
    EXPECT_EQ(Units(kPatient), (QList{m_units[0], m_units[2]}));
    EXPECT_EQ(PrivateUnits(kPatient), QList{m_units[2]});
}

// A save of several rows is one whole: if one row fails, the lists must show no trace of the rows
// before it.
TEST_P(UnitsWithEntriesTest, AFailedSaveLeavesTheListsAsTheyWere)
{
    AddRow(*m_noteFacade, 0, kPatient, m_journal);

    // A valid private row of another patient, then one that is refused: the save stores neither.
    std::unique_ptr<DataSet> rs = m_noteFacade->NewRecordset(m_tickets[1]);
    rs->Append();
    rs->FieldByName("PatientID").SetAsInteger(kOtherPatient);
    rs->FieldByName("JournalTypeID").SetAsInteger(m_journal);
    rs->FieldByName("Private").SetAsBoolean(true);
    rs->Post();
    // Unlike the first row, this one is given no JournalTypeID.
    rs->Append();
    rs->FieldByName("PatientID").SetAsInteger(kPatient);
    rs->Post();
    EXPECT_THROW(m_noteFacade->SaveRecordset(m_tickets[1], *rs), EOleException);

    EXPECT_EQ(Units(kPatient), QList{m_units[0]});
    // Had the first row been kept, Söderby would be on this list and on the private one checked
    // next.
    EXPECT_TRUE(Units(kOtherPatient).isEmpty());
    EXPECT_TRUE(UnitIdsOf(*FacadeProxy::Call({kEmbeddedServerName, m_tickets[0]}, FrameSetFacade::GetUnitsWithPrivateEntries,
                                             kOtherPatient, m_journal))
                    .isEmpty());
}

// The entry exists and is private, so a refusal cannot be mistaken for an empty answer. Norrby has
// level 0 for this journal type and Söderby level 2.
TEST_P(UnitsWithEntriesTest, BothNeedReadAccessOfTheCallersUnit)
{
    AddRow(*m_noteFacade, 1, kPatient, m_closedJournal, true);
    const struct {
        const char* operation;
        std::function<void(const FacadeSession&, int, int)> call;
    } cases[] = {
        {"GetUnitsWithEntries",
         [](const FacadeSession& s, int p, int j) { FacadeProxy::Call(s, FrameSetFacade::GetUnitsWithEntries, p, j); }},
        {"GetUnitsWithPrivateEntries",
         [](const FacadeSession& s, int p, int j) { FacadeProxy::Call(s, FrameSetFacade::GetUnitsWithPrivateEntries, p, j); }},
    };
    // Both operations go through the same checks, and the trace names the one that failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        try {
            c.call({kEmbeddedServerName, m_tickets[0]}, kPatient, m_closedJournal);
            // ADD_FAILURE records the failure without throwing, so the catch below does not see it
            // and the loop goes on.
            ADD_FAILURE() << "the call succeeded";
        } catch (const EOleException& error) {
            EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + kNoReadAccessCode);
        }
        // The same user makes the same call from Söderby and gets through, so the refusal above
        // was due to the unit.
        EXPECT_NO_THROW(c.call({kEmbeddedServerName, m_tickets[1]}, kPatient, m_closedJournal));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, UnitsWithEntriesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// Rows saved before the head table repeated the newest versions' columns: the migration that adds
// them fills them in from each module's table.
class DataRowHeadUpgradeTest : public test::BackendTest {
protected:
    QList<Migration> Migrations() const override
    {
        // Only the first head migration is taken, which leaves the head table without the columns
        // that the upgrade has to fill.
        return CoreMigrations() + QList{DataRowHeadMigrations().first()} + m_notes.TableMigrations() + m_vitals.TableMigrations();
    }

    // Stores one row with its whole history, one pair per version, oldest first. For example
    // {{false, false}, {false, true}} gives newest_version 2, an open version 1 and a deleted
    // version 2.
    void AddStoredRow(const DataRowTable& table, int unitId, const QList<std::pair<bool, bool>>& privateDeleted)
    {
        // The head goes in first because the versions need its generated id. Versions count from
        // 1, so the length of the list is also the number of the newest.
        const int id = SqlQuery(Db(), QStringLiteral("INSERT INTO data_rows (module_table, newest_version) "
                                                     "VALUES (:table, :newest) RETURNING data_row_id"))
                           .Bind("table", table.Module().table)
                           .Bind("newest", int(privateDeleted.size()))
                           .ExecScalar()
                           .toInt();
        int version = 0;
        for (const auto& [isPrivate, deleted] : privateDeleted) {
            // A table name cannot be bound as a parameter, so it is put into the text from the
            // module definition; the values are bound.
            SqlQuery(Db(), QStringLiteral("INSERT INTO %1 (data_row_id, version, patient_id, journal_type_id, unit_id, "
                                          "data_date, use_time, is_private, draft, deleted, created, created_by) "
                                          "VALUES (:id, :version, :patient, :type, :unit, 0, FALSE, :private, FALSE, "
                                          ":deleted, 0, 1)")
                               .arg(table.Module().table))
                .Bind("id", id)
                .Bind("version", ++version)
                .Bind("patient", kPatient)
                .Bind("type", kJournal)
                .Bind("unit", unitId)
                .Bind("private", isPrivate)
                .Bind("deleted", deleted)
                .Exec();
        }
    }

    static constexpr int kPatient = 4711;
    static constexpr int kJournal = 3;

    DataRowEngine m_notes{DemoNoteModule()};
    DataRowEngine m_vitals{VitalsModule()};
};

// Each unit number stands for one history. Unit 10 has a single open version, 11 ends deleted, 12
// was deleted but is live and private in its newest version, and 13 was private only in between.
TEST_P(DataRowHeadUpgradeTest, TheMigrationCopiesTheNewestVersionOfEveryModule)
{
    const DataRowTable notes(DemoNoteModule());
    const DataRowTable vitals(VitalsModule());
    AddStoredRow(notes, 10, {{false, false}});
    AddStoredRow(notes, 11, {{false, false}, {false, true}});
    AddStoredRow(vitals, 12, {{true, true}, {true, false}});
    AddStoredRow(vitals, 13, {{false, false}, {true, false}, {false, false}});

    // This list also names migrations that the fixture has already run; the test relies on
    // RunMigrations applying just those still to come.
    RunMigrations(Db(), CoreMigrations() + DataRowHeadMigrations() + m_notes.TableMigrations() + m_vitals.TableMigrations());

    // Unit 11 is left out because its newest version is deleted. Unit 13 is here but not on the
    // private list, since its version 3 is open again.
    EXPECT_EQ(UnitsWithDataRows(Db(), kPatient, kJournal, false), (QList{10, 12, 13}));
    EXPECT_EQ(UnitsWithDataRows(Db(), kPatient, kJournal, true), QList{12});
}

INSTANTIATE_TEST_SUITE_P(Backends, DataRowHeadUpgradeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
