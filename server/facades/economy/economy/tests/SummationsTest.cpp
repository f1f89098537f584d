/*
 * Checks how closed cash sessions are gathered into summations and what can then be read from one:
 * totals, cash events, opening session and export files. SetUp gives the Clinic two summation
 * types and sessions at three registers; the tests create summations as Anna or Bo and read them
 * back through the facade or by SQL. A session is taken once for each type, so the order of the
 * create calls in a test decides what each summation gets. Reading follows the summation's module,
 * which some tests show by moving the stored summations to a module Anna is no user of.
 */
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "EcSummationFacade.h"
#include "EconomyWorld.h"
#include "FacadeErrors.h"
#include "ManualClock.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

namespace summations = EcSummationFacade;

// As an argument, register id 0 asks for the sessions of all registers. A summation made for the
// whole module also reads back with 0 as its EcCashRegID.
constexpr int kAllRegisters = 0;

class SummationsTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        // The base class may have skipped the test, and then there is no world to add types and
        // sessions to.
        if (IsSkipped())
            return;
        // The number comes back as the type's Mode. It does not tie a type to one way of summing:
        // a test below makes a cash register summation of the Daily type.
        m_daily = AddSummationType(m_clinic, QStringLiteral("Daily"), 0);
        m_perDesk = AddSummationType(m_clinic, QStringLiteral("Per desk"), 1);
        // Desk 1 closes on the 2nd and the 4th, Desk 2 and Desk S on the 3rd. A cut-off on the 3rd
        // thus separates Desk 1's two sessions, and Desk 2's closing at 23:00 tries the end of a
        // day.
        m_first = AddCashSession(m_desk1, At(2), At(2, 17));
        m_second = AddCashSession(m_desk2, At(3), At(3, 23));
        m_third = AddCashSession(m_desk1, At(4), At(4, 17));
        m_theirs = AddCashSession(m_deskS, At(3), At(3, 17));
        AddCashSession(m_desk2, At(5)); // still open
    }

    QStringList NewSessions(int type, const QDateTime& toDate, int ecCashRegId) const
    {
        // The ids keep the order of the facade's answer, so comparing the lists checks the order
        // as well as the content.
        const FacadeDataSet sessions = FacadeProxy::Call(Anna(), summations::GetNewSummationSessions, m_clinic, type, toDate,
                                                         ecCashRegId);
        return Column(*sessions, QStringLiteral("TrSessionID"));
    }
    static QString Id(int id) { return QString::number(id); }

    // Stands later than the sessions of SetUp. Rows the server creates take their time from here,
    // as the Created of a saved export file shows, and a test can move it with Set.
    test::ManualClock m_clock{At(20, 14)};
    int m_daily = 0;
    int m_perDesk = 0;
    int m_first = 0;
    int m_second = 0;
    int m_third = 0;
    int m_theirs = 0;
};

TEST_P(SummationsTest, TheModulesTypesByNameWithTheirModeAndState)
{
    // An inactive type is still listed, with Active false. It was added last but comes first,
    // because the list is ordered by name.
    AddSummationType(m_clinic, QStringLiteral("Archived"), 0, false);
    const FacadeDataSet types = FacadeProxy::Call(Anna(), summations::GetSummationTypes, m_clinic);
    EXPECT_EQ(Column(*types, QStringLiteral("Name")),
              QStringList({QStringLiteral("Archived"), QStringLiteral("Daily"), QStringLiteral("Per desk")}));
    // Column gives strings, so the modes are compared through Id() as well.
    EXPECT_EQ(Column(*types, QStringLiteral("Mode")), QStringList({Id(0), Id(0), Id(1)}));
    types->First();
    EXPECT_FALSE(types->FieldByName(QStringLiteral("Active")).AsBoolean());
    const int other = AddEcModule(QStringLiteral("Other"));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), summations::GetSummationTypes, other); }),
              EcClientFacade::kNotEcModuleUserCode);
}

