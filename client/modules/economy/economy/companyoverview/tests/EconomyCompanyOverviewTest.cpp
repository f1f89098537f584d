/*
 * Runs the company list against a database filled with four companies, each standing for one case:
 * articles not invoiced, a stored receipt, an article later than the clock's day and a cancelled
 * one. The fixture registers the frame, adds the rows and opens the list through an overview
 * command, as a menu would. The tests then change the dates or the radio button, click Update and
 * compare the rows of the tree. Commands the frame sends are read from m_executed, which the tests
 * empty by taking from it. The whole suite runs once for each database backend.
 */
#include "EcCompanyFacade.h"
#include "EconomyCompanyOverview.h"
#include "EconomyFrameWorld.h"
#include "ManualClock.h"
#include "OverviewRows.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "ServerTestData.h"
#include "ZVCustomSettings.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"
#include "ZVSlidePanel.h"

#include <QAction>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using View = TfrmEconomyCompanyOverview;

// Stored as cancel_refund_status of Dala's line. That line has the same day as Acme's first one,
// so the status is what keeps Dala out of the expected lists.
constexpr int kCancelledLine = 4;

// The days are chosen around the clock's day 20: Acme has pending lines on days 10 and 12, Café on
// day 25, Dala a cancelled line on day 10, and Bygg a receipt on day 3. Moving a date limit across
// one of these days changes which companies are expected.
class EconomyCompanyOverviewTest : public test::EconomyFrameWorld {
protected:
    void SetUp() override
    {
        EconomyFrameWorld::SetUp();
        // A skip in the base SetUp ends just that function, so without this check the inserts
        // would go on without a prepared world.
        if (IsSkipped())
            return;
        RegisterEconomyCompanyOverview();
        m_acme = AddCompany("Acme AB");
        m_bygg = AddCompany("Bygg AB");
        m_cafe = AddCompany("Café AB");
        m_dala = AddCompany("Dala AB");
        AddPendingLine(m_acme, At(10), 0);
        AddPendingLine(m_acme, At(12), 0);
        AddPendingLine(m_cafe, At(25), 0);
        AddPendingLine(m_dala, At(10), kCancelledLine);
        const int session = AddCashSession(m_desk1, At(3), At(3, 17));
        // The receipt is stored first and its line IDs come back; the update below finds the
        // receipt through the first line and makes Bygg its company. Bygg thus has a receipt but
        // no pending line, and shows up in the period list alone.
        const QList<int> lines = AddStoredReceipt({session, m_desk1, m_clinic, m_norrby, At(3), m_annaDataId, 1, {{11, 0, 100}}});
        SqlQuery(Db(), QStringLiteral("UPDATE tr_mains SET address_id = :company WHERE tr_main_id = (SELECT tr_main_id "
                                      "FROM tr_articles WHERE tr_article_id = :line)"))
            .Bind(QStringLiteral("company"), m_bygg)
            .Bind(QStringLiteral("line"), lines.first())
            .Exec();
    }
    void TearDown() override
    {
        EconomyFrameWorld::TearDown();
        // The frame makers are static and outlive the fixture, so the entry for this frame is
        // emptied again. GoogleTest calls TearDown after a skipped SetUp too, where this does no
        // harm.
        TZVEconomyData::TFrameMakers::Set(TEconomyFrame::CompanyOverview, {});
    }

