/*
 * Tests the list and the view of collective bills against each backend, with the fixture's own
 * bills. SetUp saves two bills and makes three collective bills from them, whose ids the tests
 * compare with the hidden id column. Printing goes to a recording runner whose answer a test can
 * change, and opened commands are read from m_executed. The sending test adds a billing service
 * that is at first not started.
 */
#include "DataRowLinks.h"
#include "EDkBillingReceivers.h"
#include "EDkCasebookTest.h"
#include "EmbeddedFacadeFixture.h"
#include "EDkDataSetCombo.h"
#include "EDkTexts.h"
#include "EconomyDk.h"
#include "EconomyDk_CollectiveBill_View.h"
#include "EconomyDk_CollectiveBills.h"
#include "OpenModuleCommand.h"
#include "RecordedReport.h"
#include "SqlQuery.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QToolButton>
#include "PreViewSlide.h"
#include <gtest/gtest.h>

#include <tuple>
#include <utility>

namespace qor {
namespace {

using namespace economydk;
using List = TfrmEconomyDkCollectiveBills;

// Anna works under Region only. Märta has closed, reimbursed bills of 2 November and
// 3 December; Region's collective bills are November, December and again November (empty).
class EDkCollectiveBillListTest : public test::EDkCasebookTest {
protected:
    // A skip in the base SetUp returns only from that function, so it is checked again before any
    // data is saved. The bills come before the collective bills, which gather what exists when
    // they are made: the first November one takes the November bill and leaves none for the
    // second.
    void SetUp() override
    {
        EDkCasebookTest::SetUp();
        if (IsSkipped())
            return;
        LeaveSouth();
        // Amounts are in ten-thousandths, so 80'0000 is 80.00.
        SaveRegionBill(QDate(2026, 11, 2), 0, 80'0000, true);
        SaveRegionBill(QDate(2026, 12, 3), 0, 60'0000, true);
        m_november = Make(QDate(2026, 11, 1), QDate(2026, 11, 30));
        m_december = Make(QDate(2026, 12, 1), QDate(2026, 12, 31));
        m_novemberAgain = Make(QDate(2026, 11, 1), QDate(2026, 11, 30));
    }

    // Both ends are the start of their day. With times at midnight, the view shows the period as
    // dates alone.
    int Make(const QDate& from, const QDate& to)
    {
        return Anna().CreateCollectiveBill(m_region, from.startOfDay(), to.startOfDay());
    }

    // The runner is set before the frame starts, and replaces real printing by a record of the
    // report and its directPrint flag. It captures the fixture, so the list must not outlive the
    // test.
    std::unique_ptr<List> OpenList()
    {
        auto list = std::make_unique<List>(*m_module);
        list->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << test::RecordReport(report, directPrint);
            return m_printAnswer;
        });
        Start(*list, TViewState::vsNone);
        return list;
    }

    // Ids in the order of the rows, read from the hidden column, so a comparison checks content
    // and sorting together.
    static QList<int> Listed(const List& list)
    {
        QList<int> ids;
        for (int index = 0; index < list.List().GetRowCount(); ++index)
            ids << list.List().GetRow(index)->GetCell(List::colId)->GetText().toInt();
        return ids;
    }

