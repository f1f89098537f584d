#include "DataRowTable.h"
#include "DataSet.h"
#include "DemoNoteEngineFixture.h"
#include "DemoNoteModule.h"
#include "FacadeErrors.h"
#include "FakeFrameDataServices.h"
#include "QtPrinters.h"
#include "ServerTestData.h"
#include "ZVDRFacade.h"
#include "ZVParty.h"

#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CoreRows;

// Anna works at Norrby, which may sign in the primary care casebook and only read the school
// health one; the party's patient is registered at Söderby, a unit that is not the session's.
class DRFacadeTest : public test::DemoNoteEngineTest {
protected:
    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        m_norrby = rows.AddUnit("Norrby");
        m_soderby = rows.AddUnit("Söderby");
        m_journal = rows.AddJournalType("Primary care");
        m_readOnlyJournal = rows.AddJournalType("School health");
        rows.SetAccess(m_norrby, m_journal, 3);
        rows.SetAccess(m_norrby, m_readOnlyJournal, 1);
        const int anna = rows.AddUser({"anna", "pw"});
        m_annaDataId = rows.AddUserData(anna, "Anna Berg");

        m_frameData.serverName = kEmbeddedServerName;
        m_frameData.ticket = OpenSession(anna, m_norrby, kNoAdminLevel, m_annaDataId);
        m_frameData.unitId = m_norrby;
        m_party.SetFrameData(&m_frameData);
        m_party.Patient().SetID(kPatient);
        m_party.Patient().fdUnitId = m_soderby;
        m_party.SetJournalTypeID(m_journal);
        m_facade.SetParty(&m_party);
        m_facade.SetModule(DemoNoteModule());
    }

    // Saves a new note of the party's patient through the facade; returns its data row id.
    int AddNote(const QString& note)
    {
        std::unique_ptr<DataSet> rs = m_facade.NewDataRow();
        rs->Edit();
        rs->FieldByName("Note").SetAsString(note);
        rs->Post();
        EXPECT_TRUE(m_facade.SaveDataRows(*rs));
        return NewestRowId();
    }

    int NewestRowId()
    {
        std::unique_ptr<DataSet> rows = m_facade.GetDataRows();
        rows->Last();
        return rows->FieldByName("DataRowID").AsInteger();
    }

    void EditNote(int dataRowId, const QString& note)
    {
        std::unique_ptr<DataSet> row = m_facade.GetDataRow(dataRowId);
        row->Edit();
        row->FieldByName("Note").SetAsString(note);
        row->Post();
        ASSERT_TRUE(m_facade.SaveDataRows(*row));
    }

    static QStringList NotesOf(DataSet& rows)
    {
        QStringList notes;
        for (rows.First(); !rows.Eof(); rows.Next())
            notes << rows.FieldByName("Note").AsString();
        return notes;
    }

    static constexpr int kPatient = 4711;

    test::FakeFrameDataServices m_frameData;
    TZVParty m_party;
    TZVDRFacade m_facade;
    int m_norrby = 0;
    int m_soderby = 0;
    int m_journal = 0;
    int m_readOnlyJournal = 0;
    int m_annaDataId = 0;
};

// The text of a failure raised on the client side; fails the test when the call succeeds or
// the server refused it.
QString ClientFailureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EOleException& error) {
        ADD_FAILURE() << "the server refused: " << error.Message().toStdString();
        return {};
    } catch (const Exception& error) {
        return error.Message();
    }
    ADD_FAILURE() << "the call succeeded";
    return {};
}

EOleException OleErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EOleException& error) {
        return error;
    }
    ADD_FAILURE() << "the call succeeded";
    return EOleException(0, {});
}

