/*
 * Tests the lab order overview against saved orders: the listing order, the commands it sends and
 * the links it hands out. Orders are saved first, then Open builds the frame, which lists them.
 * Commands are not carried out; the fixture records their text in m_executed, and LastCommand
 * parses the latest one back for checking.
 */
#include "DataRowLinks.h"
#include "LabCasebookTest.h"
#include "Lab_OrderOverView.h"
#include "LincOrderFrame.h"
#include "OpenModuleCommand.h"

#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

class LabOrderOverviewTest : public LabCasebookTest {
protected:
    // Party, data module and module id are set before InitializeFrame, so a test gets a frame that
    // is ready to use.
    std::unique_ptr<TfrmLabOrderOverView> Open()
    {
        auto overview = std::make_unique<TfrmLabOrderOverView>();
        overview->SetParty(&m_party);
        overview->SetDataModule(m_module.get());
        overview->SetModuleId(TModuleID::miLab);
        overview->InitializeFrame();
        return overview;
    }

    // Reads the ids from the list itself, top to bottom, so the result shows the order on screen.
    static QStringList ListedIds(const TfrmLabOrderOverView& overview)
    {
        QStringList ids;
        const QTreeWidget& list = overview.Orders().List();
        for (int index = 0; index < list.topLevelItemCount(); ++index)
            ids << list.topLevelItem(index)->text(TZVLincOrderFrame::kDataRowIDColumn);
        return ids;
    }

    // Needs at least one recorded command, as last() may not be called on an empty list. Each call
    // parses the text anew.
    std::unique_ptr<TZVOpenModuleCommand> LastCommand() const
    {
        auto command = std::make_unique<TZVOpenModuleCommand>();
        command->Parse(m_executed.last());
        return command;
    }
};

TEST_P(LabOrderOverviewTest, TheOrdersAreListedNewestFirstUntilTheSortTurns)
{
    const int older = SaveOrder({});
    const int newer = SaveOrder({});
    auto overview = Open();
    const QStringList listed = ListedIds(*overview);
    // Stops the test here if the count is wrong, before first() is called on the list.
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed.first(), QString::number(newer)) << "orders of one moment: the later saved first";
    overview->SetSortAscending(true);
    // The two orders share their moment, so turning the sort has to reverse orders of equal date
    // as well.
    QStringList reversed = listed;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(ListedIds(*overview), reversed);
    EXPECT_TRUE(ListedIds(*overview).contains(QString::number(older)));
    EXPECT_TRUE(ListedIds(*overview).contains(QString::number(newer)));
}

TEST_P(LabOrderOverviewTest, TheCommandsActOnTheFocusedOrder)
{
    const int order = SaveOrder({});
    auto overview = Open();
    // Nothing was selected by the test: the only order has the focus as soon as the frame opens.
    ASSERT_EQ(overview->Orders().GetSelectedDataRowID(), order);
    overview->ViewOrder();
    EXPECT_EQ(LastCommand()->GetCommand(), TModuleCommand::mcView);
    EXPECT_EQ(LastCommand()->ParamCommand().DataRowID(), order);
    // The argument true shows up as the parameter "Simple"; the focused order's id goes along as
    // "DataRowId".
    overview->NewResult(true);
    const auto added = LastCommand();
    EXPECT_EQ(added->GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(added->ParamCommand().ParamList().GetParam(QStringLiteral("DataRowId")), QString::number(order));
    EXPECT_EQ(added->ParamCommand().ParamList().GetParam(QStringLiteral("Results")), QStringLiteral("True"));
    EXPECT_EQ(added->ParamCommand().ParamList().GetParam(QStringLiteral("Simple")), QStringLiteral("True"));
    overview->NewOrder();
    EXPECT_EQ(LastCommand()->GetCommand(), TModuleCommand::mcNew);
    // New orders and new results are both mcNew; the "Results" parameter tells them apart, so it
    // must be missing here.
    EXPECT_TRUE(LastCommand()->ParamCommand().ParamList().GetParam(QStringLiteral("Results")).isEmpty());
}

TEST_P(LabOrderOverviewTest, WithoutOrdersANewResultAnswersNoOrder)
{
    auto overview = Open();
    overview->NewResult(false);
    // With no order to answer, the parameter is still sent, with -1 as its value.
    EXPECT_EQ(LastCommand()->ParamCommand().ParamList().GetParam(QStringLiteral("DataRowId")), QStringLiteral("-1"));
    EXPECT_FALSE(overview->Button(QStringLiteral("btnEdit")).isEnabled());
}

TEST_P(LabOrderOverviewTest, TheLinksAreTheFocusedOrderWhenNoneIsTicked)
{
    const int order = SaveOrder({});
    auto overview = Open();
    TZVDataRowLinkList links;
    // No order is ticked, so the one link comes from the focus and carries the casebook's journal
    // type.
    overview->GetDataRowLinks(links, 0);
    ASSERT_EQ(links.Count(), 1);
    EXPECT_EQ(links.GetLink(0).DataRowID, order);
    EXPECT_EQ(links.GetLink(0).JournalTypeID, m_primary);
}

// Runs each test above once for each backend; TEST_P cases do not run without such a line.
INSTANTIATE_TEST_SUITE_P(Backends, LabOrderOverviewTest, ::testing::ValuesIn(AllBackends()), BackendParamName);

} // namespace
} // namespace qor::test