    int m_november = 0;
    int m_december = 0;
    int m_novemberAgain = 0;
    // What the runner reports back; false stands for a cancelled print dialog.
    bool m_printAnswer = true;
    QList<test::TRecordedReport> m_printed;
};

TEST_P(EDkCollectiveBillListTest, TheListShowsTheLatestPeriodFirstAndTheNewestOfAPeriodFirst)
{
    auto list = OpenList();
    EXPECT_EQ(list->AgreementCombo().currentText(), "Region") << "the only agreement";
    // The two November bills have equal periods, so their order here shows that the one made later
    // comes first.
    EXPECT_EQ(Listed(*list), (QList<int>{m_december, m_novemberAgain, m_november}));
    const TZVTreeListRow& december = *list->List().GetRow(0);
    EXPECT_EQ(december.GetCell(List::colPeriod)->GetText(),
              PeriodText(true, false, false, QDate(2026, 12, 1), QDate(2026, 12, 31)));
    // Without this, the comparison above would also hold if both texts were empty.
    EXPECT_FALSE(december.GetCell(List::colPeriod)->GetText().isEmpty());
    EXPECT_EQ(december.GetCell(List::colAgreement)->GetText(), "Region");
    EXPECT_EQ(december.GetCell(List::colCreatedBy)->GetText(), m_session.GetUserByDataID(m_annaDataId).Initial());
}

TEST_P(EDkCollectiveBillListTest, ThePreviewStartsMinimised)
{
    EXPECT_TRUE(OpenList()->PreViewSlide()->IsMiniMized());
}

TEST_P(EDkCollectiveBillListTest, ViewOpensTheFocusedCollectiveBillWithoutSending)
{
    auto list = OpenList();
    // Row 1 is the second November bill. Opening the list selects row 0, so a different row shows
    // that View follows the focus.
    list->List().SetSelectedIndex(1);
    // Drops whatever was executed while the list opened, so that the count below covers the click
    // alone.
    m_executed.clear();
    list->findChild<QToolButton*>(QStringLiteral("btnView"))->click();
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(m_executed.first());
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcView);
    EXPECT_EQ(command.ParamCommand().DataRowID(), m_novemberAgain);
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("Module")), "CollectiveBills");
    // An index of -1 means the parameter is absent, so the opened view will not send.
    EXPECT_EQ(command.ParamCommand().ParamList().IndexOfParam(QStringLiteral("SendCollectiveBill")), -1);
}

TEST_P(EDkCollectiveBillListTest, PrintingPrintsTheListOrEachCheckedOneUntilOneIsNotPrinted)
{
    auto list = OpenList();
    list->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed.at(0).name, "EconomyDk_CollectiveBill_List");
    EXPECT_EQ(m_printed.at(0).rows.size(), 3);

    m_printed.clear();
    // Rows 0 and 2 are December and the first November bill; the unchecked row between them must
    // not be printed, hence two records.
    list->List().GetRow(0)->SetChecked(true);
    list->List().GetRow(2)->SetChecked(true);
    list->Print();
    ASSERT_EQ(m_printed.size(), 2);
    EXPECT_EQ(m_printed.at(0).name, "EconomyDk_CollectiveBill");
    EXPECT_EQ(m_printed.at(0).mainName, "Bills");
    EXPECT_EQ(m_printed.at(0).rows.size(), 1) << "December's bill";
    EXPECT_FALSE(m_printed.at(0).directPrint);
    EXPECT_TRUE(m_printed.at(1).directPrint) << "after a printed one";

    // The same two rows are still checked. Only the answer changes, and the false for the first
    // one must stop the second.
    m_printed.clear();
    m_printAnswer = false;
    list->Print();
    EXPECT_EQ(m_printed.size(), 1) << "the first dialog was cancelled";
}

TEST_P(EDkCollectiveBillListTest, AMadeCollectiveBillRefreshesTheList)
{
    auto list = OpenList();
    // Made directly at the service, so the open list does not show it until it is notified.
    const int january = Make(QDate(2027, 1, 1), QDate(2027, 1, 31));
    // DoModuleNotify is protected in the list class, so it is called through the base class
    // reference.
    TZVBusClient& client = *list;
    // 1 is a value the list does not react to; 4 is the one for a collective bill made.
    client.DoModuleNotify(1);
    EXPECT_FALSE(Listed(*list).contains(january));
    client.DoModuleNotify(4);
    EXPECT_EQ(Listed(*list).first(), january);
}

