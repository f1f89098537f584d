/*
 * Drives the journal access log facade through FacadeProxy on each backend under test and compares
 * the record sets it serves with rows the tests have just put in. The rows come partly from calls
 * to the frame set and report facades and partly from plain SQL, where a test needs times or
 * tables those calls do not give it. A manual clock fixes the timestamps, so order and text can be
 * compared exactly. Records flattens a record set to strings, and ErrorCodeOf turns a refused call
 * into its facade code.
 */
#include "CasebookWorld.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "JournalAccessLogDemoData.h"
#include "JournalAccessLogFacade.h"
#include "JournalAccessLogOperations.h"
#include "JournalAccessLogSchema.h"
#include "JournalSchema.h"
#include "ManualClock.h"
#include "PatientSchema.h"
#include "ReportFacade.h"
#include "ReportFacadeOperations.h"
#include "ReportSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"

#include <QCborArray>
#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

namespace logs = JournalAccessLogFacade;
using test::CoreRows;

// The expected timestamps derive from this moment: kMorning.addSecs(60) is stored through
// WallClockMs and served as 2026-03-02T09:01:00.000.
const QDateTime kMorning(QDate(2026, 3, 2), QTime(9, 0));

// Norrby reads primary care and school health, Söderby primary care only. Anna works at Norrby,
// Bo at Söderby.
class JournalAccessLogFacadeTest : public test::CasebookWorld<test::EmbeddedFacadeTest> {
protected:
    // Söderby is given no level for school health, and that is what makes Bo's calls for m_school
    // fail while Anna's succeed.
    JournalAccessLogFacadeTest() : CasebookWorld({.norrby = {.primary = 2, .school = 1}, .soderby = {.primary = 2}}) {}

    // Wider than the facade under test, because the tests also write through the frame set and
    // report facades and insert straight into the printout, export and import tables.
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               JournalMigrations() + ReportMigrations() + JournalAccessLogMigrations();
    }

    // The frame set and report facades are here as sources of log rows: LogPrivateOpening,
    // SaveCasebookUnits and LogPrintout are called by the tests.
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterFrameSetFacade(dispatcher);
        RegisterReportFacade(dispatcher);
        RegisterJournalAccessLogFacade(dispatcher);
    }

    void SetUp() override
    {
        CasebookWorld::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // patient would be added to a database that was not set up.
        if (IsSkipped())
            return;
        m_patient = test::AddTestPatient(Db(), {.name = "Karin Lund"});
    }

    // Logs a printout through the report facade as the ticket's user. The clock stays at the given
    // time afterwards, so later calls in the same test run at that time too. The report name is
    // made from the item: Patient_Card gives "Patient_Card layout".
    void Print(const QString& ticket, int unitId, const QString& item, int patientId, int journalTypeId, const QDateTime& at)
    {
        m_clock.Set(at);
        FacadeProxy::Call({kEmbeddedServerName, ticket}, ReportFacade::LogPrintout, unitId, item, item + " layout", patientId,
                          journalTypeId);
    }

    // A printout on another day than the sessions' (their tickets would expire on the way).
    void AddPrintout(int userId, int unitId, const QString& item, int patientId, int journalTypeId, const QDateTime& at)
    {
        // The item is bound once and fills both report_item and report_name, so these rows have no
        // separate layout name as those from Print do.
        SqlQuery(Db(), "INSERT INTO printout_log (user_id, unit_id, report_item, report_name, patient_id, "
                       "journal_type_id, printed_at) VALUES (:user, :unit, :item, :item, :patient, :type, :at)")
            .Bind("user", userId)
            .Bind("unit", unitId)
            .Bind("item", item)
            .Bind("patient", patientId)
            .Bind("type", journalTypeId)
            .Bind("at", WallClockMs(at))
            .Exec();
    }

    // Gives -1 when the call goes through, so one comparison covers both outcomes. Only
    // EOleException is caught; another exception leaves the function and fails the test.
    static int ErrorCodeOf(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const EOleException& error) {
            return FacadeErrorCode(error.ErrorCode());
        }
        return -1;
    }

    // "field=value" of every record, the fields given, in the order served.
    static QStringList Records(DataSet& rows, const QStringList& fields)
    {
        QStringList records;
        // Starts from the first record wherever the cursor stood and leaves it past the last one,
        // so a test that reads fields afterwards has to call First again.
        for (rows.First(); !rows.Eof(); rows.Next()) {
            QStringList values;
            for (const QString& field : fields)
                values << rows.FieldByName(field).AsString();
            // A null field shows as empty text between the bars, as in "Norrby|False||". Where
            // null itself matters, the test has to ask IsNull as well.
            records << values.join('|');
        }
        return records;
    }

    // Sessions for the proxy carry the ticket, while rows inserted by SQL need m_annaUserId or
    // m_annaDataId instead.
    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo}; }

    // Built before SetUp runs, so a test starts at kMorning and time stands still until the test
    // or Print moves it.
    test::ManualClock m_clock{kMorning};
    int m_patient = 0;
};