    // Gives the new address_id, which the tests compare with the hidden ID column and with the
    // AddressID parameter.
    int AddCompany(const char* name)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name) VALUES (:name) RETURNING address_id"))
            .Bind(QStringLiteral("name"), QString::fromUtf8(name))
            .ExecScalar()
            .toInt();
    }
    // Inserts an article line without naming a receipt (tr_main_id), which is what makes it
    // pending. The day and the status are the parts that differ between the companies; the
    // article, amounts and module are the same for them all.
    void AddPendingLine(int addressId, const QDateTime& at, int cancelRefundStatus)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO tr_articles (ec_article_id, cancel_refund_status, sub_fee, sub_comp, "
                                      "sub_tax, ec_module_id, address_id, article_date) VALUES (11, :status, 100, 0, 0, "
                                      ":module, :company, :at)"))
            .Bind(QStringLiteral("status"), cancelRefundStatus)
            .Bind(QStringLiteral("module"), m_clinic)
            .Bind(QStringLiteral("company"), addressId)
            .Bind(QStringLiteral("at"), at)
            .Exec();
    }

    // Name picks the frame, and the two module parameters come back in the caption and in the
    // command that opens the invoice.
    View* OpenList()
    {
        return Open<View>(Command(TModuleCommand::mcOverView, {{QStringLiteral("Name"), QStringLiteral("CompanyOverview")},
                                                               {QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                                                               {QStringLiteral("EcModuleName"), QStringLiteral("Clinic")}}));
    }

    // The companies under the group row, each "name|AddressID".
    static QStringList Companies(const TZVTreeList& list)
    {
        // The rows are kept in the order of the list, so comparing with a QStringList checks the
        // sorting as well as the content. The ID in the text tells apart companies that share a
        // name.
        QStringList companies;
        for (int index = 0; index < list.GetRowCount(); ++index)
            if (!list.GetRow(index)->GetIsGroup())
                companies << CellText(list.GetRow(index), View::colCompany) + QStringLiteral("|") +
                                 CellText(list.GetRow(index), View::colAddressID);
        return companies;
    }
    // Finds the button by its object name and clicks it as a user would, so the frame's own
    // connection is tested and not LoadList directly.
    static void Update(View& view) { view.findChild<QPushButton*>(QStringLiteral("ButtonUpdate"))->click(); }
    QString Company(int id, const char* name) const
    {
        return QString::fromUtf8(name) + QStringLiteral("|") + QString::number(id);
    }

    // Holds the time still, so the default dates and the expected lists don't depend on the day
    // the tests run.
    test::ManualClock m_clock{At(20, 14)};
    int m_acme = 0;
    int m_bygg = 0;
    int m_cafe = 0;
    int m_dala = 0;
};

TEST_P(EconomyCompanyOverviewTest, TheCompaniesWithArticlesNotInvoicedOrWithinThePeriodOnUpdate)
{
    View* view = OpenList();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Caption(), QStringLiteral("Company list (Clinic)"));
    ASSERT_GT(view->List().GetRowCount(), 0);
    const TZVTreeListRow* group = view->List().GetRow(0);
    EXPECT_TRUE(group->GetIsGroup());
    EXPECT_EQ(CellText(group, 0), QStringLiteral("Companies with invoices/pending articles within period"));
    // Up to day 20 Acme qualifies with days 10 and 12. Café's line is five days too late, Dala's
    // is cancelled and Bygg has nothing pending.
    EXPECT_EQ(Companies(view->List()), QStringList{Company(m_acme, "Acme AB")});
    EXPECT_EQ(view->UpToDate().date(), At(20).date());
    EXPECT_EQ(view->FromDate().date(), At(20).date().addDays(-180));

    view->PeriodButton().setChecked(true);
    EXPECT_EQ(Companies(view->List()), QStringList{Company(m_acme, "Acme AB")}) << "nothing changes before Update";
    Update(*view);
    // The default period reaches back 180 days from day 20, so it also takes in Bygg's receipt of
    // day 3.
    EXPECT_EQ(Companies(view->List()), QStringList({Company(m_acme, "Acme AB"), Company(m_bygg, "Bygg AB")}));
    view->ToDate().setDate(At(30).date());
    // From day 11 to day 30 Acme stays through its line of day 12 although day 10 is now outside,
    // Bygg's day 3 drops out and Café's day 25 comes in.
    view->FromDate().setDate(At(11).date());
    Update(*view);
    EXPECT_EQ(Companies(view->List()), QStringList({Company(m_acme, "Acme AB"), Company(m_cafe, "Café AB")}));

    // Calls the facade without the frame, for a module added just now. The user has been given no
    // place in it, so the call must be refused by the server side and not merely hidden by the
    // client.
    const FacadeSession bo{kEmbeddedServerName, m_bo, m_soderby};
    const int dental = AddEcModule(QStringLiteral("Dental"));
    EXPECT_EQ(test::FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(bo, EcCompanyFacade::GetCompaniesWithPendingArticles, dental, At(20)); }),
              EcClientFacade::kNotEcModuleUserCode);
}