TEST_P(EDkCollectiveBillListTest, TheViewShowsTheAgreementPeriodTotalsAndCardShares)
{
    TfrmEconomyDkViewCollectiveBill view(*m_module);
    Start(view, TViewState::vsView, m_november);
    EXPECT_EQ(view.AgreementNameLabel().text(), "Region");
    EXPECT_EQ(view.TimePeriodLabel().text(), QLocale().toString(QDate(2026, 11, 1), QLocale::ShortFormat) + " - " +
                                                 QLocale().toString(QDate(2026, 11, 30), QLocale::ShortFormat));
    EXPECT_EQ(view.TotalBillsCountLabel().text(), "1");
    // The saved 80'0000 passes through the statistics and comes out as 80.00.
    EXPECT_EQ(view.TotalReimbursementLabel().text(), FixedText(2, 80.0));
    EXPECT_EQ(view.CardShareLabel(0).text(), "100 %") << "the saved bill's card status is unknown";
    EXPECT_EQ(view.CardShareLabel(1).text(), "0 %");
    // Each colour class of card statuses is led by its card picture.
    const auto* cards = qobject_cast<QGridLayout*>(view.CardShareLabel(1).parentWidget()->layout());
    ASSERT_NE(cards, nullptr);
    // Gives a widget's first grid row and the number of rows it spans.
    const auto rowOf = [cards](const QWidget& widget) {
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        cards->getItemPosition(cards->indexOf(&widget), &row, &column, &rowSpan, &columnSpan);
        return std::pair{row, rowSpan};
    };
    // Each tuple holds the picture's object name, the first status of its class and the number of
    // statuses. The picture must start on the row of that status and span the class: yellow starts
    // beside status 2 and covers 4 rows.
    for (const auto& [image, first, count] :
         {std::tuple{"imgGreen", 1, 3}, std::tuple{"imgYellow", 2, 4}, std::tuple{"imgRed", 0, 1}}) {
        const auto* picture = view.findChild<QLabel*>(QLatin1String(image));
        ASSERT_NE(picture, nullptr) << image;
        EXPECT_FALSE(picture->pixmap().isNull()) << image;
        EXPECT_EQ(rowOf(*picture), std::pair(rowOf(view.CardShareLabel(first)).first, count)) << image;
    }

    // The second November collective bill has no bills, which gives "-" rather than a share of
    // zero, while the amount is still written as a number.
    TfrmEconomyDkViewCollectiveBill empty(*m_module);
    Start(empty, TViewState::vsView, m_novemberAgain);
    EXPECT_EQ(empty.TotalBillsCountLabel().text(), "0");
    EXPECT_EQ(empty.CardShareLabel(1).text(), "-");
    EXPECT_EQ(empty.TotalReimbursementLabel().text(), FixedText(2, 0.0));
}

TEST_P(EDkCollectiveBillListTest, TheViewsLinksAddOneLinkOfTheModule)
{
    TfrmEconomyDkViewCollectiveBill view(*m_module);
    Start(view, TViewState::vsView, m_november);
    TZVDataRowLinkList links;
    view.GetDataRowLinks(links, 0);
    ASSERT_EQ(links.Count(), 1);
    EXPECT_EQ(links.GetLink(0).ModuleID, TModuleID::miEconomyDk);
}

TEST_P(EDkCollectiveBillListTest, TheViewSendsTheCollectiveBillOnceWhenOpenedToSendIt)
{
    test::EDkBillingReceivers billing;
    billing.Add(Db(), m_norrby, m_region);
    // The value has to repeat the name, since the view compares the two before it sends.
    const QList<std::pair<QString, QString>> send{{"SendCollectiveBill", "SendCollectiveBill"}};
    {
        // The receiver is registered but the service is not started, so the error comes out of
        // Start. The label check then proves that the texts were set before the attempt.
        TfrmEconomyDkViewCollectiveBill view(*m_module);
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { Start(view, TViewState::vsView, m_november, send); }),
                  EDkClientFacade::kBillingServiceOffCode);
        EXPECT_EQ(view.TotalBillsCountLabel().text(), "1") << "shown before sending";
    }
    billing.StartService();
    TfrmEconomyDkViewCollectiveBill sending(*m_module);
    Start(sending, TViewState::vsView, m_november, send);
    ASSERT_EQ(billing.posted.size(), 1);
    EXPECT_TRUE(billing.posted.first().contains("<QorEconomyDkCollectiveBill><Agreement><AgreementName>Region"));
    // A third view on the same bill, this time without the parameter, must leave the count of
    // posted messages at 1.
    TfrmEconomyDkViewCollectiveBill shown(*m_module);
    Start(shown, TViewState::vsView, m_november);
    EXPECT_EQ(billing.posted.size(), 1) << "opened without the parameter it only shows";
}

INSTANTIATE_TEST_SUITE_P(Backends, EDkCollectiveBillListTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