TEST_P(JournalAccessLogFacadeTest, OpeningsAreListedNewestFirstWithUserAndUnitNames)
{
    // One statement is bound anew for every opening, so each call of the lambda below has to bind
    // all seven values.
    SqlQuery insert(Db(), "INSERT INTO journal_access_log (patient_id, journal_type_id, user_id, user_data_id, unit_id, "
                          "opened_at, closed_at) VALUES (:patient, :type, :user, :data, :unit, :opened, :closed)");
    const auto open = [&](int journalTypeId, qint64 opened, const QVariant& closed) {
        insert.Bind("patient", m_patient)
            .Bind("type", journalTypeId)
            .Bind("user", m_annaUserId)
            .Bind("data", m_annaDataId)
            .Bind("unit", m_norrby)
            .Bind("opened", opened)
            .Bind("closed", closed)
            .Exec();
    };
    const qint64 morning = WallClockMs(kMorning);
    // Times are in milliseconds: this opening runs from 9:00 to 9:01, and the next starts at 9:02
    // and therefore has to be listed first.
    open(m_primary, morning, morning + 60000);
    // A null closed_at is an opening not yet closed, which must be served as a null CloseDateTime
    // and not as some date.
    open(m_primary, morning + 120000, QVariant());
    // Same patient but another journal type; the count of 2 below shows that it is kept out.
    open(m_school, morning, QVariant());

    auto log = FacadeProxy::Call(Anna(), logs::GetAccessLog, m_primary, m_patient);
    // Asserted rather than expected, because the reads below make no sense without two records.
    ASSERT_EQ(log->RecordCount(), 2);
    log->First();
    EXPECT_EQ(log->FieldByName("AccessDateTime").AsDateTime(), kMorning.addSecs(120));
    EXPECT_TRUE(log->FieldByName("CloseDateTime").IsNull());
    EXPECT_EQ(log->FieldByName("UserName").AsString(), "Anna Berg");
    EXPECT_EQ(log->FieldByName("UnitName").AsString(), "Norrby");
    log->Next();
    EXPECT_EQ(log->FieldByName("CloseDateTime").AsDateTime(), kMorning.addSecs(60));
}

// The journal type comes first for the access and print logs, the patient first for the others.
TEST_P(JournalAccessLogFacadeTest, EveryCasebookLogNeedsReadAccessToTheJournalType)
{
    // Both ids are plain ints, so swapping them would still compile; each call is therefore
    // written out with its own argument order.
    const std::function<void(const FacadeSession&, int)> calls[] = {
        [&](const FacadeSession& s, int type) { FacadeProxy::Call(s, logs::GetAccessLog, type, m_patient); },
        [&](const FacadeSession& s, int type) { FacadeProxy::Call(s, logs::GetPrintLog, type, m_patient); },
        [&](const FacadeSession& s, int type) { FacadeProxy::Call(s, logs::GetExportLog, m_patient, type); },
        [&](const FacadeSession& s, int type) { FacadeProxy::Call(s, logs::GetImportLog, m_patient, type); },
        [&](const FacadeSession& s, int type) { FacadeProxy::Call(s, logs::GetUnitAccessLog, m_patient, type); },
        [&](const FacadeSession& s, int type) { FacadeProxy::Call(s, logs::GetConsentLog, m_patient, type); },
    };
    for (const auto& call : calls) {
        EXPECT_EQ(ErrorCodeOf([&] { call(Bo(), m_school); }), kNoReadAccessCode);
        // The same call by Anna is the counterproof: it succeeds even with an empty log, so Bo's
        // refusal comes from his unit's access and not from the arguments.
        EXPECT_EQ(ErrorCodeOf([&] { call(Anna(), m_school); }), -1);
    }
}

TEST_P(JournalAccessLogFacadeTest, ThePrintLogTakesTheCasebooksPrintoutsWithTheirReportNames)
{
    // The printouts are at 9:00, 9:01 and 9:02. The last is of school health and must be missing;
    // Bo's is listed for Anna although it was made at Söderby, since this log follows the casebook
    // and not the unit.
    Print(m_anna, m_norrby, "Journal_List1", m_patient, m_primary, kMorning);
    Print(m_bo, m_soderby, "Patient_Card", m_patient, m_primary, kMorning.addSecs(60));
    Print(m_anna, m_norrby, "Journal_List1", m_patient, m_school, kMorning.addSecs(120));

    auto log = FacadeProxy::Call(Anna(), logs::GetPrintLog, m_primary, m_patient);
    EXPECT_EQ(Records(*log, {"ReportName", "ReportDefName", "UserName", "UnitName"}),
              (QStringList{"Patient_Card|Patient_Card layout|Bo Ek|Söderby",
                           "Journal_List1|Journal_List1 layout|Anna Berg|Norrby"}));
}