TEST_P(SummationsTest, TheNewSessionsAreTheClosedOnesUpToTheDayOfEveryRegisterOrOne)
{
    // Desk 2's session stopped late on the 3rd counts for the 3rd; the open one never.
    EXPECT_EQ(NewSessions(m_daily, At(3, 0), kAllRegisters), QStringList({Id(m_first), Id(m_second), Id(m_theirs)}));
    // The order is by register first and by time within it: Desk 1's sessions of the 2nd and 4th
    // come before Desk 2's of the 3rd. Desk S is included although Anna is not its user, since the
    // list is asked for the module.
    EXPECT_EQ(NewSessions(m_daily, At(30), kAllRegisters), QStringList({Id(m_first), Id(m_third), Id(m_second), Id(m_theirs)}));
    EXPECT_EQ(NewSessions(m_perDesk, At(30), m_desk1), QStringList({Id(m_first), Id(m_third)}));
    EXPECT_TRUE(NewSessions(m_daily, At(1), kAllRegisters).isEmpty());
    const int otherModule = AddEcModule(QStringLiteral("Other"));
    const int foreign = AddSummationType(otherModule, QStringLiteral("Foreign"), 0);
    // The type exists, but not in the Clinic, and is therefore answered as not found.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { NewSessions(foreign, At(30), kAllRegisters); }),
              summations::kSummationTypeNotFoundCode);
}

TEST_P(SummationsTest, ASummationTakesItsSessionsOnceForItsTypeAndNoneLeftMakesNone)
{
    // The cut-off takes the sessions closed on the 2nd and 3rd at all three registers and leaves
    // Desk 1's of the 4th.
    const int summation = FacadeProxy::Call(Anna(), summations::CreateModuleSummation, m_clinic, At(3), 0, m_daily);
    EXPECT_GT(summation, 0);
    EXPECT_EQ(Rows(QStringLiteral("SELECT tr_session_id FROM tr_summation_sessions WHERE tr_summation_id = %1 ORDER BY "
                                  "tr_session_id")
                       .arg(summation)),
              QStringList({Id(m_first), Id(m_second), Id(m_theirs)}));
    // Even with a later cut-off, the sessions already taken for Daily are no longer new to it.
    EXPECT_EQ(NewSessions(m_daily, At(30), kAllRegisters), QStringList{Id(m_third)});
    // Another type still sees every session.
    EXPECT_EQ(NewSessions(m_perDesk, At(30), m_desk1), QStringList({Id(m_first), Id(m_third)}));

    // The same call finds nothing left up to the 3rd. It returns 0 instead of failing, and the
    // count staying at 1 shows that no empty summation is stored.
    EXPECT_EQ(FacadeProxy::Call(Anna(), summations::CreateModuleSummation, m_clinic, At(3), 0, m_daily), 0);
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM tr_summations")), QStringList{Id(1)});
}

TEST_P(SummationsTest, ACashRegisterSummationTakesThatRegistersSessionsForItsUsersOnly)
{
    const int summation = FacadeProxy::Call(Anna(), summations::CreateCashRegisterSummation, m_desk1, At(30), 0, m_perDesk);
    EXPECT_GT(summation, 0);
    // The type is stored with each session taken, so the same session can be taken again under
    // another type. Both rows are Desk 1's; the sessions of the other registers stay out.
    EXPECT_EQ(Rows(QStringLiteral("SELECT tr_session_id, ec_summation_type_id FROM tr_summation_sessions ORDER BY "
                                  "tr_session_id")),
              QStringList(
                  {Id(m_first) + QStringLiteral("|") + Id(m_perDesk), Id(m_third) + QStringLiteral("|") + Id(m_perDesk)}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT ec_cash_reg_id FROM tr_summations")), QStringList{Id(m_desk1)});
    // Anna is no user of Desk S, so she cannot sum that register by itself, although a module
    // summation of hers takes its session too.
    EXPECT_EQ(test::FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Anna(), summations::CreateCashRegisterSummation, m_deskS, At(30), 0, m_perDesk); }),
              kNotUnitMember);
}

