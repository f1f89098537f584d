/*
 * Tests the overview that lists the summations of a type and the view that shows one summation
 * with its totals, sessions and export files. The fixture inserts summations straight into the
 * tables, so a test decides their register, moment and sessions without going through the frame
 * that makes them. Frames are opened by commands, and the commands they send in turn are collected
 * in m_executed and parsed to check their parameters. Selection forms come up modally, so their
 * handlers have to be set before the call that opens them. Amounts are in ten-thousandths, so
 * 5000000 is 500.00.
 */
#include "CashSessionList.h"
#include "DateUtils.h"
#include "DefinedMacroCommands.h"
#include "EcPeriodSummationOverView.h"
#include "EcPeriodSummationView.h"
#include "EconomyFunctions.h"
#include "EconomySelectionForms.h"
#include "Error.h"
#include "HelpService.h"
#include "ModalDialogs.h"
#include "OverviewRows.h"
#include "ScopedDefaultLocale.h"
#include "SummationFrameWorld.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QDateEdit>
#include <QDir>
#include <QMenu>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QUuid>

#include <gtest/gtest.h>

namespace qor {
namespace {

using Overview = TfrmEcPeriodSummationOverView;
using SummationView = TfrmEcPeriodSummationView;

class EcPeriodSummationViewTest : public test::SummationFrameWorld {
protected:
    void SetUp() override
    {
        SummationFrameWorld::SetUp();
        // A skip in the base SetUp returns only from there, so the registrations below need their
        // own check.
        if (IsSkipped())
            return;
        RegisterEcPeriodSummationOverView();
        RegisterEcPeriodSummationView();
    }
    void TearDown() override
    {
        SummationFrameWorld::TearDown();
        // Both makers are shared beyond this test and are emptied again, in step with the two
        // registrations in SetUp.
        TZVEconomyData::TFrameMakers::Set(TEconomyFrame::PeriodSummationOverView, {});
        TZVEconomyData::TFrameMakers::Set(TEconomyFrame::PeriodSummationView, {});
    }

    // A summation of the type over the sessions, of one register (0: all), created then by anna.
    int AddSummation(int type, int ecCashRegId, const QDateTime& created, const QList<int>& sessions)
    {
        // The summation's end date is set to the moment of creation, and a register id of 0 is
        // stored as NULL, which stands for all registers.
        const int id = SqlQuery(Db(), QStringLiteral("INSERT INTO tr_summations (ec_module_id, ec_summation_type_id, "
                                                     "ec_cash_reg_id, to_date, created, created_by) VALUES (:module, "
                                                     ":type, :register, :created, :created, :by) RETURNING "
                                                     "tr_summation_id"))
                           .Bind(QStringLiteral("module"), m_clinic)
                           .Bind(QStringLiteral("type"), type)
                           .Bind(QStringLiteral("register"), ecCashRegId > 0 ? QVariant(ecCashRegId) : QVariant())
                           .Bind(QStringLiteral("created"), created)
                           .Bind(QStringLiteral("by"), m_annaDataId)
                           .ExecScalar()
                           .toInt();
        // The type is repeated in each session row. An empty list is allowed and leaves a
        // summation that has taken no session.
        for (const int session : sessions)
            SqlQuery(Db(), QStringLiteral("INSERT INTO tr_summation_sessions (tr_summation_id, ec_summation_type_id, "
                                          "tr_session_id) VALUES (:summation, :type, :session)"))
                .Bind(QStringLiteral("summation"), id)
                .Bind(QStringLiteral("type"), type)
                .Bind(QStringLiteral("session"), session)
                .Exec();
        return id;
    }
    // An export definition of the module: a file export by the plug-in report.
    void AddPluginReport(const QString& id)
    {
        // The id is taken as text and not as a QUuid, so a test can also store one that is no
        // valid id. It serves as the description too.
        SqlQuery(Db(), QStringLiteral("INSERT INTO ec_file_exports (ec_module_id, plugin_report_id, description, active) "
                                      "VALUES (:module, :plugin, :plugin, :active)"))
            .Bind(QStringLiteral("module"), m_clinic)
            .Bind(QStringLiteral("plugin"), id)
            .Bind(QStringLiteral("active"), true)
            .Exec();
    }