TEST_P(EconomyCompanyOverviewTest, TheSelectionShowsItsChoicesLabelsAndDatesWhole)
{
    View* view = OpenList();
    ASSERT_NE(view, nullptr);
    // The panel is slid out first so that its contents are measured at their shown size. An empty
    // result means that no text is cut.
    view->SlidePanel()->SlideOutNow();
    EXPECT_EQ(test::CutTexts(*view, *view->SlidePanel()->Client()), "");
}

TEST_P(EconomyCompanyOverviewTest, OnlyACompanyRowOpensItsInvoiceAndTheGroupRowStaysAloneWithoutCompanies)
{
    View* view = OpenList();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->ViewButton().isEnabled()) << "the first company is selected";
    view->ViewAction().trigger();
    ASSERT_EQ(m_executed.size(), 1);
    // Taking the command out leaves m_executed empty, which the last check of this test relies on
    // to show that nothing more was sent.
    const auto command = Parsed(m_executed.takeFirst());
    EXPECT_EQ(command->GetCommand(), TModuleCommand::mcOverView);
    EXPECT_EQ(ParamOf(*command, "Name"), QStringLiteral("CompanyInvoice"));
    EXPECT_EQ(ParamOf(*command, "AddressID"), QString::number(m_acme));
    EXPECT_EQ(ParamOf(*command, "AddressName"), QStringLiteral("Acme AB"));
    EXPECT_EQ(ParamOf(*command, "EcModuleID"), QString::number(m_clinic));
    EXPECT_EQ(ParamOf(*command, "EcModuleName"), QStringLiteral("Clinic"));
    EXPECT_EQ(ParamOf(*command, "EcCashRegID"), QStringLiteral("0"));
    EXPECT_EQ(ParamOf(*command, "SessionID"), QStringLiteral("0"));

    // Day 5 lies before Acme's first line on day 10, so the group row is the only row left.
    view->UpToDate().setDate(At(5).date());
    Update(*view);
    EXPECT_EQ(view->List().GetRowCount(), 1);
    view->List().SetSelectedIndex(0);
    EXPECT_FALSE(view->ViewButton().isEnabled());
    EXPECT_FALSE(view->ViewAction().isEnabled());
    // Called directly, past the disabled button and action, to show that the method itself refuses
    // a group row.
    EXPECT_FALSE(view->ViewCompanyInvoice());
    EXPECT_TRUE(m_executed.isEmpty());
}

TEST_P(EconomyCompanyOverviewTest, ThePreviewsMinimisedStateIsKeptInTheLocalSettings)
{
    View* view = OpenList();
    ASSERT_NE(view, nullptr);
    TRegItem item(QStringLiteral("local"));
    // Both states are saved in turn to the same item, so the second pass also shows that the older
    // value is overwritten.
    for (const bool minimised : {true, false}) {
        SCOPED_TRACE(minimised);
        // TogglePreview flips the state, so it is called just when the preview isn't already in
        // the wanted one.
        if (view->PreViewSlide()->IsMiniMized() != minimised)
            view->TogglePreview();
        view->SaveLocalSettings(item);
        EXPECT_EQ(TZVCustomSettings(&item).ReadString(QStringLiteral("PreView"), QString()),
                  minimised ? QStringLiteral("-1") : QStringLiteral("0"));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, EconomyCompanyOverviewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