TEST_P(SummationsTest, ASummationWithoutItsDateIsRefusedAndMakesNone)
{
    // A default QDateTime is null, not a very early date. Both ways of creating a summation have
    // to refuse it, and they do so with a protocol violation, which is read from the error's own
    // ErrorCode().
    const QList<std::function<void()>> undated{
        [&] { FacadeProxy::Call(Anna(), summations::CreateModuleSummation, m_clinic, QDateTime(), 0, m_daily); },
        [&] { FacadeProxy::Call(Anna(), summations::CreateCashRegisterSummation, m_desk1, QDateTime(), 0, m_perDesk); },
    };
    for (const auto& call : undated)
        EXPECT_EQ(test::CallError(call).ErrorCode(), kFacadeProtocolViolation);
    EXPECT_TRUE(Rows(QStringLiteral("SELECT tr_summation_id FROM tr_summations")).isEmpty());
}

TEST_P(SummationsTest, AnInactiveOrForeignTypeMakesNoSummation)
{
    const int archived = AddSummationType(m_clinic, QStringLiteral("Archived"), 0, false);
    const int otherModule = AddEcModule(QStringLiteral("Other"));
    const int foreign = AddSummationType(otherModule, QStringLiteral("Foreign"), 0);
    // 0 stands for an id that no type has. The three cases share one code, so a caller cannot tell
    // an inactive type from a foreign or an unknown one.
    for (const int type : {archived, foreign, 0}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(test::FacadeErrorCodeOf(
                      [&] { FacadeProxy::Call(Anna(), summations::CreateModuleSummation, m_clinic, At(30), 0, type); }),
                  summations::kSummationTypeNotFoundCode);
        EXPECT_EQ(test::FacadeErrorCodeOf(
                      [&] { FacadeProxy::Call(Anna(), summations::CreateCashRegisterSummation, m_desk1, At(30), 0, type); }),
                  summations::kSummationTypeNotFoundCode);
    }
    // All closed sessions were open to be taken up to the 30th, so a type that was let through
    // would have left a summation here.
    EXPECT_TRUE(Rows(QStringLiteral("SELECT tr_summation_id FROM tr_summations")).isEmpty());
}

TEST_P(SummationsTest, ALoggedExportFileIsReadByTheUsersOfItsSummationsModule)
{
    const int summation = FacadeProxy::Call(Anna(), summations::CreateModuleSummation, m_clinic, At(30), 0, m_daily);
    // The row is given 9:00 as its time while the clock stands at 14:00, so the Created read below
    // has to come from the row and not from the moment of reading.
    const int log = AddFileExportLog(summation, QStringLiteral("Bank file"), QStringLiteral("line 1\nline 2"), At(20, 9));
    const FacadeDataSet row = FacadeProxy::Call(Anna(), summations::GetFileExportLog, log);
    ASSERT_EQ(row->RecordCount(), 1);
    row->First();
    EXPECT_EQ(row->FieldByName(QStringLiteral("TrSummationID")).AsInteger(), summation);
    EXPECT_EQ(row->FieldByName(QStringLiteral("Description")).AsString(), QStringLiteral("Bank file"));
    EXPECT_EQ(row->FieldByName(QStringLiteral("Created")).AsDateTime(), At(20, 9));
    EXPECT_EQ(row->FieldByName(QStringLiteral("CreatedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(row->FieldByName(QStringLiteral("ExportFile")).AsString(), QStringLiteral("line 1\nline 2"));

    // This is the only log row, so the next id is unused.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), summations::GetFileExportLog, log + 1); }),
              summations::kFileExportLogNotFoundCode);
    const int dental = AddEcModule(QStringLiteral("Dental"));
    // There is one summation, so the update needs no condition. The log row itself does not
    // change; the refusal that follows shows that access is decided by the module of its
    // summation.
    SqlQuery(Db(), QStringLiteral("UPDATE tr_summations SET ec_module_id = :module"))
        .Bind(QStringLiteral("module"), dental)
        .Exec();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), summations::GetFileExportLog, log); }),
              EcClientFacade::kNotEcModuleUserCode);
}