    // The argument is the position in the type form: 0 is Daily and 1 is Per desk. The handler is
    // set first because the form comes up while the frame opens.
    Overview* OpenOverview(int chosenType)
    {
        test::OnNextModal<TFormSelectSummationType>([chosenType](TFormSelectSummationType& form) {
            form.Grid().setCurrentItem(form.Grid().topLevelItem(chosenType));
            form.accept();
        });
        return Open<Overview>(
            Command(TModuleCommand::mcOverView, {{QStringLiteral("Name"), QStringLiteral("PeriodSummationOverView")},
                                                 {QStringLiteral("EcModuleID"), Id(m_clinic)},
                                                 {QStringLiteral("EcModuleName"), QStringLiteral(" Clinic ")}}));
    }
    SummationView* OpenView(int trSummationId)
    {
        return Open<SummationView>(
            Command(TModuleCommand::mcOverView, {{QStringLiteral("Name"), QStringLiteral("PeriodSummationView")},
                                                 {QStringLiteral("EcModuleID"), Id(m_clinic)},
                                                 {QStringLiteral("EcModuleName"), QStringLiteral("Clinic")},
                                                 {QStringLiteral("TrSummationID"), Id(trSummationId)},
                                                 {QStringLiteral("EcSummationTypeName"), QStringLiteral("Daily")}}));
    }

    // Gives one text for each row of the list, group rows included, so its size is the number of
    // rows and not of sessions.
    static QStringList Cells(const TZVTreeList& list, int column)
    {
        QStringList cells;
        for (int index = 0; index < list.GetRowCount(); ++index)
            cells << CellText(list.GetRow(index), column);
        return cells;
    }
};

TEST_P(EcPeriodSummationViewTest, TheOverviewListsATypesSummationsOfAllRegistersAndOfRegistersAtTheUnit)
{
    // Of the five summations only the first two are expected in the list. The others fail on one
    // point each: a register of another unit, another type, and a day too far back.
    const int all = AddSummation(m_daily, 0, At(10, 9), {m_first});
    const int desk1 = AddSummation(m_daily, m_desk1, At(12, 9), {m_third});
    AddSummation(m_daily, m_deskS, At(13, 9), {});
    AddSummation(m_perDesk, m_desk2, At(13, 9), {m_second});
    // One day older than the 180 days the overview goes back by default, so it tests the limit
    // closely.
    AddSummation(m_daily, 0, At(20).addDays(-181), {});

    QStringList offered;
    // Done here and not through OpenOverview, because the types offered have to be noted before
    // one is chosen.
    test::OnNextModal<TFormSelectSummationType>([&offered](TFormSelectSummationType& form) {
        for (int index = 0; index < form.Grid().topLevelItemCount(); ++index)
            offered << form.Grid().topLevelItem(index)->text(0);
        form.Grid().setCurrentItem(form.Grid().topLevelItem(0));
        form.accept();
    });
    Overview* overview = Open<Overview>(
        Command(TModuleCommand::mcOverView, {{QStringLiteral("Name"), QStringLiteral("PeriodSummationOverView")},
                                             {QStringLiteral("EcModuleID"), Id(m_clinic)},
                                             {QStringLiteral("EcModuleName"), QStringLiteral(" Clinic ")}}));
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(offered, QStringList({QStringLiteral("Daily"), QStringLiteral("Per desk")}));
    // The command's module name has spaces around it, which the caption drops.
    EXPECT_EQ(overview->Caption(), QStringLiteral("Period summation overview/Daily (Clinic)"));
    EXPECT_EQ(HelpContextOf(overview), 113013);
    EXPECT_EQ(overview->FromDate().date(), At(20).date().addDays(-180));
    // Desk S is at Söderby, where anna works not; the oldest is before "From:".
    EXPECT_EQ(Cells(overview->List(), Overview::pscID), QStringList({Id(desk1), Id(all)}));
    EXPECT_EQ(Cells(overview->List(), Overview::pscCashRegisters),
              QStringList({QStringLiteral("Desk 1"), QStringLiteral("All")}));
    EXPECT_EQ(Cells(overview->List(), Overview::pscDate),
              QStringList({DateTimeToShortStr(At(12, 9)), DateTimeToShortStr(At(10, 9))}));
    EXPECT_EQ(overview->List().GetColumn(Overview::pscCashRegisters)->GetCaption(), QStringLiteral("Included cashregisters"));
    EXPECT_FALSE(Cells(overview->List(), Overview::pscCreatedBy).first().isEmpty());
    overview->window()->resize(800, 300);
    // The window has to be shown and sized before the grid's rectangles can be measured.
    overview->window()->show();
    // A summation's moment is shown whole.
    const QModelIndex created = overview->List().GetModel().IndexOf(*overview->List().GetRow(0), Overview::pscDate);
    // The cell has to be at least as wide as its text asks for, or the moment would be cut off.
    EXPECT_GE(overview->List().GetGrid().visualRect(created).width(),
              overview->List().GetGrid().sizeHintForIndex(created).width());
    ASSERT_TRUE(
        overview->grab().save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("periodsummationoverview.png"))));

