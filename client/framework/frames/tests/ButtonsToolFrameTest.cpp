/*
 * Counts how often a buttons frame refreshes its buttons when it is marked modified, cleared, or
 * told of a party change. The table drives marks first and clears second on a fresh frame, and
 * compares the total number of updates.
 */
#include "ZVButtonsToolFrame.h"

#include "ParamName.h"
#include "ZVParty.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// A tool frame counting how often its buttons were brought up to date.
class TCountingFrame final : public TZVButtonsToolFrame {
public:
    explicit TCountingFrame(TZVBusDispatcher& bus) : TZVButtonsToolFrame(nullptr, bus) {}
    void Print() override {}
    int updates = 0;

private:
    // Private here, yet the base class still reaches it through the virtual call.
    void UpdateButtons() override { ++updates; }
};

// One row of the table: the binding parameters, whether the frame is busy, how many marks and
// clears follow, and the updates expected in total.
struct TButtonsCase {
    const char* name;
    const char* params;
    bool busy;
    int marks;
    int clears;
    int updates;
};

class ButtonsToolFrameTest : public ::testing::TestWithParam<TButtonsCase> {
protected:
    void Bind(TCountingFrame& frame, const char* params)
    {
        frame.BindToModule(TModuleFrameBinding{&m_party, QString::fromLatin1(params), QString(), TModuleCommand::mcEdit, nullptr,
                                               TModuleID::miMail});
    }

    TZVBusDispatcher m_bus;
    TZVParty m_party;
};

TEST_P(ButtonsToolFrameTest, ButtonsFollowEveryMarkThatLeavesTheFrameModifiedAndEveryClear)
{
    const TButtonsCase& c = GetParam();
    TCountingFrame frame(m_bus);
    Bind(frame, c.params);
    // No EndBusy follows, so the frame stays busy during the marks and clears.
    if (c.busy)
        frame.BeginBusy();
    for (int i = 0; i < c.marks; ++i)
        frame.MarkModified();
    for (int i = 0; i < c.clears; ++i)
        frame.ClearModified();
    EXPECT_EQ(frame.updates, c.updates);
}

// "MarkThenClear" expects 1 + 1 = 2 updates. "EachClearAlsoWhenClear" makes no mark, yet its two
// clears still count 2. A mark that is refused or has no effect adds 0.
INSTANTIATE_TEST_SUITE_P(Marks, ButtonsToolFrameTest,
                         ::testing::Values(TButtonsCase{"EachMarkWhileEditing", "vsEdit:12:", false, 2, 0, 2},
                                           TButtonsCase{"MarkRefusedWhileBusy", "vsEdit:12:", true, 1, 0, 0},
                                           TButtonsCase{"MarkWithoutEffectWhileViewing", "vsView:12:", false, 1, 0, 0},
                                           TButtonsCase{"MarkThenClear", "vsNew:-1:", false, 1, 1, 2},
                                           TButtonsCase{"EachClearAlsoWhenClear", "vsEdit:12:", false, 0, 2, 2}),
                         test::ParamName{});

// Uses the parameterised fixture without a parameter, so GetParam must not be called here.
TEST_F(ButtonsToolFrameTest, AWorkForChangeOfThePartyUpdatesTheButtons)
{
    TCountingFrame frame(m_bus);
    Bind(frame, "vsView:12:");
    // The call goes through the bus client interface and reaches the frame by virtual dispatch.
    static_cast<TZVBusClient&>(frame).DoWorkForChanged(&m_party);
    EXPECT_EQ(frame.updates, 1);
}

} // namespace
} // namespace qor