// The module's active file exports are the summation's export definitions, for its users only.
TEST_P(SummationsTest, TheExportDefinitionsAreTheModulesActiveFileExports)
{
    const int other = AddEcModule(QStringLiteral("Other"));
    const auto addFileExport = [this](int ecModuleId, const char* plugin, const char* description, bool active) {
        SqlQuery(Db(), QStringLiteral("INSERT INTO ec_file_exports (ec_module_id, plugin_report_id, description, active) "
                                      "VALUES (:module, :plugin, :description, :active)"))
            .Bind(QStringLiteral("module"), ecModuleId)
            .Bind(QStringLiteral("plugin"), QString::fromLatin1(plugin))
            .Bind(QStringLiteral("description"), QString::fromLatin1(description))
            .Bind(QStringLiteral("active"), active)
            .Exec();
    };
    // Two of the four qualify: "Old bank" is inactive and "Other bank" belongs to another module.
    addFileExport(m_clinic, "{B}", "Bank", true);
    addFileExport(m_clinic, "{L}", "Ledger", true);
    addFileExport(m_clinic, "{O}", "Old bank", false);
    addFileExport(other, "{X}", "Other bank", true);
    const FacadeDataSet definitions = FacadeProxy::Call(Anna(), summations::GetEcExportDefinitions, m_clinic);
    // Joining both columns lets one comparison check that each description goes with its plugin
    // id, and in which order they come.
    QStringList shown;
    for (definitions->First(); !definitions->Eof(); definitions->Next())
        shown << definitions->FieldByName(QStringLiteral("PluginReportID")).AsString() + u' ' +
                     definitions->FieldByName(QStringLiteral("Description")).AsString();
    EXPECT_EQ(shown, QStringList({QStringLiteral("{B} Bank"), QStringLiteral("{L} Ledger")}));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), summations::GetEcExportDefinitions, other); }),
              EcClientFacade::kNotEcModuleUserCode);
}