    // From day 11 on, the summation of day 12 stays and the one of day 10 goes.
    overview->FromDate().setDate(At(11).date());
    overview->RefreshData();
    EXPECT_EQ(Cells(overview->List(), Overview::pscID), QStringList{Id(desk1)});
    // The overview does not take a command as its own even when the name matches.
    EXPECT_FALSE(overview->IsSameCommand(
        Command(TModuleCommand::mcOverView, {{QStringLiteral("Name"), QStringLiteral("PeriodSummationOverView")}})));
}

TEST_P(EcPeriodSummationViewTest, TheOverviewOpensTheFocusedSummationAndANewOneOfItsType)
{
    const int all = AddSummation(m_perDesk, 0, At(10, 9), {m_first});
    Overview* overview = OpenOverview(1);
    ASSERT_NE(overview, nullptr);
    // Takes the focus away, so that the first call has nothing to open.
    overview->List().SetSelectedIndex(-1);
    EXPECT_FALSE(overview->ViewSummation());
    EXPECT_TRUE(m_executed.isEmpty());
    overview->List().SetSelectedIndex(0);
    EXPECT_TRUE(overview->ViewSummation());
    // The first entry of the module menu starts a new summation. It is the second command, after
    // the one from ViewSummation.
    overview->GetModuleMenu(nullptr)->actions().at(0)->trigger();
    ASSERT_EQ(m_executed.size(), 2);

    const auto view = Parsed(m_executed.at(0));
    EXPECT_EQ(view->GetCommand(), TModuleCommand::mcOverView);
    EXPECT_EQ(view->ParamCommand().ViewState(), TViewState::vsView);
    EXPECT_EQ(ParamOf(*view, "Name"), QStringLiteral("PeriodSummationView"));
    EXPECT_EQ(ParamOf(*view, "TrSummationID"), Id(all));
    EXPECT_EQ(ParamOf(*view, "EcModuleID"), Id(m_clinic));
    EXPECT_EQ(ParamOf(*view, "EcSummationTypeName"), QStringLiteral("Per desk"));
    // The type chosen when the overview was opened is passed on, so the new frame does not have to
    // ask for it.
    const auto made = Parsed(m_executed.at(1));
    EXPECT_EQ(made->GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(made->ParamCommand().ViewState(), TViewState::vsNew);
    EXPECT_EQ(ParamOf(*made, "Name"), QStringLiteral("PeriodSummationNew"));
    EXPECT_EQ(ParamOf(*made, "EcSummationTypeID"), Id(m_perDesk));
    // The name is handed on as it came, spaces included; only the caption trims it.
    EXPECT_EQ(ParamOf(*made, "EcModuleName"), QStringLiteral(" Clinic "));
}

TEST_P(EcPeriodSummationViewTest, WithoutATypeTheOverviewCloses)
{
    // No active type is left, so the frame shows a message in place of the type form and closes.
    // That is why no handler for the form is set.
    SqlQuery(Db(), QStringLiteral("UPDATE ec_summation_types SET active = FALSE")).Exec();
    m_dialogs.AnswerMessage(mrOk);
    Open<Overview>(Command(TModuleCommand::mcOverView, {{QStringLiteral("Name"), QStringLiteral("PeriodSummationOverView")},
                                                        {QStringLiteral("EcModuleID"), Id(m_clinic)}}));
    EXPECT_EQ(m_dialogs.Texts(), QStringList{QStringLiteral("No summation types found")});
    EXPECT_EQ(m_closed, 1);
}

TEST_P(EcPeriodSummationViewTest, TheViewTotalsTheSummationsSessionsAndShowsThemInItsHead)
{
    // Fixes decimal comma and currency for the texts compared below, whatever the machine's own
    // locale is. It has to live until the head has been rendered.
    const test::ScopedDefaultLocale swedish("sv_SE");
    // Desk 1 opened its first session with 500.00 and deposited 20.00 in it; desk 2 had 300.00.
    AddCashEvent(m_first, 2, 5000000, At(5, 8));
    AddCashEvent(m_first, 3, 200000, At(5, 9));
    AddCashEvent(m_second, 2, 3000000, At(6, 8));
    // A deficit is stored as a negative amount, here -1.50.
    AddCashEvent(m_second, 4, -15000, At(6, 17));
    // The second session of desk 1 begins with 510.00. It must not count in the opening cash,
    // which takes the first session of each register only.
    AddCashEvent(m_third, 2, 5100000, At(7, 8));
    // Stores a receipt with one line. The time is the same for all of them, as the totals go by
    // the session and not by the hour.
    const auto receipt = [&](int session, int desk, int paymentType, qint64 fee, qint64 tax) {
        return AddStoredReceipt({session, desk, m_clinic, m_norrby, At(5, 9), m_annaDataId, paymentType, {{1, 0, fee, 0, tax}}});
    };
    // One receipt for each payment type, every one with a different fee, so an amount put into the
    // wrong field would show.
    receipt(m_first, m_desk1, 1, 1000000, 200000);
    receipt(m_third, m_desk1, 3, 400000, 80000);
    receipt(m_second, m_desk2, 2, 250000, 50000);
    receipt(m_second, m_desk2, 4, 60000, 0);
    const int refundType = AddUndoType(EcClientFacade::kRefundTypeTermList, QStringLiteral("Wrong"));
    // A cash refund of 12.50 with a tax of 2.5025. The tax has more than two decimals on purpose,
    // to show that the totals do not round it.
    const QList<int> refund = AddStoredReceipt(
        {m_first, m_desk1, m_clinic, m_norrby, At(5, 10), m_annaDataId, 1, {{1, 2, -125000, 0, -25025}}});
    // The receipt is negative already; the mark ties it to a refund type, with a reason, for the
    // refund figures.
    MarkRefund(refund.first(), refundType);
    const int summation = AddSummation(m_daily, 0, At(10, 9), {m_first, m_second, m_third});

    SummationView* view = OpenView(summation);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Caption(), QStringLiteral("Period summation (%1)").arg(summation));
    EXPECT_EQ(HelpContextOf(view), 113014);
    const TSummationTotals& totals = view->Totals();
    // 500.00 of desk 1 and 300.00 of desk 2, without the 510.00 of the later session.
    EXPECT_EQ(totals.OpeningCash, 5000000 + 3000000);
    // The refund was paid in cash, so it has already lowered the cash registrations from 100.00 to
    // 87.50.
    EXPECT_EQ(totals.CashRegistrations, 1000000 - 125000);
    EXPECT_EQ(totals.VatCash, 200000 - 25025);
    EXPECT_EQ(totals.CardRegistrations, 400000);
    EXPECT_EQ(totals.VatCard, 80000);
    EXPECT_EQ(totals.InvoiceTotal, 250000);
    EXPECT_EQ(totals.VatInvoices, 50000);
    EXPECT_EQ(totals.InvoiceBasisTotal, 60000);
    EXPECT_EQ(totals.Deposits, 200000);
    EXPECT_EQ(totals.CorrectedDifference, -15000);
    // The refund keeps its fraction.
    EXPECT_EQ(totals.Refunded, 125000);
    EXPECT_EQ(totals.VatRefunds, 25025);
    // 800.00 + 87.50 + 20.00 - 1.50 = 906.00, the text looked for in the head below. The refund is
    // not taken off again, as it is part of the 87.50.
    EXPECT_EQ(totals.ClosingCash, 8000000 + 875000 + 200000 - 15000);

    const QString head = view->Header().toPlainText();
    // The 25,50 is the VAT of card and cash together, 80000 + 174975 = 254975, rounded only when
    // it is shown.
    for (const QString& text :
         {QStringLiteral("Summation info"), QStringLiteral("# %1, Daily").arg(summation), QStringLiteral("Clinic"),
          QStringLiteral("No files created"), QStringLiteral("Opening cash balance:"), QStringLiteral("800,00 kr"),
          QStringLiteral("906,00 kr"), QStringLiteral("Refunded:"), QStringLiteral("12,50 kr"),
          QStringLiteral("Cash and card payments:"), QStringLiteral("25,50 kr"), QStringLiteral("Invoice basis total:")})
        EXPECT_TRUE(head.contains(text)) << text.toStdString();
    // No export definition: no "Create file(s)".
    EXPECT_TRUE(view->CreateFilesButton().isHidden());

    // The sessions under their collapsed registers; a group row opens nothing.
    EXPECT_EQ(Cells(view->List(), cscSessionID).size(), 5);
    EXPECT_FALSE(view->List().GetGrid().isExpanded(view->List().GetGrid().model()->index(0, 0)));
    // Row 0 is the group of Desk 1 and row 1 its first session. The row can be selected although
    // the group is collapsed.
    view->List().SetSelectedIndex(0);
    EXPECT_FALSE(view->ViewSession());
    view->List().SetSelectedIndex(1);
    EXPECT_TRUE(view->ViewSession());
    ASSERT_EQ(m_executed.size(), 1);
    const auto report = Parsed(m_executed.first());
    EXPECT_EQ(ParamOf(*report, "Name"), QStringLiteral("SessionReport"));
    EXPECT_EQ(ParamOf(*report, "SessionID"), Id(m_first));
    EXPECT_EQ(ParamOf(*report, "EcCashRegID"), Id(m_desk1));
    EXPECT_EQ(ParamOf(*report, "EcCashRegName"), QStringLiteral("Desk 1"));
    view->resize(900, 500);
    ASSERT_TRUE(view->grab().save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("periodsummationview.png"))));
}