TEST_P(DRFacadeTest, EveryOperationWithoutAClassIdRaisesTheSameTextAndReachesNoServer)
{
    const int id = AddNote("stored");
    std::unique_ptr<DataSet> pending = m_facade.NewDataRow();
    TZVDRFacade unset;
    unset.SetParty(&m_party);
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"GetFacade", [&] { unset.GetFacade(); }},
        {"NewDataRow", [&] { unset.NewDataRow(); }},
        {"SaveDataRows", [&] { unset.SaveDataRows(*pending); }},
        {"GetDataRows", [&] { unset.GetDataRows(); }},
        {"GetDataRow", [&] { unset.GetDataRow(id); }},
        {"GetDataRowVersion", [&] { unset.GetDataRowVersion(id, 1); }},
        {"SignDataRow", [&] { unset.SignDataRow(id, 1); }},
        {"DeleteDataRow", [&] { unset.DeleteDataRow(id); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ClientFailureOf(call), "ClassID not initzialised....)");
    }

    EXPECT_EQ(NotesOf(*m_facade.GetDataRows()), QStringList{"stored"});
    const std::unique_ptr<DataSet> row = m_facade.GetDataRow(id);
    EXPECT_EQ(row->FieldByName("Version").AsInteger(), 1);
    EXPECT_TRUE(row->FieldByName("SignedBy").IsNull());
}

TEST_P(DRFacadeTest, WithoutAPartyWithFrameDataAnOperationRaisesBeforeCallingTheServer)
{
    TZVParty detached;
    TZVDRFacade facade;
    facade.SetModule(DemoNoteModule());
    const QString noParty = "The data-row facade has no party with frame data";
    EXPECT_EQ(ClientFailureOf([&] { facade.GetDataRows(); }), noParty);
    facade.SetParty(&detached);
    EXPECT_EQ(ClientFailureOf([&] { facade.NewDataRow(); }), noParty);
}

TEST_P(DRFacadeTest, NewDataRowIsOnePostedRowOfThePartyAtTheSessionsUnitAndStoresNothing)
{
    const std::unique_ptr<DataSet> rs = m_facade.NewDataRow();
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->State(), DataSetState::Browse);
    EXPECT_EQ(rs->UpdateStatus(), RowStatus::New);
    EXPECT_EQ(rs->FieldByName("PatientID").AsInteger(), kPatient);
    EXPECT_EQ(rs->FieldByName("JournalTypeID").AsInteger(), m_journal);
    EXPECT_EQ(rs->FieldByName("UnitID").AsInteger(), m_norrby);
    EXPECT_TRUE(rs->FieldByName("DataRowID").IsNull());
    EXPECT_TRUE(rs->FieldByName("Note").IsNull());
    EXPECT_TRUE(m_facade.GetDataRows()->IsEmpty());
}

TEST_P(DRFacadeTest, ASavedRowComesBackInTheListOfThePartysPatientAndJournalType)
{
    const int id = AddNote("first visit");
    const std::unique_ptr<DataSet> rows = m_facade.GetDataRows();
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName("DataRowID").AsInteger(), id);
    EXPECT_EQ(rows->FieldByName("Note").AsString(), "first visit");
    EXPECT_EQ(rows->FieldByName("PatientID").AsInteger(), kPatient);
    EXPECT_EQ(rows->FieldByName("UnitID").AsInteger(), m_norrby);
    EXPECT_EQ(rows->FieldByName("CreatedBy").AsInteger(), m_annaDataId);
    EXPECT_EQ(NotesOf(*m_facade.GetDataRow(id)), QStringList{"first visit"});

    m_party.SetJournalTypeID(m_readOnlyJournal);
    EXPECT_TRUE(m_facade.GetDataRows()->IsEmpty());
    m_party.SetJournalTypeID(m_journal);
    m_party.Patient().SetID(kPatient + 1);
    EXPECT_TRUE(m_facade.GetDataRows()->IsEmpty());
}

TEST_P(DRFacadeTest, SavingTheListSendsOnlyItsChangedRows)
{
    const int unchanged = AddNote("unchanged");
    const int edited = AddNote("to edit");
    std::unique_ptr<DataSet> rows = m_facade.GetDataRows();
    ASSERT_TRUE(rows->Locate("DataRowID", edited));
    rows->Edit();
    rows->FieldByName("Note").SetAsString("edited");
    rows->Post();
    EXPECT_TRUE(m_facade.SaveDataRows(*rows));

    EXPECT_EQ(m_facade.GetDataRow(edited)->FieldByName("Version").AsInteger(), 2);
    EXPECT_EQ(m_facade.GetDataRow(unchanged)->FieldByName("Version").AsInteger(), 1);
    EXPECT_EQ(NotesOf(*m_facade.GetDataRows()), (QStringList{"unchanged", "edited"}));
}

