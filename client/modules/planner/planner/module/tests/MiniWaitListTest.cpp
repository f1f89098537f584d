/*
 * Tests the waiting-list mini frame against the demo server's data. OpenMini creates the frame the
 * way the module does, from a command, then sizes it and loads it; the tests read the grid through
 * Row or catch the commands that the frame sends out.
 */
#include "BusMessages.h"
#include "OpenModuleCommand.h"
#include "PlannerModuleFixture.h"
#include "Planner_MiniWaitLists.h"
#include "ZVColorGrid.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The waiting-list mini of anna's "My work": the demo unit's lists "Minor surgery" (two to call
// or book, one of them overdue) and "Physiotherapy" (two, none overdue).
class MiniWaitListTest : public test::PlannerModuleServerTest {
protected:
    // Returns null when the module makes no frame or one of another type, which is why each test
    // asserts the result first. The grid gets its height before LoadData because the number of
    // lists added depends on the room there is.
    std::unique_ptr<TfrmPlannerMiniWaitList> OpenMini(int height)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miPlanner));
        command.SetCommand(TModuleCommand::mcMini);
        command.ParamCommand().Parse(QStringLiteral("MMWLWork"));
        QWidget* made = nullptr;
        m_module.CreateFrameForCommand(nullptr, made, command);
        std::unique_ptr<TfrmPlannerMiniWaitList> mini(qobject_cast<TfrmPlannerMiniWaitList*>(made));
        if (mini) {
            mini->resize(310, height);
            mini->Grid().resize(310, height);
            mini->LoadData();
        }
        return mini;
    }

    // The texts of the three columns: list name, entries to call or book, and entries due.
    static QStringList Row(TfrmPlannerMiniWaitList& mini, int row)
    {
        QStringList texts;
        for (int column = 0; column < 3; ++column)
            texts << mini.Grid().GetCell(column, row).Text();
        return texts;
    }
};

TEST_F(MiniWaitListTest, EachListShowsItsEntriesToCallAndTheDueOnesInBold)
{
    // Room for more than the demo unit fills: the header and two lists make three rows.
    auto mini = OpenMini(16 * 6);
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(mini->Caption(), "Waiting lists");
    EXPECT_EQ(mini->GetNewCaption(), "Waiting");
    ASSERT_EQ(mini->Grid().RowCount(), 3);
    EXPECT_EQ(Row(*mini, 0), QStringList({"", "To call/book", "Due"}));
    EXPECT_TRUE(mini->Grid().GetCell(1, 0).GetFont().bold());
    EXPECT_EQ(Row(*mini, 1), QStringList({"Minor surgery", "2", "1"}));
    EXPECT_EQ(Row(*mini, 2), QStringList({"Physiotherapy", "2", "0"}));
    // The font follows the count: one due entry is bold, zero is not.
    EXPECT_TRUE(mini->Grid().GetCell(2, 1).GetFont().bold()) << "due entries";
    EXPECT_FALSE(mini->Grid().GetCell(2, 2).GetFont().bold()) << "0 in the normal font";
}

TEST_F(MiniWaitListTest, OnlyTheListsThatFitAreAdded)
{
    // A height of 32 holds the header and one list, so "Physiotherapy" is left out.
    auto mini = OpenMini(16 * 2);
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(mini->Grid().RowCount(), 2);
    EXPECT_EQ(Row(*mini, 1).front(), "Minor surgery");
}

TEST_F(MiniWaitListTest, ActivationOpensTheWaitingListAndNewOpensTheEditor)
{
    auto mini = OpenMini(16 * 6);
    ASSERT_NE(mini, nullptr);
    // Collects the commands as text, in the order of the calls: the overview at 0, the new entry
    // at 1.
    mini->SetOnExecuteCommand([this](QObject*, const QString& text) { executed << text; });
    mini->OpenOverview();
    mini->NewItem();
    ASSERT_EQ(executed.size(), 2);
    TZVOpenModuleCommand overview;
    overview.Parse(executed.at(0));
    EXPECT_EQ(overview.GetCommand(), TModuleCommand::mcOverView);
    EXPECT_EQ(overview.ParamCommand().ParamList().GetParam("OverViewType"), "WaitingList");
    TZVOpenModuleCommand entry;
    entry.Parse(executed.at(1));
    EXPECT_EQ(entry.GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(entry.ParamCommand().ViewState(), TViewState::vsNew);
    EXPECT_EQ(entry.ParamCommand().ParamList().GetParam("EditType"), "eWaitingItem");
}

} // namespace
} // namespace qor