// The unit's printouts name patients: only members see them, and only of journal types the unit
// may read (a printout outside any casebook has journal type 0).
TEST_P(JournalAccessLogFacadeTest, TheUnitPrintLogIsTheUnitsOwnWithinWholeDays)
{
    const int olle = test::AddTestPatient(Db(), {.name = "Olle Ek"});
    AddPrintout(m_annaUserId, m_norrby, "Journal_List1", m_patient, m_primary, kMorning.addDays(-3));
    // Journal type 0 belongs to no casebook, so no access level is needed for this row to be
    // listed.
    AddPrintout(m_annaUserId, m_norrby, "Patient_Card", olle, 0, kMorning.addDays(-1));
    AddPrintout(m_annaUserId, m_norrby, "Journal_List1", olle, m_school, QDateTime(kMorning.date(), QTime(23, 59)));
    Print(m_bo, m_soderby, "Journal_List1", olle, m_primary, kMorning);
    // Takes away Norrby's read access to primary care, so the unit's own primary care printouts
    // must disappear from the list while the school health one stays.
    SqlQuery(Db(), "UPDATE journal_type_access SET access_level = 0 WHERE unit_id = :unit AND journal_type_id = :type")
        .Bind("unit", m_norrby)
        .Bind("type", m_primary)
        .Exec();
    Print(m_anna, m_norrby, "Journal_List1", olle, m_primary, kMorning);

    // The range asked for is 1 March 15:00 to 2 March 09:00. The expected rows are from 1 March
    // 09:00 and 2 March 23:59, both outside those times but on those days, which shows that the
    // bounds count as whole days.
    const QDateTime from(kMorning.date().addDays(-1), QTime(15, 0));
    auto log = FacadeProxy::Call(Anna(), logs::GetUnitPrintLog, m_norrby, from, kMorning);
    EXPECT_EQ(Records(*log, {"ReportName", "PatientName", "UserName", "UnitName"}),
              (QStringList{"Journal_List1|Olle Ek|Anna Berg|Norrby", "Patient_Card|Olle Ek|Anna Berg|Norrby"}));
    // Bo belongs to Söderby, so he is refused for not being a member, before any question of
    // journal types.
    EXPECT_EQ(ErrorCodeOf([&] { FacadeProxy::Call(Bo(), logs::GetUnitPrintLog, m_norrby, from, kMorning); }), kNotUnitMemberCode);
}

TEST_P(JournalAccessLogFacadeTest, TheConsentLogListsThePrivateOpeningsWithTheirReasons)
{
    FacadeProxy::Call(Anna(), FrameSetFacade::LogPrivateOpening, m_patient, m_primary, QString("C"), QString("Asked"));
    // Moved between the two openings so that they get different times, 9:00 and 9:01, and the
    // newest-first order is certain.
    m_clock.Set(kMorning.addSecs(60));
    FacadeProxy::Call(Bo(), FrameSetFacade::LogPrivateOpening, m_patient, m_primary, QString("E"), QString("Fell"));
    // Another journal type of the same patient, which the primary care log must leave out.
    FacadeProxy::Call(Anna(), FrameSetFacade::LogPrivateOpening, m_patient, m_school, QString("C"), QString("Other"));

    auto log = FacadeProxy::Call(Anna(), logs::GetConsentLog, m_patient, m_primary);
    EXPECT_EQ(Records(*log, {"Created", "CreatedByName", "PrivateAccessType", "Description"}),
              (QStringList{"2026-03-02T09:01:00.000|Bo Ek|E|Fell", "2026-03-02T09:00:00.000|Anna Berg|C|Asked"}));
}

