/*
 * Tests the reports frame inside a running economy module, once for each backend. The fixture
 * builds a world with one stored list, one cash session and one receipt, then installs the frame's
 * maker and starts the module with Anna's frame data. Each test opens the frame by command and
 * works the controls of the report frame in it. The tests that run a report then read the command
 * the frame sent from m_executed and check its parameters; the company test answers the modal
 * address dialog instead.
 */
#include "AddressFacadeOperations.h"
#include "AddressSchema.h"
#include "ComputedReports.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "EcCustReport.h"
#include "EcReportFacade.h"
#include "EconomyModuleHost.h"
#include "EconomyReportWorld.h"
#include "FakeFrameDataServices.h"
#include "FrameReport.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "MacroCommand.h"
#include "ModuleFrameTesting.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"

#include "ZVDropDownMonthCalendar.h"
#include "ChildControls.h"
#include "ModalDialogs.h"
#include "SessionFacade.h"
#include "ZVFrameData.h"
#include "SqlQuery.h"
#include "ZVAddressFormList.h"
#include "ZVAddressListFrame.h"
#include <QDir>
#include <QScopeGuard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcReportFacade;
using namespace EcReportFacade::Fields;

// Anna's frame data, made before the module's host and its frames and gone after them.
struct AnnasFrameData {
    // Held in a base class because bases are built in the order they are listed, and before the
    // fixture's own members. The fixture lists this one ahead of EconomyModuleHost, which gives
    // the lifetime described above; as a plain member it would be built after the host and
    // destroyed before it.
    test::FakeFrameDataServices m_frameData;
};

// anna opens "Reports" of the module "Clinic", which has the list "Lines", from the economy module.
class EcCustReportTest : public test::EconomyReportWorld, protected AnnasFrameData, protected test::EconomyModuleHost {
protected:
    // The address register, for the companies a run counts.
    QList<Migration> Migrations() const override
    {
        // Extends the base's list instead of replacing it, so the tables of the report world are
        // still created.
        return EconomyReportWorld::Migrations() + DataRowHeadMigrations() + OutboxMigrations() + AddressMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        EconomyReportWorld::RegisterFacades(dispatcher);
        RegisterAddressFacade(dispatcher);
        RegisterFrameSetFacade(dispatcher);
    }

