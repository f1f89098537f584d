/*
 * Drives the company invoice frame against a real database, once for each backend the suites are
 * instantiated with. The base fixture stores one company with pending articles, a removed article
 * and three linked invoices; the tests open the frame through a command string and read its tree,
 * buttons and counters. A derived fixture adds the item and payment types that registering an
 * invoice needs, and its tests check the stored rows with SQL. Modal dialogs block the call that
 * opens them, so their handlers and scripted answers are set up before the click. Commands the
 * frame sends out are read back from a recorded list.
 */
#include "EcCompanyFacade.h"
#include "CancelAndRefundType.h"
#include "EcPaymentType.h"
#include "ShowReceipt.h"
#include "EconomyCompanyInvoice.h"
#include "EconomyFrameWorld.h"
#include "HelpService.h"
#include "ManualClock.h"
#include "ModalDialogs.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "ScopedDefaultLocale.h"
#include "ScriptedDialogs.h"
#include "ServerTestData.h"
#include "TreeListModel.h"
#include "TreeListSpans.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using View = TfrmEconomyCompanyInvoice;

// The expected strings and counts in the tests rest on the rows stored by SetUp: two pending
// articles, one removed article, and three invoices of which the third cancels the second. Another
// row for the company here changes the group lists and counters checked below.
class EconomyCompanyInvoiceTest : public test::EconomyFrameWorld {
protected:
    void SetUp() override
    {
        // The base fixture creates the database and may skip the test. A skip does not leave this
        // function by itself, so IsSkipped has to be asked before anything uses Db().
        EconomyFrameWorld::SetUp();
        if (IsSkipped())
            return;
        // Makes the frame available to commands with the name CompanyInvoice. TearDown sets an
        // empty maker for the same key, so the registration does not outlast the test.
        RegisterEconomyCompanyInvoice();
        m_acme = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name) VALUES ('Acme AB') RETURNING address_id"))
                     .ExecScalar()
                     .toInt();
        // The removed article is dated between the two that stay pending, and its id is the
        // highest of the three. The pending group must therefore leave it out of the middle of the
        // date order, not just off the end.
        m_first = AddPendingLine(At(10), "Provtagning");
        m_second = AddPendingLine(At(12), "Vaccination");
        m_removed = AddPendingLine(At(11), "Intyg");
        // The removal goes through the facade instead of plain SQL. It hands out a data set whose
        // first row is edited; Post must come before the save call so that the article id is in
        // the row that is sent. Anna makes the call, which is why her id is later expected in the
        // deleted-by column.
        const FacadeDataSet mark = FacadeProxy::Call(Anna(), EcCompanyFacade::NewDeletedPendingArticle);
        mark->First();
        mark->Edit();
        mark->FieldByName(QStringLiteral("TrArticleID")).SetAsInteger(m_removed);
        mark->Post();
        FacadeProxy::Call(Anna(), EcCompanyFacade::SaveDeletedPendingArticle, *mark);
        // The invoices lie on rising dates and the first has two lines, the others one. A group
        // listing such as "|2", "Cancelled|1", "Cancelling|1" thus shows order, status and line
        // count at once.
        m_invoice = AddInvoice(At(3), 2);
        m_cancelled = AddInvoice(At(4), 1);
        m_cancelling = AddInvoice(At(5), 1);
        // One link row gives two statuses: the invoice in tr_main_id is the one that cancels and
        // shows "Cancelling", the one in org_tr_main_id shows "Cancelled". The first invoice has
        // no link, so its status stays empty.
        SqlQuery(Db(), QStringLiteral("INSERT INTO tr_cancellations (tr_main_id, org_tr_main_id, cancellation_type_id) "
                                      "VALUES (:main, :org, :type)"))
            .Bind(QStringLiteral("main"), m_cancelling)
            .Bind(QStringLiteral("org"), m_cancelled)
            .Bind(QStringLiteral("type"), AddUndoType(EcClientFacade::kCancellationTypeTermList, QStringLiteral("Twice")))
            .Exec();
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp. Setting an empty maker does not depend on the
        // registration having happened.
        EconomyFrameWorld::TearDown();
        TZVEconomyData::TFrameMakers::Set(TEconomyFrame::CompanyInvoice, {});
    }

    // The row gets a company and a module but no tr_main_id, which is what keeps it pending until
    // an invoice takes it up. The fee is stored in ten-thousandths: 1000000 is 100.00 kr.
    int AddPendingLine(const QDateTime& at, const char* name)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO tr_articles (ec_article_id, cancel_refund_status, sub_fee, "
                                             "sub_comp, sub_tax, ec_module_id, address_id, article_date, article_name, "
                                             "patient_id) VALUES (11, 0, 1000000, 0, 0, :module, :company, :at, :name, "
                                             ":patient) RETURNING tr_article_id"))
            .Bind(QStringLiteral("module"), m_clinic)
            .Bind(QStringLiteral("company"), m_acme)
            .Bind(QStringLiteral("at"), at)
            .Bind(QStringLiteral("name"), QString::fromLatin1(name))
            .Bind(QStringLiteral("patient"), m_marta)
            .ExecScalar()
            .toInt();
    }
    // A receipt of Desk 1 paid by the company with that many lines; its TrMainID.
    int AddInvoice(const QDateTime& at, int lineCount)
    {
        // Each invoice gets a cash session of its own that ends an hour after it starts. The
        // cancellation test depends on that: the session counts as closed when the frame is
        // opened.
        const int session = AddCashSession(m_desk1, at, at.addSecs(3600));
        // Repeats one line lineCount times at 500000, which is 50.00 kr. For two lines the sum is
        // 1000000, the same as the header fee written below.
        const QList<StoredLine> lines(lineCount, StoredLine{11, 0, 50'0000});
        const QList<int> stored = AddStoredReceipt({session, m_desk1, m_clinic, m_norrby, at, m_annaDataId, 2, lines});
        // The helper returns the ids of the stored lines, so the receipt's own id is looked up
        // through the first of them. lineCount must be at least 1, since first() requires a list
        // that is not empty.
        const int trMainId =
            Rows(QStringLiteral("SELECT tr_main_id FROM tr_articles WHERE tr_article_id = %1").arg(stored.first()))
                .first()
                .toInt();
        // Setting address_id is what makes the receipt an invoice of the company. The tax of
        // 123456 is 12.3456 kr, chosen with more than two decimals so that the display must round
        // it to 12.35.
        SqlQuery(Db(), QStringLiteral("UPDATE tr_mains SET address_id = :company, sub_fee = 1000000, sub_tax = 123456 WHERE "
                                      "tr_main_id = :main"))
            .Bind(QStringLiteral("company"), m_acme)
            .Bind(QStringLiteral("main"), trMainId)
            .Exec();
        return trMainId;
    }

    // Without an id the TrMainID parameter is left out altogether, not sent empty, so the frame
    // opens with no invoice to focus. No cash register is passed either; the session then has
    // EcCashRegID 0.
    View* OpenInvoice(const QString& trMainId = QString())
    {
        // The module name ends in a blank on purpose: the caption is expected to end in "Clinic",
        // so the frame has to trim it.
        QList<std::pair<QString, QString>> params = {{QStringLiteral("Name"), QStringLiteral("CompanyInvoice")},
                                                     {QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                                                     {QStringLiteral("EcModuleName"), QStringLiteral("Clinic ")},
                                                     {QStringLiteral("AddressID"), QString::number(m_acme)},
                                                     {QStringLiteral("AddressName"), QStringLiteral("Acme AB")}};
        if (!trMainId.isEmpty())
            params.append({QStringLiteral("TrMainID"), trMainId});
        return Open<View>(Command(TModuleCommand::mcOverView, params));
    }

    // The rows under the top-level group of that caption, each "column 1|column 6", and their children's count.
    static QStringList GroupRows(const TZVTreeList& list, const QString& caption, int column = View::colArticle)
    {
        // Walks all rows and keeps the direct children of the group. An invoice's lines are left
        // out because their parent is the invoice row, which is no group; they count only in the
        // number after the bar. A missing group and a group without rows both give an empty list.
        QStringList rows;
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow* row = list.GetRow(index);
            if (row->GetParent() && row->GetParent()->GetIsGroup() && CellText(row->GetParent(), 0) == caption)
                rows << CellText(row, column) + QStringLiteral("|") + QString::number(row->GetChildCount());
        }
        return rows;
    }
    // Rows without a parent are the groups, in display order. Tests rely on index 0 being the
    // pending group and index 1 the invoices.
    static QList<TZVTreeListRow*> TopRows(const TZVTreeList& list)
    {
        QList<TZVTreeListRow*> rows;
        for (int index = 0; index < list.GetRowCount(); ++index)
            if (!list.GetRow(index)->GetParent())
                rows << list.GetRow(index);
        return rows;
    }
    static int IndexOf(const TZVTreeList& list, int column, const QString& text) { return list.FindRow(column, text); }

    // Stands later than the invoices' one-hour sessions. As a member it is constructed before
    // SetUp runs.
    test::ManualClock m_clock{At(20, 14)};
    int m_acme = 0;
    int m_first = 0;
    int m_second = 0;
    int m_removed = 0;
    int m_invoice = 0;
    int m_cancelled = 0;
    int m_cancelling = 0;
};

// Checks the loaded tree from the groups down to the cells, then the sort order and the removed
// articles. The two options behave differently: the sort order takes effect at once, the box for
// removed articles only with the next load.
TEST_P(EconomyCompanyInvoiceTest, TheCompanysPendingArticlesAndInvoicesWithTheirLinesAndStatusRemovedOnesOnRequest)
{
    // Fixes the separators of the amount column to "100,00 kr" with a no-break space. The float
    // columns keep a point, "100.00", under the same locale.
    const test::ScopedDefaultLocale swedish("sv_SE");
    // Gives a patient to the lines of the first invoice only. The line of the cancelled invoice
    // stays without one and serves below as the empty case.
    SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET patient_id = :patient WHERE tr_main_id = :main"))
        .Bind(QStringLiteral("patient"), m_marta)
        .Bind(QStringLiteral("main"), m_invoice)
        .Exec();
    View* view = OpenInvoice();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Caption(), QStringLiteral("Company invoice - Acme AB - Clinic"));
    EXPECT_EQ(HelpContextOf(view), 113006);
    EXPECT_EQ(view->PendingCount(), 2);
    // The removed article is counted although the box is off and its group is not in the tree.
    EXPECT_EQ(view->DeletedCount(), 1);
    QStringList groups;
    for (const TZVTreeListRow* row : TopRows(view->List()))
        groups << CellText(row, 0) + QStringLiteral("|") + CellText(row, View::colGroup);
    EXPECT_EQ(groups, QStringList({"Pending invoice articles|GROUP_PENDING", "Invoices|GROUP_INVOICES"}));
    EXPECT_EQ(GroupRows(view->List(), QStringLiteral("Pending invoice articles")),
              QStringList({"Provtagning|0", "Vaccination|0"}));
    EXPECT_EQ(GroupRows(view->List(), QStringLiteral("Invoices"), View::colStatus),
              QStringList({"|2", "Cancelled|1", "Cancelling|1"}))
        << "ascending by date, each with its lines";
    const TZVTreeListRow* pending = view->List().GetRow(IndexOf(view->List(), View::colTrArticleID, QString::number(m_first)));
    EXPECT_EQ(CellText(pending, View::colType), QStringLiteral("P"));
    // A pending article has one blank between code number and name, where an invoice line has two;
    // the difference is expected, so the two texts can't share one constant.
    EXPECT_EQ(CellText(pending, View::colPatient), QStringLiteral("194803122383 Öberg, Märta"));
    const TZVTreeListRow* invoice = view->List().GetRow(IndexOf(view->List(), View::colTrMainID, QString::number(m_invoice)));
    EXPECT_EQ(CellText(invoice, View::colAmount), QStringLiteral("100,00\u00a0kr"));
    EXPECT_EQ(CellText(invoice, View::colFeeFloat), QStringLiteral("100.00"));
    EXPECT_EQ(CellText(invoice, View::colTaxFloat), QStringLiteral("12.35"));
    // The line's amount is part of the article text. Either decimal separator is accepted, so the
    // check covers the 500000 shown as 50.00 and not the formatting.
    EXPECT_EQ(CellText(invoice->GetChild(0), View::colArticle).endsWith(QStringLiteral(" 50.00")) ||
                  CellText(invoice->GetChild(0), View::colArticle).endsWith(QStringLiteral(" 50,00")),
              true);
    for (int line = 0; line < invoice->GetChildCount(); ++line)
        EXPECT_EQ(CellText(invoice->GetChild(line), View::colPatient), QStringLiteral("194803122383  Öberg, Märta"))
            << "an invoice line's code number and name, two blanks between them";
    const TZVTreeListRow* cancelled = view->List().GetRow(IndexOf(view->List(), View::colTrMainID, QString::number(m_cancelled)));
    EXPECT_EQ(CellText(cancelled->GetChild(0), View::colPatient), QString()) << "a line without patient";

    // The order is expected to reverse without ButtonUpdate being clicked.
    view->AscendingButton().setChecked(false);
    view->findChild<QRadioButton*>(QStringLiteral("RadioButtonDescending"))->setChecked(true);
    EXPECT_EQ(GroupRows(view->List(), QStringLiteral("Invoices"), View::colStatus),
              QStringList({"Cancelling|1", "Cancelled|1", "|2"}));

    view->ShowDeletedBox().setChecked(true);
    EXPECT_TRUE(GroupRows(view->List(), QStringLiteral("Deleted invoice articles")).isEmpty()) << "until the next reload";
    view->findChild<QPushButton*>(QStringLiteral("ButtonUpdate"))->click();
    EXPECT_EQ(GroupRows(view->List(), QStringLiteral("Deleted invoice articles")), QStringList({"Intyg|0"}));
    for (const TZVTreeListRow* group : TopRows(view->List()))
        EXPECT_TRUE(test::RunsAcross(view->List(), *group)) << CellText(group, 0).toStdString() << " keyed in a hidden column";
    const TZVTreeListRow* removed = view->List().GetRow(IndexOf(view->List(), View::colTrArticleID, QString::number(m_removed)));
    EXPECT_EQ(CellText(removed, View::colDeletedBy), QString::number(m_annaDataId));
    EXPECT_TRUE(CellText(removed, View::colStatus).startsWith(QStringLiteral("Deleted by ")));
}