TEST_P(EcPeriodSummationViewTest, ASummationOfOneRegisterWithoutCashEventsClosesAtItsOpeningAndItsCashPayments)
{
    AddCashEvent(m_second, 2, 3000000, At(6, 8));
    AddStoredReceipt({m_second, m_desk2, m_clinic, m_norrby, At(6, 9), m_annaDataId, 1, {{1, 0, 100000, 0, 0}}});
    const int summation = AddSummation(m_perDesk, m_desk2, At(10, 9), {m_second});
    // Leaves only incoming balances, so neither a deposit nor a correction remains for the
    // summation.
    SqlQuery(Db(), QStringLiteral("DELETE FROM ec_session_events WHERE event_type <> 2")).Exec();
    SummationView* view = OpenView(summation);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Totals().Deposits, 0);
    EXPECT_EQ(view->Totals().CorrectedDifference, 0);
    // Only desk 2 is part of this summation, so its 300.00 is the whole opening cash.
    EXPECT_EQ(view->Totals().OpeningCash, 3000000);
    // 300.00 + 10.00 = 310.00; the missing events count as 0 and do not stop the sum.
    EXPECT_EQ(view->Totals().ClosingCash, 3000000 + 100000);
}

TEST_P(EcPeriodSummationViewTest, FilesAreMadeByTheExportDefinitionsAndOneOpensDirectlyOrFromTheList)
{
    const QUuid plugin = QUuid::createUuid();
    // Has to be stored before the view opens, since the button for creating files is shown only
    // when the module has an export definition.
    AddPluginReport(plugin.toString());
    const int summation = AddSummation(m_daily, 0, At(10, 9), {m_first});
    SummationView* view = OpenView(summation);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->CreateFilesButton().isHidden());
    EXPECT_TRUE(view->CreateFilesButton().isEnabled());

    // No file yet: an empty list, nothing opened.
    int listed = -1;
    test::OnNextModal<TFormSelectEconomySelectTrFileExport>([&listed](TFormSelectEconomySelectTrFileExport& form) {
        listed = form.Grid().topLevelItemCount();
        form.accept();
    });
    view->ViewFile();
    EXPECT_EQ(listed, 0);
    EXPECT_TRUE(m_executed.isEmpty());

    view->CreateFilesButton().click();
    // Builds the expected command with the same class, so that the report's id and the summation
    // are both compared.
    TZVRunReportMacroCommand run;
    run.SetDllID(plugin);
    run.SetRunParam(summation);
    EXPECT_EQ(m_executed, QStringList{run.GetCommandText()});
    // Emptied so that the counts below start from 0 again.
    m_executed.clear();

    const int bank = AddFileExportLog(summation, QStringLiteral("Bank file"), QStringLiteral("1"), At(10, 10));
    // The view is already open and learns of the new file only by reading its data again.
    view->RefreshData();
    // Once a file exists, the files cannot be created a second time from the button.
    EXPECT_FALSE(view->CreateFilesButton().isEnabled());
    EXPECT_TRUE(view->Header().toPlainText().contains(QStringLiteral("Bank file")));
    EXPECT_FALSE(view->Header().toPlainText().contains(QStringLiteral("No files created")));
    // With exactly one file there is nothing to choose, so it opens at once and no handler for the
    // form is set.
    view->ViewFile();
    ASSERT_EQ(m_executed.size(), 1);
    const auto opened = Parsed(m_executed.first());
    EXPECT_EQ(ParamOf(*opened, "Name"), QStringLiteral("ExportFileView"));
    EXPECT_EQ(ParamOf(*opened, "TrFileExportLogID"), Id(bank));
    EXPECT_EQ(ParamOf(*opened, "TrSummationID"), Id(summation));
    EXPECT_EQ(ParamOf(*opened, "EcSummationTypeName"), QStringLiteral("Daily"));

    // The view is not refreshed after this, so ViewFile has to find the second file by itself.
    const int ledger = AddFileExportLog(summation, QStringLiteral("Ledger file"), QStringLiteral("2"), At(10, 11));
    QStringList files;
    test::OnNextModal<TFormSelectEconomySelectTrFileExport>([&files](TFormSelectEconomySelectTrFileExport& form) {
        for (int index = 0; index < form.Grid().topLevelItemCount(); ++index)
            files << form.Grid().topLevelItem(index)->text(0);
        // Picks the second entry, so that opening the first by default would not pass.
        form.Grid().setCurrentItem(form.Grid().topLevelItem(1));
        form.accept();
    });
    view->ViewFile();
    EXPECT_EQ(files, QStringList({QStringLiteral("Bank file"), QStringLiteral("Ledger file")}));
    ASSERT_EQ(m_executed.size(), 2);
    EXPECT_EQ(ParamOf(*Parsed(m_executed.at(1)), "TrFileExportLogID"), Id(ledger));

    // A definition that names no plug-in report stops the run with an error.
    AddPluginReport(QStringLiteral("not a guid"));
    m_executed.clear();
    // Called directly, as the button is disabled now that files exist and a click would do
    // nothing.
    EXPECT_THROW(view->CreateFiles(), Exception);
}

