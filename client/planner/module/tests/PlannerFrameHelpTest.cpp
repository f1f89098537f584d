#include "HelpService.h"
#include "PlannerModuleFixture.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using PlannerFrameHelpTest = test::PlannerModuleServerTest;

// The Help menu shows the active frame's topic: each frame the module opens names its own.
TEST_F(PlannerFrameHelpTest, EveryFrameOfTheModuleNamesItsHelpTopic)
{
    struct Case {
        bool casebook;
        TModuleCommand kind;
        const char* name;
        const char* value;
        int helpContext;
    };
    const Case cases[] = {
        {false, TModuleCommand::mcOverView, "OverViewType", "Reception", 116009},
        {false, TModuleCommand::mcOverView, "OverViewType", "TemplatesEdit", 116010},
        {false, TModuleCommand::mcOverView, "OverViewType", "WaitingList", 116008},
        {false, TModuleCommand::mcView, "ViewType", "vPlannerItem", 116013},
        {false, TModuleCommand::mcView, "ViewType", "vWaitingItem", 116014},
        {false, TModuleCommand::mcNew, "EditType", "eWaitingItem", 116002},
        {false, TModuleCommand::mcNew, "EditType", "ePlannerItem", 116012},
        {true, TModuleCommand::mcOverView, "OverViewType", "", 116011},
    };
    for (const Case& test : cases) {
        test::ScriptedDialogs dialogs;
        m_party.SetContainer(test.casebook ? &m_casebook : &m_myWork);
        TZVOpenModuleCommand command;
        command.Parse(test::CommandText(test.kind, QString::fromLatin1(test.name), QString::fromLatin1(test.value)));
        const std::unique_ptr<QWidget> frame = CreateFrame(command);
        ASSERT_NE(frame, nullptr) << test.value;
        EXPECT_EQ(HelpContextOf(frame.get()), test.helpContext) << test.value;
    }
}

} // namespace
} // namespace qor
