/*
 * Drives the session report frame through module-open commands and the frame's public accessors,
 * on a test database with one closed session. SetUp stores the session, its receipts and a
 * printout layout; OpenSession then builds the command that names the module, the cash register
 * and the session. The tests switch tabs on the tab bar or emit the accounting frame's signals,
 * then check visibility, grid rows, recorded commands, print jobs or database rows. Modal dialogs
 * are answered by handlers that must be queued before the call that opens them.
 */
#include "EcGenericReport.h"
#include "EcSessionReport.h"
#include "EconomyEditItemReport.h"
#include "EconomySelectionForms.h"
#include "FrameAccounting.h"
#include "FrameSessionList.h"
#include "CancelAndRefundType.h"
#include "EcClientFacade.h"
#include "ModalDialogs.h"
#include "Receipt.h"
#include "ScriptedDialogs.h"
#include "SelectListPrintOut.h"
#include "SessionListWorld.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTextBrowser>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Anna's closed Desk 1 session with a card and a cash receipt, and the list's printout.
class EcSessionReportTest : public test::SessionListWorld {
protected:
    // The order matters: the session is stored first because its id goes into the cash event and
    // both receipts. Each receipt has one article line, so an unfiltered payment list has 2
    // receipts + 2 lines = 4 rows.
    void SetUp() override
    {
        SessionListWorld::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be checked again here
        // before the database is used.
        if (IsSkipped())
            return;
        ASSERT_TRUE(RegisterEcSessionReport());
        // The end time is what makes this a closed session; the cancellation test depends on that.
        m_trSession = AddCashSession(m_desk1, At(5, 8), At(5, 17));
        AddCashEvent(m_trSession, 1, 0, At(5, 8));
        AddStoredReceipt({m_trSession, m_desk1, m_clinic, m_norrby, At(5, 9), m_annaDataId, 3, {{11, 0, 300'0000}}});
        AddStoredReceipt({m_trSession, m_desk1, m_clinic, m_norrby, At(5, 10), m_annaDataId, 1, {{12, 0, 10'0000}}});
        // A minimal layout with one detail band over the receipt pipeline, enough for the print
        // test to produce one job.
        AddListPrintout(QStringLiteral("Economy_TransList"), R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96"><page paper="A4" orientation="portrait" margins="30 30 30 30"/>
<report mainPipeline="ADOTrMainList"><band kind="detail" height="20">
<dbText name="Type" left="0" top="0" width="100" height="18" pipeline="ADOTrMainList" field="PaymentTypeName"/>
</band></report></qor-layout>)");
    }

    // Puts the Name parameter that selects the session report in front of the caller's parameters,
    // so a test passes only what differs, such as a session id without a module.
    TfrmEcSessionReport* OpenReport(const QList<std::pair<QString, QString>>& params)
    {
        QList<std::pair<QString, QString>> all{{QStringLiteral("Name"), QStringLiteral("SessionReport")}};
        all << params;
        return Open<TfrmEcSessionReport>(Command(TModuleCommand::mcOverView, all));
    }
    TfrmEcSessionReport* OpenSession()
    {
        // The register name has blanks around it on purpose: the caption is expected to show it
        // trimmed, as "(Desk 1)".
        return OpenReport({{QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                           {QStringLiteral("EcModuleName"), QStringLiteral("Clinic")},
                           {QStringLiteral("EcCashRegID"), QString::number(m_desk1)},
                           {QStringLiteral("EcCashRegName"), QStringLiteral("  Desk 1 ")},
                           {QStringLiteral("SessionID"), QString::number(m_trSession)}});
    }

    // Id of the closed session; 0 until SetUp has stored it.
    int m_trSession = 0;
};

TEST_P(EcSessionReportTest, TheSessionOpensOnItsCashCountingUnderItsCaption)
{
    TfrmEcSessionReport* report = OpenSession();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(m_closed, 0);
    EXPECT_EQ(report->Caption(), QStringLiteral("Session report %1 (Desk 1)").arg(m_trSession));
    // Only two tabs at first; the report tab comes when a report is asked for.
    ASSERT_EQ(report->TabControl().count(), 2);
    EXPECT_EQ(report->TabControl().tabText(0), QStringLiteral("Session accounting"));
    EXPECT_EQ(report->TabControl().tabText(1), QStringLiteral("Payment list"));
    EXPECT_FALSE(report->Accounting()->isHidden());
    EXPECT_TRUE(report->SessionList()->isHidden());
    EXPECT_TRUE(report->SlidePanel()->isHidden());
    // The session has an end time, so the cash counting must treat it as closed.
    EXPECT_FALSE(report->Accounting()->SessionOpen());
    EXPECT_GT(report->Accounting()->findChild<QTreeWidget*>()->topLevelItemCount(), 0) << "the session's events";
}

TEST_P(EcSessionReportTest, ThePaymentListTabLoadsTheSessionWithItsOptionsInTheSlidePanel)
{
    TfrmEcSessionReport* report = OpenSession();
    ASSERT_NE(report, nullptr);
    // Changing the tab bar's index is all the test does; the frame has to follow by itself,
    // without a call of ShowTab.
    report->TabControl().setCurrentIndex(TfrmEcSessionReport::tabPaymentList);
    EXPECT_TRUE(report->Accounting()->isHidden());
    EXPECT_FALSE(report->SessionList()->isHidden());
    EXPECT_FALSE(report->SlidePanel()->isHidden());
    // The options belong to the list frame but must sit inside the slide panel, so the parentage
    // is checked and not just the visibility.
    EXPECT_TRUE(report->SlidePanel()->isAncestorOf(report->SessionList()->PanelListSetting()));
    // No articles chosen in a report: both receipts with their lines.
    EXPECT_EQ(report->SessionList()->TransactionGrid().GetRowCount(), 4);

    // Going back must hide the panel again, since its options concern the payment list alone.
    report->TabControl().setCurrentIndex(TfrmEcSessionReport::tabAccounting);
    EXPECT_TRUE(report->SlidePanel()->isHidden());
}

TEST_P(EcSessionReportTest, OnlyTheReportTabPrintsThePaymentList)
{
    TfrmEcSessionReport* report = OpenSession();
    ASSERT_NE(report, nullptr);
    // Print is called on both other tabs before the one check, so a job from either of them would
    // fail it.
    report->TabControl().setCurrentIndex(TfrmEcSessionReport::tabPaymentList);
    report->Print();
    report->TabControl().setCurrentIndex(TfrmEcSessionReport::tabAccounting);
    report->Print();
    EXPECT_TRUE(m_printing.printer.printed.empty());

    // Qt signals are public, so the test emits the accounting frame's signal itself instead of
    // working its buttons.
    emit report->Accounting()->ShowReport();
    ASSERT_EQ(report->TabControl().count(), 3);
    EXPECT_EQ(report->TabControl().currentIndex(), TfrmEcSessionReport::tabReport);
    EXPECT_EQ(report->TabControl().tabText(2), QStringLiteral("Report"));
    emit report->Accounting()->ShowReport();
    EXPECT_EQ(report->TabControl().count(), 3) << "the report tab is added once";
    // Queued before Print, because the modal dialog would otherwise block the test with nobody to
    // accept it.
    test::OnNextModal<TFormSelectPrintOutOption>([](TFormSelectPrintOutOption& dialog) { dialog.accept(); });
    report->Print();
    EXPECT_EQ(m_printing.printer.printed.size(), 1u);
}

TEST_P(EcSessionReportTest, TheStandardReportShowsTheGenericReportWhoseItemsFilterThePaymentList)
{
    // A third receipt with an article of its own gives the filter something to tell apart: without
    // a filter the list would have 3 receipts + 3 lines = 6 rows, with it 2.
    const int visit = AddItemType(m_clinic, QStringLiteral("Visit"));
    const int article = AddArticle(m_clinic, QStringLiteral("77"), QStringLiteral("X-ray"),
                                   {AddTypedItem(visit, QStringLiteral("A1"))});
    AddStoredReceipt({m_trSession, m_desk1, m_clinic, m_norrby, At(5, 11), m_annaDataId, 1, {{article, 0, 50'0000}}});
    TfrmEcSessionReport* report = OpenSession();
    ASSERT_NE(report, nullptr);
    // The chooser supplies the report options in code, so the button click below runs through
    // without a user.
    report->Accounting()->SetOptionsChooser([](const QString&) {
        TSessionReportOptions options;
        options.byArticle = true;
        return std::optional<TSessionReportOptions>(options);
    });
    // The button is found by its caption, so a changed caption shows up as a failure of the tab
    // check that follows.
    for (QPushButton* button : report->Accounting()->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Standard report"))
            button->click();
    EXPECT_EQ(report->TabControl().currentIndex(), TfrmEcSessionReport::tabReport);
    EXPECT_FALSE(report->GenericReport()->isHidden());
    EXPECT_TRUE(report->Accounting()->isHidden());
    const QString text = report->GenericReport()->Report().toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Cash register:   Desk 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("X-ray")));

    // The articles of the item ticked in the report's item dialog filter the payment list.
    test::OnNextModal<TFormEditItemReport>([](TFormEditItemReport& dialog) {
        // The first top-level item stands for the only item type added here. Both the tick and the
        // filter box are set before accepting, as the filter is built from the ticked item's
        // articles.
        auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("ZVTreeListAutoReportDef"));
        tree->topLevelItem(0)->setCheckState(0, Qt::Checked);
        dialog.FilterCheck().setChecked(true);
        dialog.accept();
    });
    // Only the session id is filled in; the other fields keep their defaults.
    TCurrentAccounting accounting;
    accounting.TrSessionID = m_trSession;
    report->GenericReport()->RunSessionReport(accounting, true, false, true, false, false, false, nullptr);
    // The list is opened after the report has run, so it loads with the articles just chosen.
    report->TabControl().setCurrentIndex(TfrmEcSessionReport::tabPaymentList);
    EXPECT_TRUE(report->GenericReport()->isHidden());
    EXPECT_EQ(report->SessionList()->ArticleFilter(), QList<int>{article});
    EXPECT_EQ(report->SessionList()->TransactionGrid().GetRowCount(), 2) << "the X-ray receipt and its line";
}

TEST_P(EcSessionReportTest, TheDefinedReportOpensTheSessionsCustomReports)
{
    TfrmEcSessionReport* report = OpenSession();
    ASSERT_NE(report, nullptr);
    // The signal carries only zeros and empty texts, so the register, session and module expected
    // in the command must come from the frame.
    emit report->Accounting()->DefinedReport(0, QString(), 0, QString(), 0);
    ASSERT_EQ(m_executed.size(), 1);
    const auto command = Parsed(m_executed.first());
    EXPECT_EQ(ParamOf(*command, "Name"), QStringLiteral("CustReports"));
    EXPECT_EQ(ParamOf(*command, "EcCashRegID"), QString::number(m_desk1));
    EXPECT_EQ(ParamOf(*command, "TrSessionID"), QString::number(m_trSession));
    EXPECT_EQ(ParamOf(*command, "EcModuleName"), QStringLiteral("Clinic"));
}

TEST_P(EcSessionReportTest, WithoutAModuleTheCashRegisterIsChosenAndCancellingCloses)
{
    // The command below names no module, so the frame has to ask for a register while it opens.
    // Rejecting that form must close the frame exactly once, and the returned pointer is not used.
    test::OnNextModal<TFormOpenCashRegister>([](TFormOpenCashRegister& form) { form.reject(); });
    OpenReport({{QStringLiteral("SessionID"), QString::number(m_trSession)}});
    EXPECT_EQ(m_closed, 1);
}

TEST_P(EcSessionReportTest, APaymentOfTheClosedSessionIsCancelledInTheOpenOneOnlyWhenTheModuleAllowsIt)
{
    AddUndoType(EcClientFacade::kCancellationTypeTermList, QStringLiteral("Twice"));
    // Refused runs first because both passes use the same receipt: after an allowed cancellation
    // its row would already be there when the refused pass expects none.
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "allowed" : "refused");
        // The setting is written before the report opens, since the frame holds its module
        // settings as a member. The first pass stores 0 in the element, the second 1.
        SqlQuery(Db(),
                 QStringLiteral("UPDATE ec_modules SET settings = '<EcModuleCommonSettings><AllowCancelationInClosedSession>%1"
                                "</AllowCancelationInClosedSession></EcModuleCommonSettings>' WHERE ec_module_id = %2")
                     .arg(allowed ? 1 : 0)
                     .arg(m_clinic))
            .Exec();
        TfrmEcSessionReport* report = OpenSession();
        ASSERT_NE(report, nullptr);
        ASSERT_TRUE(report->SessionList()->OnCancel) << "the payment list offers the cancellation";
        EXPECT_FALSE(report->SessionList()->OnRefund);
        // The lowest id is the receipt SetUp stored first.
        const int card =
            SqlQuery(Db(), QStringLiteral("SELECT MIN(tr_main_id) FROM tr_mains WHERE tr_session_id = %1").arg(m_trSession))
                .ExecScalar()
                .toInt();
        TTrMain receipt(m_frameData, &m_party);
        ASSERT_TRUE(receipt.Load(card, EcModuleSettingsOf(QString())));
        // Only the allowed pass reaches the choice of a cancellation type; the refused one has to
        // stop at a message before it.
        if (allowed)
            test::OnNextModal<TFormCancelAndRefundType>([](TFormCancelAndRefundType& form) {
                // A type must be current before the button is clicked, and the button without
                // printout keeps printing out of this test.
                auto* types = form.findChild<QTreeWidget*>(QStringLiteral("cxGridCancelAndRefundType"));
                types->setCurrentItem(types->topLevelItem(0));
                form.findChild<QPushButton*>(QStringLiteral("ButtonNoPrintOut"))->click();
            });
        test::ScriptedDialogs dialogs;
        // Answers are queued ahead for up to two messages; the refusal text is looked up below as
        // the first recorded call.
        dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
        EXPECT_EQ(report->SessionList()->OnCancel(receipt), allowed);

        // Follows the link from the original receipt to the cancelling one and reads the session
        // that one was stored in.
        SqlQuery cancellation(Db(), QStringLiteral("SELECT m.tr_session_id FROM tr_cancellations c JOIN tr_mains m ON "
                                                   "m.tr_main_id = c.tr_main_id WHERE c.org_tr_main_id = %1")
                                        .arg(card));
        cancellation.Exec();
        // The row must exist exactly when cancelling is allowed; Next also moves to the row that
        // Value reads below.
        ASSERT_EQ(cancellation.Next(), allowed);
        if (allowed)
            EXPECT_NE(cancellation.Value(0).toInt(), m_trSession) << "stored in the register's open session";
        else
            EXPECT_EQ(dialogs.Calls().front().text, QStringLiteral("Can not cancel payment in closed session"));
        // The cancellation works in another session, and that must not leak into the session the
        // frame shows.
        EXPECT_EQ(report->Session().TrSessionID, m_trSession) << "the frame keeps showing its session";
        EXPECT_EQ(report->CanRefresh(), allowed);
        // Each pass gets a frame of its own; the report pointer must not be used after this.
        delete m_frame.data();
    }
}

// Runs every test above once for each database backend, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, EcSessionReportTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