// Ticking, the state of the buttons and deletion in one pass. With both articles ticked, one tick
// is taken away again, so that deletion must follow the ticks and not simply empty the group.
TEST_P(EconomyCompanyInvoiceTest, SelectAllTicksOnlyOpenPendingArticlesAndDeletingRemovesTheTickedOnes)
{
    View* view = OpenInvoice();
    ASSERT_NE(view, nullptr);
    // Checking the box loads nothing by itself; RefreshData brings in the removed article, which
    // SelectAllPending then has to pass over.
    view->ShowDeletedBox().setChecked(true);
    view->RefreshData();
    view->List().SelectFirstRow();
    view->SelectAllPending();
    QStringList ticked;
    for (int index = 0; index < view->List().GetRowCount(); ++index)
        if (view->List().GetRow(index)->GetChecked())
            ticked << CellText(view->List().GetRow(index), View::colTrArticleID);
    EXPECT_EQ(ticked, QStringList({QString::number(m_first), QString::number(m_second)})) << "the removed article stays unticked";
    EXPECT_TRUE(view->DeleteButton().isEnabled());
    EXPECT_FALSE(view->ViewButton().isEnabled());
    EXPECT_FALSE(view->ReportButton().isEnabled());

    view->List().GetRow(IndexOf(view->List(), View::colTrArticleID, QString::number(m_second)))->SetChecked(false);
    {
        test::ScriptedDialogs dialogs;
        // The answers are used in order: the first DeleteArticles call meets No and leaves the
        // count at 1, the second meets Yes. The ticks must survive the No, as they are not set
        // again in between.
        dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
        view->DeleteArticles();
        EXPECT_EQ(view->DeletedCount(), 1) << "No deletes nothing";
        view->DeleteArticles();
        ASSERT_EQ(dialogs.Calls().size(), 2u);
        EXPECT_EQ(dialogs.Calls().front().caption, QStringLiteral("Delete article"));
    }
    // Only the first article was still ticked, so pending goes from 2 to 1 and deleted from 1 to 2
    // after the reload.
    EXPECT_EQ(view->PendingCount(), 1);
    EXPECT_EQ(view->DeletedCount(), 2);
    EXPECT_EQ(GroupRows(view->List(), QStringLiteral("Pending invoice articles")), QStringList({"Vaccination|0"}));

    // One pending article is left. The first call ticks it; the second finds all of them ticked
    // and takes the ticks away.
    view->SelectAllPending();
    view->SelectAllPending();
    EXPECT_EQ(view->List().GetCheckedCount(), 0) << "a second time unticks them";
}