TEST_P(EcPeriodSummationViewTest, TheViewIsTheSameOnlyForItsOwnSummation)
{
    const int summation = AddSummation(m_daily, 0, At(10, 9), {m_first});
    SummationView* view = OpenView(summation);
    ASSERT_NE(view, nullptr);
    // The container asks with the parameter part of the command it runs.
    const auto command = [](const QString& name, const QString& id) {
        // Parses the whole command and gives back only its parameter part, the form in which the
        // view is asked.
        TZVOpenModuleCommand asked;
        asked.Parse(Command(TModuleCommand::mcOverView, {{QStringLiteral("Name"), name}, {QStringLiteral("TrSummationID"), id}}));
        return asked.ParamCommand().ToString();
    };
    // Spaces around the name and the id do not matter.
    EXPECT_TRUE(view->IsSameCommand(command(QStringLiteral(" PeriodSummationView "), QStringLiteral(" %1 ").arg(summation))));
    // Another summation, no summation at all and another frame's name each make it a different
    // command.
    EXPECT_FALSE(view->IsSameCommand(command(QStringLiteral("PeriodSummationView"), Id(summation + 1))));
    EXPECT_FALSE(view->IsSameCommand(command(QStringLiteral("PeriodSummationView"), QString())));
    EXPECT_FALSE(view->IsSameCommand(command(QStringLiteral("ExportFileView"), Id(summation))));

    // Logged after the view was opened, so its head can show the file only if it is written again.
    AddFileExportLog(summation, QStringLiteral("Bank file"), QStringLiteral("1"), At(10, 10));
    // Taking the command refreshes the open view, where IsSameCommand above only answers.
    EXPECT_TRUE(view->TakeSameCommand(command(QStringLiteral("PeriodSummationView"), Id(summation))));
    EXPECT_TRUE(view->Header().toPlainText().contains(QStringLiteral("Bank file")));
}

// Every test runs on each backend, so the SQL written out in this fixture has to work on all of
// them.
INSTANTIATE_TEST_SUITE_P(Backends, EcPeriodSummationViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