TEST_P(SummationsTest, AnExportFileOfTheModulesFileExportIsLoggedForTheSummationByTheCaller)
{
    const int summation = FacadeProxy::Call(Anna(), summations::CreateModuleSummation, m_clinic, At(30), 0, m_daily);
    // Returns the new id, because the save call names the file export by its id and not by its
    // plugin.
    const auto addFileExport = [this](int ecModuleId) {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO ec_file_exports (ec_module_id, plugin_report_id, description, "
                                             "active) VALUES (:module, 'bank', 'Bank', TRUE) RETURNING ec_file_export_id"))
            .Bind(QStringLiteral("module"), ecModuleId)
            .ExecScalar()
            .toInt();
    };
    const int bank = addFileExport(m_clinic);
    // The file export comes before the summation. Both are plain ints, so swapping them would
    // still compile.
    const int log = FacadeProxy::Call(Anna(), summations::SaveSummationExportFile, bank, summation, QStringLiteral("Bank file"),
                                      QStringLiteral("line 1\r\nline 2"));
    const FacadeDataSet row = FacadeProxy::Call(Anna(), summations::GetFileExportLog, log);
    ASSERT_EQ(row->RecordCount(), 1);
    row->First();
    EXPECT_EQ(row->FieldByName(QStringLiteral("TrSummationID")).AsInteger(), summation);
    EXPECT_EQ(row->FieldByName(QStringLiteral("Description")).AsString(), QStringLiteral("Bank file"));
    // The call passes neither a time nor a user: Created is the time of the manual clock and
    // CreatedBy is the caller's data id.
    EXPECT_EQ(row->FieldByName(QStringLiteral("Created")).AsDateTime(), At(20, 14));
    EXPECT_EQ(row->FieldByName(QStringLiteral("CreatedBy")).AsInteger(), m_annaDataId);
    // The carriage return has to survive, since the text is expected back exactly as it was sent.
    EXPECT_EQ(row->FieldByName(QStringLiteral("ExportFile")).AsString(), QStringLiteral("line 1\r\nline 2"));
    EXPECT_EQ(Rows(QStringLiteral("SELECT ec_file_export_id FROM tr_file_export_logs")), QStringList({Id(bank)}));

    // Each case has one wrong id beside a right one, so the code shows which of the two was
    // refused. A file export of another module gets the same code as one that does not exist.
    const struct Case {
        const char* what;
        int ecFileExportId;
        int trSummationId;
        int code;
    } refused[] = {
        {"no such summation", bank, summation + 1, summations::kSummationNotFoundCode},
        {"a file export of another module", addFileExport(AddEcModule(QStringLiteral("Dental"))), summation,
         summations::kFileExportLogNotFoundCode},
        {"no such file export", bank + 100, summation, summations::kFileExportLogNotFoundCode},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                      FacadeProxy::Call(Anna(), summations::SaveSummationExportFile, c.ecFileExportId, c.trSummationId,
                                        QStringLiteral("x"), QStringLiteral("y"));
                  }),
                  c.code);
    }
    // After the move the bank export no longer belongs to the summation's module either, yet the
    // expected code is the one for a caller who is no user of the module. That access check has to
    // win over the file export's.
    SqlQuery(Db(), QStringLiteral("UPDATE tr_summations SET ec_module_id = :module"))
        .Bind(QStringLiteral("module"), AddEcModule(QStringLiteral("Other")))
        .Exec();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                  FacadeProxy::Call(Anna(), summations::SaveSummationExportFile, bank, summation, QStringLiteral("x"),
                                    QStringLiteral("y"));
              }),
              EcClientFacade::kNotEcModuleUserCode);
    // After four refusals the only row is still the one from the first save.
    EXPECT_EQ(Rows(QStringLiteral("SELECT tr_file_export_log_id FROM tr_file_export_logs")).size(), 1);
}

TEST_P(SummationsTest, AnExportFileLongerThanTheServerStoresIsRefused)
{
    const int summation = FacadeProxy::Call(Anna(), summations::CreateModuleSummation, m_clinic, At(30), 0, m_daily);
    const int bank = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_file_exports (ec_module_id, plugin_report_id, description, "
                                                   "active) VALUES (:module, 'bank', 'Bank', TRUE) RETURNING ec_file_export_id"))
                         .Bind(QStringLiteral("module"), m_clinic)
                         .ExecScalar()
                         .toInt();
    // Tries a file of the given length and returns the error code, or kNoFacadeError if the call
    // goes through.
    const auto save = [&](qsizetype length) {
        return test::FacadeErrorCodeOf([&] {
            FacadeProxy::Call(Anna(), summations::SaveSummationExportFile, bank, summation, QStringLiteral("Bank file"),
                              QString(length, QLatin1Char('x')));
        });
    };
    // The limit is inclusive: one character more is refused, exactly the limit is stored. The
    // refused length goes first so that the count of 0 can be checked before the accepted one adds
    // its row.
    EXPECT_EQ(save(summations::kMaxExportFileLength + 1), summations::kExportFileTooLargeCode);
    EXPECT_EQ(Rows(QStringLiteral("SELECT tr_file_export_log_id FROM tr_file_export_logs")).size(), 0);
    EXPECT_EQ(save(summations::kMaxExportFileLength), test::kNoFacadeError) << "a file at the limit is logged";
    EXPECT_EQ(Rows(QStringLiteral("SELECT tr_file_export_log_id FROM tr_file_export_logs")).size(), 1);
}