// The focus stays on an invoice while a pending article elsewhere is ticked and unticked. A tick
// outranks the focus: it turns deletion on and the invoice buttons off, and removing it brings the
// focused invoice's buttons back.
TEST_P(EconomyCompanyInvoiceTest, TheButtonsFollowACheckMarkOnceItHasFlipped)
{
    View* view = OpenInvoice(QString::number(m_cancelled));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->ReportButton().isEnabled()) << "an invoice is focused";
    ASSERT_FALSE(view->DeleteButton().isEnabled());
    TreeListModel& model = view->List().GetModel();
    // Goes through the model and its check state role, not through SetChecked, since the point is
    // that the buttons update without a call to UpdateInvoiceButtons.
    const QModelIndex pending = model.IndexOf(
        *view->List().GetRow(IndexOf(view->List(), View::colTrArticleID, QString::number(m_first))));
    // As a click on the row's box sets it, after the click itself was seen.
    const struct {
        Qt::CheckState state;
        bool deletable;
        bool invoiceShown;
    } steps[] = {{Qt::Checked, true, false}, {Qt::Unchecked, false, true}};
    // The steps build on each other: the second one unticks the row that the first has ticked.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.state);
        ASSERT_TRUE(model.setData(pending, step.state, Qt::CheckStateRole));
        EXPECT_EQ(view->DeleteButton().isEnabled(), step.deletable);
        EXPECT_EQ(view->ViewButton().isEnabled(), step.invoiceShown);
        EXPECT_EQ(view->ReportButton().isEnabled(), step.invoiceShown);
    }
}