TEST_P(JournalAccessLogFacadeTest, ExportAndImportLogsReadTheirTables)
{
    // Both rows get this one time, and both logs are expected to serve it as
    // 2026-03-02T09:00:00.000.
    const qint64 at = WallClockMs(kMorning);
    SqlQuery(Db(), "INSERT INTO journal_export_log (patient_id, journal_type_id, user_id, unit_id, exported_to, "
                   "comment, exported_at) VALUES (:p, :t, :u, :unit, 'Region hospital', 'Referral', :at)")
        .Bind("p", m_patient)
        .Bind("t", m_primary)
        .Bind("u", m_annaUserId)
        .Bind("unit", m_norrby)
        .Bind("at", at)
        .Exec();
    SqlQuery(Db(), "INSERT INTO journal_import_log (patient_id, journal_type_id, user_id, unit_id, imported_from, "
                   "imported_at) VALUES (:p, :t, :u, :unit, 'Söderby health centre', :at)")
        .Bind("p", m_patient)
        .Bind("t", m_primary)
        .Bind("u", m_annaUserId)
        .Bind("unit", m_norrby)
        .Bind("at", at)
        .Exec();
    auto exported = FacadeProxy::Call(Anna(), logs::GetExportLog, m_patient, m_primary);
    EXPECT_EQ(Records(*exported, {"Exported", "UnitName", "ExportedByName", "ExportedTo", "Comment"}),
              QStringList{"2026-03-02T09:00:00.000|Norrby|Anna Berg|Region hospital|Referral"});
    auto imported = FacadeProxy::Call(Anna(), logs::GetImportLog, m_patient, m_primary);
    EXPECT_EQ(Records(*imported, {"Imported", "UnitName", "ImportedByName", "ImportedFrom"}),
              QStringList{"2026-03-02T09:00:00.000|Norrby|Anna Berg|Söderby health centre"});
    // A casebook that was never exported gives an empty record set, not an error.
    EXPECT_EQ(FacadeProxy::Call(Anna(), logs::GetExportLog, m_patient, m_school)->RecordCount(), 0);
}

// A changed choice of units is logged once per unit, the private ones with the reason; saving the
// same choice again logs nothing.
TEST_P(JournalAccessLogFacadeTest, TheUnitAccessLogListsEveryChangedChoiceOfUnits)
{
    const auto save = [&](const QList<int>& units, const QList<int>& privateUnits, const QString& reason, const QString& text) {
        FacadeProxy::Call(Anna(), FrameSetFacade::SaveCasebookUnits, m_patient, m_primary, units, privateUnits, reason, text);
    };
    save({m_norrby}, {}, "", "");
    m_clock.Set(kMorning.addSecs(60));
    // Adding the private unit changes the choice, so Norrby is logged again along with Söderby.
    // With the first save that makes three rows, and the repeated save below must not add a
    // fourth.
    save({m_norrby}, {m_soderby}, "E", "Unconscious");
    save({m_norrby}, {m_soderby}, "E", "Unconscious");

    auto log = FacadeProxy::Call(Anna(), logs::GetUnitAccessLog, m_patient, m_primary);
    const QStringList fields{"Created", "CreatedByName", "UnitName", "Private", "PrivateAccessType", "Description"};
    EXPECT_EQ(Records(*log, fields), (QStringList{"2026-03-02T09:01:00.000|Anna Berg|Söderby|True|E|Unconscious",
                                                  "2026-03-02T09:01:00.000|Anna Berg|Norrby|False||",
                                                  "2026-03-02T09:00:00.000|Anna Berg|Norrby|False||"}));
    // Records has left the cursor at the end. The second record is Norrby at 9:01, a unit that is
    // not private, so its access type must be null and not just empty text.
    log->First();
    log->Next();
    EXPECT_TRUE(log->FieldByName("PrivateAccessType").IsNull());
}

// The demo casebook is anna's primary care casebook at Norrby of the first patient.
TEST_P(JournalAccessLogFacadeTest, TheDemoDataSendsAndReceivesTheFirstPatientsCasebookOnce)
{
    CoreRows rows(Db());
    const int norrby = rows.AddUnit(QString::fromUtf8("Vårdcentralen Norrby"));
    rows.SetAccess(norrby, m_primary, 3);
    // Frees the login name before the new user takes it; the world's Anna keeps her row under
    // another login.
    SqlQuery(Db(), "UPDATE users SET login_name = 'anna.old' WHERE login_name = 'anna'").Exec();
    const int anna = rows.AddUser({"anna", "pw"});
    rows.AddUserData(anna, "Anna Demo");
    // The new user needs a session of her own at the new unit, because m_anna is a ticket for the
    // other Anna.
    const QString ticket = OpenSession(anna, norrby);

    AddJournalAccessLogDemoData(Db());
    // The second run must add nothing: one export and one import are expected below.
    AddJournalAccessLogDemoData(Db());
    const FacadeSession demo{kEmbeddedServerName, ticket};
    auto exported = FacadeProxy::Call(demo, logs::GetExportLog, m_patient, m_primary);
    EXPECT_EQ(Records(*exported, {"UnitName", "ExportedByName", "ExportedTo"}),
              QStringList{"Vårdcentralen Norrby|Anna Demo|Regional hospital, medical clinic"});
    auto imported = FacadeProxy::Call(demo, logs::GetImportLog, m_patient, m_primary);
    EXPECT_EQ(imported->RecordCount(), 1);
}

// Runs every test above once per backend; without this line the TEST_P bodies would have no
// parameter to run with.
INSTANTIATE_TEST_SUITE_P(Backends, JournalAccessLogFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