TEST_P(SummationsTest, TheSummationsOfATypeSinceADayNewestFirstAndOneByItsId)
{
    // Created is taken from the clock, so moving it between the calls gives the summations
    // different days to be ordered and filtered by.
    m_clock.Set(At(10, 9));
    const int older = FacadeProxy::Call(Anna(), summations::CreateModuleSummation, m_clinic, At(2), 0, m_daily);
    m_clock.Set(At(12, 9));
    // The older summation took only the session of the 2nd, which leaves Desk 1's of the 4th for
    // this one. With a cut-off on the 4th or later above, nothing would be left and this call
    // would return 0.
    const int newer = FacadeProxy::Call(Anna(), summations::CreateCashRegisterSummation, m_desk1, At(30), 0, m_daily);
    // Made on the same day as the newer one but of the other type, so it must not appear in the
    // lists for Daily.
    FacadeProxy::Call(Anna(), summations::CreateCashRegisterSummation, m_desk1, At(30), 0, m_perDesk);

    // Starting at 23:00 on the 10th, the list still holds the summation made at 9:00 that day,
    // since the start counts as a day. Starting on the 11th leaves only the newer one.
    const FacadeDataSet listed = FacadeProxy::Call(Anna(), summations::GetPeriodSummations, m_clinic, At(10, 23), m_daily);
    EXPECT_EQ(Column(*listed, QStringLiteral("TrSummationID")), QStringList({Id(newer), Id(older)}));
    EXPECT_EQ(Column(*listed, QStringLiteral("EcCashRegID")), QStringList({Id(m_desk1), Id(kAllRegisters)}));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), summations::GetPeriodSummations, m_clinic, At(11), m_daily),
                     QStringLiteral("TrSummationID")),
              QStringList{Id(newer)});

    const FacadeDataSet one = FacadeProxy::Call(Anna(), summations::GetPeriodSummation, older);
    ASSERT_EQ(one->RecordCount(), 1);
    one->First();
    EXPECT_EQ(one->FieldByName(QStringLiteral("EcSummationTypeID")).AsInteger(), m_daily);
    EXPECT_EQ(one->FieldByName(QStringLiteral("EcModuleID")).AsInteger(), m_clinic);
    EXPECT_EQ(one->FieldByName(QStringLiteral("EcCashRegID")).AsInteger(), kAllRegisters);
    // The creation time is the clock's first setting, not the cut-off of the 2nd that the
    // summation was made with.
    EXPECT_EQ(one->FieldByName(QStringLiteral("Created")).AsDateTime(), At(10, 9));
    EXPECT_EQ(one->FieldByName(QStringLiteral("CreatedBy")).AsInteger(), m_annaDataId);

    const int dental = AddEcModule(QStringLiteral("Dental"));
    EXPECT_EQ(test::FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Anna(), summations::GetPeriodSummations, dental, At(1), m_daily); }),
              EcClientFacade::kNotEcModuleUserCode);
    // These six reads share one rule for their summation id, so each is tried with an unknown and
    // with an existing one. The distance of 100 keeps clear of the third summation made above. The
    // opening session is asked with m_daily because that is the type of the older summation.
    for (const auto& call : std::initializer_list<std::function<void(int)>>{
             [&](int id) { FacadeProxy::Call(Anna(), summations::GetPeriodSummation, id); },
             [&](int id) { FacadeProxy::Call(Anna(), summations::GetSummationExportFiles, id); },
             [&](int id) { FacadeProxy::Call(Anna(), summations::GetSummationPaymentTotals, id); },
             [&](int id) { FacadeProxy::Call(Anna(), summations::GetSummationRefundTotals, id); },
             [&](int id) { FacadeProxy::Call(Anna(), summations::GetSummationCashEvents, id); },
             [&](int id) { FacadeProxy::Call(Anna(), summations::GetSummationOpeningSession, m_desk1, id, m_daily); }}) {
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { call(newer + 100); }), summations::kSummationNotFoundCode);
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { call(older); }), test::kNoFacadeError);
    }
    SqlQuery(Db(), QStringLiteral("UPDATE tr_summations SET ec_module_id = :module"))
        .Bind(QStringLiteral("module"), dental)
        .Exec();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), summations::GetPeriodSummation, older); }),
              EcClientFacade::kNotEcModuleUserCode);
}