// Covers a command that names an invoice, first one that exists and then an id that is not in the
// list.
TEST_P(EconomyCompanyInvoiceTest, TheInvoiceOfTheCommandIsFocusedAndItsReportOpened)
{
    View* view = OpenInvoice(QString::number(m_cancelled));
    ASSERT_NE(view, nullptr);
    const TZVTreeListRow* focused = view->List().GetRow(view->List().GetSelectedIndex());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(CellText(focused, View::colTrMainID), QString::number(m_cancelled));
    EXPECT_FALSE(TopRows(view->List()).at(0)->GetExpanded()) << "the pending group collapsed";
    EXPECT_TRUE(TopRows(view->List()).at(1)->GetExpanded());
    EXPECT_TRUE(view->ReportButton().isEnabled());
    EXPECT_FALSE(view->DeleteButton().isEnabled());
    EXPECT_EQ(view->GetModuleMenu(nullptr)->actions().first()->text(), QStringLiteral("View payment"));

    // The click is expected to send one command that carries the invoice, its shown number, the
    // company and the module, which the report frame gets as parameters. takeFirst empties the
    // list again.
    view->ReportButton().click();
    ASSERT_EQ(m_executed.size(), 1);
    const auto command = Parsed(m_executed.takeFirst());
    EXPECT_EQ(command->GetCommand(), TModuleCommand::mcOverView);
    EXPECT_EQ(ParamOf(*command, "Name"), QStringLiteral("EcReportDisplay"));
    EXPECT_EQ(ParamOf(*command, "TrMainID"), QString::number(m_cancelled));
    EXPECT_EQ(ParamOf(*command, "Number"), CellText(focused, View::colNo));
    EXPECT_EQ(ParamOf(*command, "AddressID"), QString::number(m_acme));
    EXPECT_EQ(ParamOf(*command, "AddressName"), QStringLiteral("Acme AB"));
    EXPECT_EQ(ParamOf(*command, "EcModuleID"), QString::number(m_clinic));

    // Closes the first frame before the next is opened; view and focused point into it and must
    // not be used from here on.
    delete m_frame.data();
    View* unknown = OpenInvoice(QStringLiteral("999999"));
    ASSERT_NE(unknown, nullptr);
    // With an unknown id the groups are still collapsed and expanded as usual, but no row is
    // focused. The report button is then off and there is no module menu, so GetModuleMenu returns
    // null.
    EXPECT_EQ(unknown->List().GetSelectedIndex(), -1);
    EXPECT_FALSE(TopRows(unknown->List()).at(0)->GetExpanded());
    EXPECT_TRUE(TopRows(unknown->List()).at(1)->GetExpanded());
    EXPECT_FALSE(unknown->ReportButton().isEnabled());
    EXPECT_EQ(unknown->GetModuleMenu(nullptr), nullptr);
}