    void SetUp() override
    {
        EconomyReportWorld::SetUp();
        // A skip in the base SetUp only returns from that function. Without this check the lines
        // below would go on to use a world that was not set up.
        if (IsSkipped())
            return;
        // The maker has to be in place before a test asks the module for "CustReports", and the
        // frame data has to be filled in before StartModule receives it.
        RegisterEcCustReport();
        m_frameData.serverName = kEmbeddedServerName;
        m_frameData.ticket = m_anna;
        m_frameData.unitId = m_norrby;
        m_frameData.user.SetID(m_annaUserId);
        m_frameData.user.SetDataID(m_annaDataId);
        StartModule(m_frameData);
        // The one list stored for Clinic, which is why the lists page is expected to show a single
        // item.
        StoreDefinition(Anna(), m_clinic, kListKind, QStringLiteral("Lines"),
                        QStringLiteral("<EcReport><RowCond><ID>1</ID><SortOrder>1</SortOrder><RefundCancelFilter>"
                                       "<AllNoRefundCancel>true</AllNoRefundCancel></RefundCancelFilter></RowCond><ColCond>"
                                       "<ID>2</ID><SortOrder>1</SortOrder><RefundCancelFilter><AllNoRefundCancel>true"
                                       "</AllNoRefundCancel></RefundCancelFilter></ColCond></EcReport>"));
        // The receipt below is stored for this session and desk and is dated an hour later on the
        // same day.
        m_session = AddCashSession(m_desk1, QDateTime(QDate(2026, 11, 5), QTime(8, 0)));
        AddStoredReceipt({m_session,
                          m_desk1,
                          m_clinic,
                          m_norrby,
                          QDateTime(QDate(2026, 11, 5), QTime(9, 0)),
                          m_annaDataId,
                          1,
                          {{11, 0, 100'0000}}});
    }

    void TearDown() override
    {
        // The module stops first, while the world its frames use still exists. The maker and the
        // computed reports are held outside the fixture, so they are cleared here to keep them
        // from reaching the next test. These steps also run when SetUp returned early, as gtest
        // calls TearDown after a skip too.
        StopModule();
        TZVEconomyData::TFrameMakers::Set(TEconomyFrame::CustReports, {});
        ReleaseAllComputedReports();
        EconomyReportWorld::TearDown();
    }

    // Puts the "Name" that selects the frame ahead of the caller's parameters, then parses the
    // command from text, as the frame itself does. A null frame is recorded as a failure but still
    // returned, because the ASSERT macros cannot be used in a function that returns a value.
    TfrmEcCustReport* Open(const QList<std::pair<QString, QString>>& params)
    {
        QList<std::pair<QString, QString>> all{{QStringLiteral("Name"), QStringLiteral("CustReports")}};
        all += params;
        TZVOpenModuleCommand command;
        command.Parse(ModuleCommandText(TZVEconomyData::kModuleID, TModuleCommand::mcOverView, TViewState::vsView, -1, all));
        TfrmEcCustReport* frame = OpenFrame<TfrmEcCustReport>(command);
        EXPECT_NE(frame, nullptr);
        return frame;
    }

    // ID of the cash session that SetUp adds at the first desk; a test passes it on as
    // TrSessionID.
    int m_session = 0;
};

// Follows one run from the button to the command, and from the index in that command back to the
// computed report.
TEST_P(EcCustReportTest, OpensForTheSessionAndShowsARunInTheReportDisplay)
{
    TfrmEcCustReport* frame = Open({{QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                                    {QStringLiteral("EcModuleName"), QStringLiteral("Clinic")},
                                    {QStringLiteral("EcCashRegID"), QString::number(m_desk1)},
                                    {QStringLiteral("EcCashRegName"), QStringLiteral("Desk 1")},
                                    {QStringLiteral("TrSessionID"), QString::number(m_session)}});
    EXPECT_EQ(frame->Caption(), QStringLiteral("Reports - Clinic"));
    const auto* close = frame->findChild<QToolButton*>(QStringLiteral("btnAvbryt"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("Close"));
    TFrameReport& report = *frame->ReportFrame();
    EXPECT_EQ(report.SessionID(), m_session);
    // The command names a cash register, so just that one is listed. Opened without one, the frame
    // lists two, as the next test shows.
    ASSERT_EQ(report.CashRegisters().count(), 1);
    report.Pages().setCurrentIndex(TFrameReport::pgLists);
    report.findChild<QPushButton*>(QStringLiteral("ButtonRunList"))->click();
    // The run finishes within the click, so the command is already there. The assertion also
    // guards the call to front() below, which needs a list that is not empty.
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand shown;
    shown.Parse(m_executed.front());
    const TZVParamList& params = shown.ParamCommand().ParamList();
    EXPECT_EQ(params.GetParam(QStringLiteral("Name")), QStringLiteral("EcReportDisplay"));
    EXPECT_EQ(params.GetParam(QStringLiteral("EcReportType")), QStringLiteral("2"));
    const int index = params.GetParam(QStringLiteral("CurrReportIndex")).toInt();
    // Stops the test here if the index finds no report, since the next line dereferences the
    // result.
    ASSERT_NE(GetComputedReport(index), nullptr);
    EXPECT_EQ(GetComputedReport(index)->SessionIDs(), TIntegerArr{m_session});
    EXPECT_EQ(params.GetParam(QStringLiteral("EcModuleID")), QString::number(m_clinic));
}

TEST_P(EcCustReportTest, WithoutAModuleItOpensForTheUsersOnlyOne)
{
    // No module is named and no handler for a dialog is prepared, so the test relies on the module
    // being settled without asking the user.
    TfrmEcCustReport* frame = Open({});
    EXPECT_EQ(frame->Caption(), QStringLiteral("Reports - Clinic"));
    EXPECT_EQ(frame->ReportFrame()->DefinitionList(TFrameReport::pgLists).topLevelItemCount(), 1);
    frame->resize(1000, 600);
    // Saving fails, and the test with it, if the output directory does not exist. The fixed size
    // above keeps the picture's dimensions the same between runs.
    ASSERT_TRUE(frame->grab().save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("reports.png"))));
    EXPECT_EQ(frame->ReportFrame()->CashRegisters().count(), 2);
}

TEST_P(EcCustReportTest, TheInstantReportsAutoReportOpensTheDisplayForThePeriod)
{
    TfrmEcCustReport* frame = Open({{QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                                    {QStringLiteral("EcModuleName"), QStringLiteral("Clinic")},
                                    {QStringLiteral("ReportType"), QStringLiteral("InstantReport")}});
    EXPECT_EQ(frame->Caption(), QStringLiteral("Instant report - Clinic"));
    TFrameReport& report = *frame->ReportFrame();
    // With this option checked the run ends in ShowAutoReport, so the command carries the two
    // dates below.
    report.OutputOption(TFrameReport::ooAutoReport).setChecked(true);
    report.FromDate().SetDate(QDate(2026, 11, 5));
    report.ToDate().SetDate(QDate(2026, 11, 6));
    report.findChild<QPushButton*>(QStringLiteral("ButtonRunInstantReport"))->click();
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand shown;
    shown.Parse(m_executed.front());
    const TZVParamList& params = shown.ParamCommand().ParamList();
    EXPECT_EQ(params.GetParam(QStringLiteral("AutoReport")), QStringLiteral("True"));
    EXPECT_EQ(params.GetParam(QStringLiteral("EcModuleName")), QStringLiteral("Clinic"));
    // Days since 30 December 1899.
    EXPECT_EQ(params.GetParam(QStringLiteral("FromDate")), QStringLiteral("46331"));
    // The end date is passed as chosen, one day after 46331, and is not moved on to the following
    // day.
    EXPECT_EQ(params.GetParam(QStringLiteral("ToDate")), QStringLiteral("46332"));
}

TEST_P(EcCustReportTest, AddCompanyTakesTheAddressBooksCompanyOnce)
{
    // RETURNING hands back the new row's ID from the same statement, for comparison with the ID
    // stored in the list at the end.
    const int company = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, city) VALUES ('Nordbygg AB', "
                                                      "'Solna') RETURNING address_id"))
                            .ExecScalar()
                            .toInt();
    TfrmEcCustReport* frame = Open(
        {{QStringLiteral("EcModuleID"), QString::number(m_clinic)}, {QStringLiteral("EcModuleName"), QStringLiteral("Clinic")}});
    TFrameReport& report = *frame->ReportFrame();
    // The address book reads through the client's session.
    TZVFrameData session;
    session.StartSession(kEmbeddedServerName,
                         {.Ticket = m_anna, .UserID = m_annaUserId, .UserDataID = m_annaDataId, .UnitID = m_norrby});
    // Ends the session on every way out of the test, including the early return of a failed
    // ASSERT.
    const auto end = qScopeGuard([&session] { session.EndSession(); });
    // The first round adds the company, the second cancels, and the third picks the same company
    // again. A count of 1 afterwards therefore proves both that a cancel adds nothing and that a
    // repeat is ignored.
    for (const bool choose : {true, false, true}) {
        // Has to be set before the click, which does not return until the modal dialog has closed.
        test::OnNextModal<TZVAddressFormList>([choose](TZVAddressFormList& dialog) {
            dialog.ListFrame()->ApplySearch(QStringLiteral("Nordbygg"));
            if (choose)
                test::Control<QPushButton>(dialog, "btnOK")->click();
            else
                dialog.reject();
        });
        report.findChild<QPushButton*>(QStringLiteral("ButtonCompany"))->click();
    }
    ASSERT_EQ(report.Companies().count(), 1) << "a cancelled choice adds none, a company is listed once";
    EXPECT_EQ(report.Companies().item(0)->text(), QStringLiteral("Nordbygg AB"));
    // The item shows the name but carries the address ID as user data; both come from
    // SelectCompany.
    EXPECT_EQ(report.Companies().item(0)->data(Qt::UserRole).toInt(), company);
}

// Tests written with TEST_P run only through an instantiation such as this one, which repeats each
// of them for every backend.
INSTANTIATE_TEST_SUITE_P(Backends, EcCustReportTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