TEST_P(DRFacadeTest, EveryEditIsANewVersionAndOlderVersionsStayReadable)
{
    const int id = AddNote("before");
    EditNote(id, "after");

    const std::unique_ptr<DataSet> newest = m_facade.GetDataRow(id);
    EXPECT_EQ(newest->FieldByName("Version").AsInteger(), 2);
    EXPECT_EQ(newest->FieldByName("Note").AsString(), "after");
    EXPECT_EQ(NotesOf(*m_facade.GetDataRowVersion(id, 1)), QStringList{"before"});
    EXPECT_EQ(NotesOf(*m_facade.GetDataRowVersion(id, 2)), QStringList{"after"});
    EXPECT_TRUE(m_facade.GetDataRowVersion(id, 3)->IsEmpty());
}

TEST_P(DRFacadeTest, SigningMarksThatVersionWithTheSessionsUser)
{
    const int id = AddNote("to sign");
    m_facade.SignDataRow(id, 1);
    const std::unique_ptr<DataSet> row = m_facade.GetDataRow(id);
    EXPECT_EQ(row->FieldByName("SignedBy").AsInteger(), m_annaDataId);
    EXPECT_TRUE(row->FieldByName("SignedDate").AsDateTime().isValid());
    EXPECT_EQ(row->FieldByName("FirstSignedVersion").AsInteger(), 1);
}

TEST_P(DRFacadeTest, DeleteDataRowStoresADeletedVersionAndLeavesTheOtherRows)
{
    const int kept = AddNote("kept");
    const int id = AddNote("removed");
    EXPECT_TRUE(m_facade.DeleteDataRow(id));

    EXPECT_EQ(NotesOf(*m_facade.GetDataRows()), QStringList{"kept"});
    const std::unique_ptr<DataSet> newest = m_facade.GetDataRow(id);
    EXPECT_EQ(newest->FieldByName("Version").AsInteger(), 2);
    EXPECT_TRUE(newest->FieldByName("Deleted").AsBoolean());
    EXPECT_FALSE(m_facade.GetDataRowVersion(id, 1)->FieldByName("Deleted").AsBoolean());
    EXPECT_EQ(m_facade.GetDataRow(kept)->FieldByName("Version").AsInteger(), 1);
}

TEST_P(DRFacadeTest, DeletingARowThatDoesNotExistRaisesAndStoresNothing)
{
    const int id = AddNote("kept");
    EXPECT_EQ(ClientFailureOf([&] { m_facade.DeleteDataRow(id + 1000); }), QString("Data row %1 not found").arg(id + 1000));
    EXPECT_EQ(NotesOf(*m_facade.GetDataRows()), QStringList{"kept"});
}

TEST_P(DRFacadeTest, ServerFailuresSurfaceAsOleErrorsWithTheServersCode)
{
    struct Failure {
        const char* name;
        std::function<void()> call;
        quint32 hresult;
    };
    const Failure failures[] = {
        {"saving in a casebook the unit may only read",
         [&] {
             m_party.SetJournalTypeID(m_readOnlyJournal);
             m_facade.SaveDataRows(*m_facade.NewDataRow());
         },
         kFacadeErrorBase + 242},
        {"signing a signed version",
         [&] {
             const int id = AddNote("signed");
             m_facade.SignDataRow(id, 1);
             m_facade.SignDataRow(id, 1);
         },
         kFacadeErrorBase + kDataRowSignedAlreadyCode},
        {"a ticket the server does not know",
         [&] {
             m_frameData.ticket = "expired";
             m_facade.GetDataRows();
         },
         kFacadeErrorBase + kSessionNotFoundCode},
        {"a co-class the server does not have",
         [&] {
             m_facade.SetModule({{"NoSuchModule"}, QStringLiteral("no_such_rows"), {}});
             m_facade.GetDataRows();
         },
         kUnknownOperation},
    };
    const QString ticket = m_frameData.ticket;
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        EXPECT_EQ(OleErrorOf(failure.call).ErrorCode(), failure.hresult);
        m_party.SetJournalTypeID(m_journal);
        m_frameData.ticket = ticket;
        m_facade.SetModule(DemoNoteModule());
    }
    EXPECT_EQ(NotesOf(*m_facade.GetDataRows()), QStringList{"signed"});
}

INSTANTIATE_TEST_SUITE_P(Backends, DRFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