TEST_P(EconomyCompanyInvoiceTest, IsTheSameFrameForTheSameModuleNameAndCompany)
{
    View* view = OpenInvoice();
    ASSERT_NE(view, nullptr);
    // The compared command carries no module name or company name, so a match may not depend on
    // them. The two checks differ in the address id alone.
    const auto same = [&](const QString& addressId) {
        return view->IsSameCommand(
            Parsed(Command(TModuleCommand::mcOverView, {{QStringLiteral("Name"), QStringLiteral("CompanyInvoice")},
                                                        {QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                                                        {QStringLiteral("AddressID"), addressId}}))
                ->ParamCommand()
                .ToString());
    };
    EXPECT_TRUE(same(QString::number(m_acme)));
    EXPECT_FALSE(same(QString::number(m_acme + 1)));
}

TEST_P(EconomyCompanyInvoiceTest, WithoutCompanyTheChosenOneIsShownAndCancellingTheChoiceClosesTheFrame)
{
    for (const bool chosen : {true, false}) {
        SCOPED_TRACE(chosen);
        TZVOpenModuleCommand command;
        command.Parse(Command(TModuleCommand::mcOverView, {{QStringLiteral("Name"), QStringLiteral("CompanyInvoice")},
                                                           {QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                                                           {QStringLiteral("EcModuleName"), QStringLiteral("Clinic")}}));
        // The frame is built by hand, as ChooseCompany has to be replaced after the constructor
        // and before InitializeFrame, which asks for the company when the command names none. The
        // close handler merely counts, so the frame can still be examined after it has asked to be
        // closed.
        auto view = std::make_unique<View>(m_frameData, command, &m_owner);
        int asked = 0;
        view->ChooseCompany = [&]() -> std::optional<std::pair<int, QString>> {
            ++asked;
            return chosen ? std::optional(std::pair(m_acme, QStringLiteral("Acme AB"))) : std::nullopt;
        };
        int closed = 0;
        view->SetOnClose([&](TZVFrame&) { ++closed; });
        view->InitializeFrame();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(closed, chosen ? 0 : 1);
        if (chosen) {
            EXPECT_EQ(view->Caption(), QStringLiteral("Company invoice - Acme AB - Clinic"));
            EXPECT_EQ(view->PendingCount(), 2);
        }
    }
}

// The chooser returns the same company id under another name. The caption must take the new name
// even though the id has not changed.
TEST_P(EconomyCompanyInvoiceTest, TheTabFollowsTheCaptionWhenAnotherCompanyIsOpened)
{
    View* view = OpenInvoice();
    ASSERT_NE(view, nullptr);
    QStringList shownCaptions;
    // Set after the frame has opened, so captions from opening are not recorded. Other state
    // changes are filtered out, and the list compared below allows exactly one caption change.
    view->SetOnStateChange([&shownCaptions](TZVFrame& frame, TFrameStates state, bool) {
        if (state == kFrameCaption)
            shownCaptions << frame.Caption();
    });
    view->ChooseCompany = [this]() -> std::optional<std::pair<int, QString>> {
        return std::pair(m_acme, QStringLiteral("Acme Health"));
    };
    view->findChild<QToolButton*>(QStringLiteral("btnOpenCompany"))->click();
    EXPECT_EQ(view->Caption(), QStringLiteral("Company invoice - Acme Health - Clinic"));
    EXPECT_EQ(shownCaptions, QStringList({view->Caption()}));
}

// Desk 1 invoices the company: the module's item type and its cash and invoice payment types.
class NewCompanyInvoiceTest : public EconomyCompanyInvoiceTest {
protected:
    void SetUp() override
    {
        // The base SetUp may have skipped the test and returned early, leaving no database to
        // insert into, so the check is repeated here.
        EconomyCompanyInvoiceTest::SetUp();
        if (IsSkipped())
            return;
        // A new invoice can't be registered in a module without item types.
        AddItemType(m_clinic, QStringLiteral("Visit type"));
        // The type number is bound once and fills both type and sort_order. Cash is 1 and Invoice
        // is 2, the values that the tests expect in ec_payment_type.
        for (const auto& [name, type] : {std::pair{"Cash", 1}, std::pair{"Invoice", 2}})
            SqlQuery(Db(), QStringLiteral("INSERT INTO ec_payment_types (ec_module_id, name, type, sort_order) VALUES "
                                          "(:module, :name, :type, :type)"))
                .Bind(QStringLiteral("module"), m_clinic)
                .Bind(QStringLiteral("name"), QString::fromLatin1(name))
                .Bind(QStringLiteral("type"), type)
                .Exec();
    }
    // Differs from OpenInvoice by naming a cash register, so that a new invoice or a refund has
    // one and needs no chooser.
    View* OpenAtDesk()
    {
        return Open<View>(Command(TModuleCommand::mcOverView, {{QStringLiteral("Name"), QStringLiteral("CompanyInvoice")},
                                                               {QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                                                               {QStringLiteral("EcModuleName"), QStringLiteral("Clinic")},
                                                               {QStringLiteral("EcCashRegID"), QString::number(m_desk1)},
                                                               {QStringLiteral("EcCashRegName"), QStringLiteral("Desk 1")},
                                                               {QStringLiteral("AddressID"), QString::number(m_acme)},
                                                               {QStringLiteral("AddressName"), QStringLiteral("Acme AB")}}));
    }
    // Updates the buttons explicitly after moving the focus in code, so a test can check or click
    // them straight away.
    static void Focus(View& view, int column, const QString& text)
    {
        view.List().SetSelectedIndex(view.List().FindRow(column, text));
        view.UpdateInvoiceButtons();
    }
    // The next type dialog of a cancellation or refund: its first type, "&No print out".
    static void AnswerFirstUndoTypeWithoutPrintout()
    {
        // Must be called before the click that opens the type dialog. It takes the first type
        // listed, so a type for the action in question has to be stored: SetUp adds one for
        // cancellations, a refund test adds its own.
        test::OnNextModal<TFormCancelAndRefundType>([](TFormCancelAndRefundType& form) {
            auto* types = form.findChild<QTreeWidget*>(QStringLiteral("cxGridCancelAndRefundType"));
            types->setCurrentItem(types->topLevelItem(0));
            form.findChild<QPushButton*>(QStringLiteral("ButtonNoPrintOut"))->click();
        });
    }
    QString InvoiceOf(int trArticleId)
    {
        // A pending article has a null tr_main_id and gives "0". An article that does not exist
        // gives an empty string, because value(0) of an empty list is a default one.
        return Rows(QStringLiteral("SELECT COALESCE(tr_main_id, 0) FROM tr_articles WHERE tr_article_id = %1").arg(trArticleId))
            .value(0);
    }
};

// Follows one ticked article from the payment dialog to the stored receipt, the reloaded tree and
// the report command. The second article stays unticked to show that the rest of the group is not
// swept in.
TEST_P(NewCompanyInvoiceTest, TheTickedPendingArticlesBecomeOneInvoiceOfTheCompanyWhoseReportIsOffered)
{
    View* view = OpenAtDesk();
    ASSERT_NE(view, nullptr);
    Focus(*view, View::colTrArticleID, QString::number(m_first));
    view->List().GetRow(view->List().GetSelectedIndex())->SetChecked(true);
    view->UpdateInvoiceButtons();
    ASSERT_TRUE(view->NewInvoiceButton().isEnabled());
    // The handler runs inside the click on the new invoice button further down. It checks that
    // Cash is not offered although the module has it, and selects the payment type before it
    // presses the register button.
    test::OnNextModal<TFormPaymentType>([](TFormPaymentType& payment) {
        QStringList offered;
        for (int row = 0; row < payment.Grid().topLevelItemCount(); ++row)
            offered << payment.Grid().topLevelItem(row)->text(0).trimmed();
        EXPECT_EQ(offered, QStringList({"Invoice"})) << "invoice kinds only";
        EXPECT_TRUE(payment.CompanyButton().isChecked());
        EXPECT_TRUE(payment.PayingPartyGroup().isHidden());
        EXPECT_FALSE(payment.SaveOnlyButton().isEnabled());
        payment.Grid().setCurrentItem(payment.Grid().topLevelItem(0));
        payment.findChild<QPushButton*>(QStringLiteral("btnRegisterWithoutPrinting"))->click();
    });
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    // Drops commands sent before the click, so that the single one counted at the end is the
    // report opened by the Yes.
    m_executed.clear();
    view->NewInvoiceButton().click();

    EXPECT_EQ(dialogs.Texts(), QStringList({"Do you want to view/print invoice report"}));
    const QString invoice = InvoiceOf(m_first);
    EXPECT_NE(invoice, QStringLiteral("0"));
    // The columns come back joined by bars: company, payment type 2 for Invoice, Desk 1, and a fee
    // of 1000000 from the one ticked article.
    EXPECT_EQ(Rows(QStringLiteral("SELECT address_id, ec_payment_type, ec_cash_reg_id, sub_fee FROM tr_mains WHERE "
                                  "tr_main_id = %1")
                       .arg(invoice)),
              QStringList({QStringLiteral("%1|2|%2|1000000").arg(m_acme).arg(m_desk1)}));
    EXPECT_EQ(InvoiceOf(m_second), QStringLiteral("0")) << "an article not ticked stays pending";
    EXPECT_EQ(GroupRows(view->List(), QStringLiteral("Pending invoice articles")), QStringList({"Vaccination|0"}))
        << "the lists are loaded again";
    ASSERT_EQ(m_executed.size(), 1);
    const auto report = Parsed(m_executed.takeFirst());
    EXPECT_EQ(ParamOf(*report, "Name"), QStringLiteral("EcReportDisplay"));
    EXPECT_EQ(ParamOf(*report, "TrMainID"), invoice);
}

// Two ways to end without an invoice: nothing to register, and a payment dialog that is cancelled.
TEST_P(NewCompanyInvoiceTest, WithoutAPendingArticleNothingIsInvoicedAndCancelStoresNothing)
{
    View* view = OpenAtDesk();
    ASSERT_NE(view, nullptr);
    Focus(*view, View::colTrMainID, QString::number(m_invoice));
    EXPECT_FALSE(view->NewInvoiceButton().isEnabled());
    {
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrOk);
        // Called directly because the button is disabled. An invoice row in focus does not count
        // as an article to register, so the user gets a message and the call returns false.
        EXPECT_FALSE(view->NewInvoice());
        EXPECT_EQ(dialogs.Texts(), QStringList({"Mark articles to include in registration."}));
        EXPECT_EQ(dialogs.Calls().at(0).caption, QStringLiteral("Company invoice"));
    }
    // With nothing ticked, the focused pending article is taken, so this time the payment dialog
    // does open. Rejecting it must leave the article pending and the receipts at the three from
    // SetUp.
    Focus(*view, View::colTrArticleID, QString::number(m_second));
    test::OnNextModal<TFormPaymentType>([](TFormPaymentType& payment) { payment.reject(); });
    EXPECT_FALSE(view->NewInvoice()) << "the focused pending article, until the payment is cancelled";
    EXPECT_EQ(InvoiceOf(m_second), QStringLiteral("0"));
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("tr_mains")), 3);
}