TEST_P(SummationsTest, TheTotalsOfASummationsSessionsOnly)
{
    // Each receipt has two lines with the same fee and tax on the first only, so it adds twice the
    // fee and once the tax: 100000 and 20000 become 200000 and 20000. All are dated the 2nd
    // whatever their session, so leaving out m_third's receipt shows that the session decides, not
    // the receipt's date.
    const auto receipt = [&](int session, int desk, int paymentType, qint64 fee, qint64 tax) {
        return AddStoredReceipt(
            {session, desk, m_clinic, m_norrby, At(2, 9), m_annaDataId, paymentType, {{1, 0, fee, 0, tax}, {2, 0, fee, 0, 0}}});
    };
    receipt(m_first, m_desk1, 1, 100000, 20000);
    receipt(m_second, m_desk2, 1, 50000, 0);
    receipt(m_first, m_desk1, 3, 300000, 60000);
    receipt(m_second, m_desk2, 2, 70000, 14000);
    receipt(m_third, m_desk1, 1, 990000, 0); // not in the summation
    // A refund of 12.50 with 2.5025 VAT, and one cancellation, in the first session.
    const int refundType = AddUndoType(EcClientFacade::kRefundTypeTermList, QStringLiteral("Wrong article"));
    const int cancelType = AddUndoType(EcClientFacade::kCancellationTypeTermList, QStringLiteral("Twice"));
    // Refunds and cancellations are stored as receipts with negative amounts and then marked with
    // their undo type. Both use payment type 1, so they lower that type's total.
    const QList<int> refund = AddStoredReceipt(
        {m_first, m_desk1, m_clinic, m_norrby, At(2, 10), m_annaDataId, 1, {{1, 2, -125000, 0, -25025}}});
    MarkRefund(refund.first(), refundType);
    const QList<int> cancelling = AddStoredReceipt(
        {m_second, m_desk2, m_clinic, m_norrby, At(3, 10), m_annaDataId, 1, {{2, 3, -50000, 0, 0}}});
    MarkCancellation(cancelling.first(), cancelType);
    AddCashEvent(m_first, 2, 500000, At(2, 8));
    AddCashEvent(m_second, 3, 20000, At(3, 9));
    AddCashEvent(m_third, 3, 77000, At(4, 9));
    // The cut-off on the 3rd leaves out m_third, and with it the receipt of 990000 and the cash
    // event of 77000.
    const int summation = FacadeProxy::Call(Anna(), summations::CreateModuleSummation, m_clinic, At(3), 0, m_daily);

    const FacadeDataSet totals = FacadeProxy::Call(Anna(), summations::GetSummationPaymentTotals, summation);
    EXPECT_EQ(Column(*totals, QStringLiteral("EcPaymentType")), QStringList({Id(1), Id(2), Id(3)}));
    QList<qint64> fees, taxes;
    for (totals->First(); !totals->Eof(); totals->Next()) {
        fees << totals->FieldByName(QStringLiteral("SubFee")).AsCurrencyRaw();
        taxes << totals->FieldByName(QStringLiteral("SubTax")).AsCurrencyRaw();
    }
    // Payment type 1 comes to 200000 + 100000 - 125000 - 50000 = 125000 raw, which is 12.50. Types
    // 2 and 3 have one receipt each and show twice its fee.
    EXPECT_EQ(fees, (QList<qint64>{200000 + 100000 - 125000 - 50000, 140000, 600000}));
    // The refunded tax exceeds the tax paid with type 1, so its total is negative: 20000 - 25025 =
    // -5025.
    EXPECT_EQ(taxes, (QList<qint64>{20000 - 25025, 14000, 60000}));

    const FacadeDataSet refunds = FacadeProxy::Call(Anna(), summations::GetSummationRefundTotals, summation);
    ASSERT_EQ(refunds->RecordCount(), 1);
    refunds->First();
    // Only the refund is counted, not the cancellation. Its amounts turn positive here: the stored
    // -125000 and -25025 are reported as 125000 and 25025.
    EXPECT_EQ(refunds->FieldByName(QStringLiteral("cCount")).AsInteger(), 1);
    EXPECT_EQ(refunds->FieldByName(QStringLiteral("rSubFee")).AsCurrencyRaw(), 125000);
    EXPECT_EQ(refunds->FieldByName(QStringLiteral("rSubTax")).AsCurrencyRaw(), 25025);

    const FacadeDataSet events = FacadeProxy::Call(Anna(), summations::GetSummationCashEvents, summation);
    EXPECT_EQ(Column(*events, QStringLiteral("TrSessionID")), QStringList({Id(m_first), Id(m_second)}));
    EXPECT_EQ(Column(*events, QStringLiteral("EventType")), QStringList({Id(2), Id(3)}));

    // A summation of no receipts has no payment rows and zero refunds.
    const int empty = FacadeProxy::Call(Bo(), summations::CreateCashRegisterSummation, m_deskS, At(30), 0, m_perDesk);
    EXPECT_EQ(FacadeProxy::Call(Bo(), summations::GetSummationPaymentTotals, empty)->RecordCount(), 0);
    // Without refunds there is still a row to read, holding zeros, whereas the payment totals have
    // no rows at all. Bo makes this summation because Desk S is his register, and its session has
    // no receipts.
    const FacadeDataSet none = FacadeProxy::Call(Bo(), summations::GetSummationRefundTotals, empty);
    none->First();
    EXPECT_EQ(none->FieldByName(QStringLiteral("cCount")).AsInteger(), 0);
    EXPECT_EQ(none->FieldByName(QStringLiteral("rSubFee")).AsCurrencyRaw(), 0);
}