TEST_P(NewCompanyInvoiceTest, AnInvoiceShownIsCancelledInItsOwnSessionUnlessTheModuleAllowsAClosedOne)
{
    // SetUp has already stored one cancellation, so the checks compare with the count from before
    // and not with zero.
    const auto cancellations = [this] { return test::CoreRows(Db()).Count(QStringLiteral("tr_cancellations")); };
    const int before = cancellations();
    // The refused case comes first: it leaves the invoice untouched for the second pass, which
    // does cancel it.
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        // Written before the frame is opened, and each pass opens a new frame, so the changed
        // setting is the one in force.
        SqlQuery(Db(), QStringLiteral("UPDATE ec_modules SET settings = :settings WHERE ec_module_id = :module"))
            .Bind(QStringLiteral("settings"),
                  QStringLiteral("<EcModuleCommonSettings><AllowCancelationInClosedSession>%1</AllowCancelationInClosedSession>"
                                 "</EcModuleCommonSettings>")
                      .arg(allowed ? 1 : 0))
            .Bind(QStringLiteral("module"), m_clinic)
            .Exec();
        View* view = OpenInvoice();
        ASSERT_NE(view, nullptr);
        Focus(*view, View::colTrMainID, QString::number(m_invoice));
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrOk);
        test::OnNextModal<TFormShowReceipt>([allowed](TFormShowReceipt& shown) {
            // The refused pass ends in a message before a cancellation type is asked for, so the
            // type dialog's handler is prepared only when that dialog will come.
            if (allowed)
                AnswerFirstUndoTypeWithoutPrintout();
            shown.findChild<QPushButton*>(QStringLiteral("ButtonCancellation"))->click();
            // Closes the receipt dialog, which stays open after the cancellation; without this
            // ViewButton's click would not return.
            shown.reject();
        });
        view->ViewButton().click();
        EXPECT_EQ(dialogs.Texts(), allowed ? QStringList({"Payment cancellation complete"})
                                           : QStringList({"Can not cancel payment in closed session"}));
        EXPECT_EQ(cancellations(), before + (allowed ? 1 : 0));
        // The cancellation takes place in the invoice's own session, which has a cash register.
        // The frame was opened without one and must have that state back afterwards.
        EXPECT_EQ(view->Session().EcCashRegID, 0) << "the frame's session is back without a cash register";
        delete view;
    }
}

// Unlike a cancellation, the refund is booked at the frame's cash register, so the frame is opened
// with Desk 1 and the closed session of the invoice is no obstacle.
TEST_P(NewCompanyInvoiceTest, AnInvoiceShownIsRefundedInCashAtTheFramesCashRegister)
{
    // The types of refunds and cancellations are separate lists, and SetUp fills the latter only.
    // Without this row the type dialog would have no first item to select.
    AddUndoType(EcClientFacade::kRefundTypeTermList, QStringLiteral("Wrong article"));
    View* view = OpenAtDesk();
    ASSERT_NE(view, nullptr);
    Focus(*view, View::colTrMainID, QString::number(m_invoice));
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    test::OnNextModal<TFormShowReceipt>([](TFormShowReceipt& shown) {
        AnswerFirstUndoTypeWithoutPrintout();
        shown.findChild<QPushButton*>(QStringLiteral("ButtonRefund"))->click();
        shown.reject();
    });
    view->ViewButton().click();
    EXPECT_EQ(dialogs.Texts(), QStringList({"Payment refunding is complete"}));
    // The refund row links the new receipt in tr_main_id to the invoice in org_tr_main_id. The new
    // receipt has payment type 1, Cash, although the invoice type exists too, and the invoice's
    // fee of 1000000 with its sign reversed.
    EXPECT_EQ(Rows(QStringLiteral("SELECT m.ec_payment_type, m.ec_cash_reg_id, m.address_id, m.sub_fee FROM tr_refunds r "
                                  "JOIN tr_mains m ON m.tr_main_id = r.tr_main_id WHERE r.org_tr_main_id = %1")
                       .arg(m_invoice)),
              QStringList({QStringLiteral("1|%1|%2|-1000000").arg(m_desk1).arg(m_acme)}))
        << "paid back in cash, to the company";
}

// Each parameterised suite needs its own instantiation. The derived fixture inherits the setup and
// helpers but not the base suite's tests, so those do not run a second time here.
INSTANTIATE_TEST_SUITE_P(Backends, NewCompanyInvoiceTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

INSTANTIATE_TEST_SUITE_P(Backends, EconomyCompanyInvoiceTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