TEST_P(SummationsTest, ARegistersOpeningSessionIsItsFirstInTheSummation)
{
    // Added last, and so after the sessions of SetUp, but the earliest in time. Expecting it as
    // Desk 1's opening session shows that time decides and not the order of insertion.
    const int fourth = AddCashSession(m_desk1, At(1), At(1, 17));
    const int summation = FacadeProxy::Call(Anna(), summations::CreateModuleSummation, m_clinic, At(30), 0, m_daily);
    const auto opening = [&](int desk) {
        return Column(*FacadeProxy::Call(Anna(), summations::GetSummationOpeningSession, desk, summation, m_daily),
                      QStringLiteral("TrSessionID"));
    };
    EXPECT_EQ(opening(m_desk1), QStringList{Id(fourth)});
    // Desk 2's session of the 5th is still open and therefore not part of the summation, which
    // leaves the one of the 3rd.
    EXPECT_EQ(opening(m_desk2), QStringList{Id(m_second)});
    // Anna is made a user of Desk 3, so the empty answer is due to its having no session in the
    // summation; that is no error.
    const int other = AddCashRegister(m_clinic, m_norrby, QStringLiteral("Desk 3"), {m_annaUserId});
    EXPECT_TRUE(opening(other).isEmpty());
    // The Per desk type exists and is active, but the summation was made with Daily. A type that
    // does not match the summation is answered as not found.
    EXPECT_EQ(test::FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Anna(), summations::GetSummationOpeningSession, m_desk1, summation, m_perDesk); }),
              summations::kSummationTypeNotFoundCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, SummationsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
