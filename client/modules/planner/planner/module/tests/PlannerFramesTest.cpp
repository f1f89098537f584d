/*
 * Opens the planner module's frames from a table of commands and checks the caption label and the
 * help context number of each. A row is turned into command text, parsed back into a command and
 * handed to the fixture's CreateFrame, so the text form is exercised along with the making of the
 * frame. The party's container is chosen before that, because the last row expects the frame of a
 * casebook.
 */
#include "HelpService.h"
#include "PlannerModuleFixture.h"
#include "ScriptedDialogs.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace qor {
namespace {

using PlannerFramesTest = test::PlannerModuleServerTest;

// Each frame the module opens shows its caption in its caption bar and names its help topic,
// which the Help menu shows for the active frame.
TEST_F(PlannerFramesTest, EveryFrameShowsItsCaptionAndNamesItsHelpTopic)
{
    struct Case {
        bool casebook;
        TModuleCommand kind;
        const char* name;
        const char* value;
        const char* caption;
        int helpContext;
    };
    const Case cases[] = {
        {false, TModuleCommand::mcOverView, "OverViewType", "Reception", "Reception", 116009},
        {false, TModuleCommand::mcOverView, "OverViewType", "TemplatesEdit", "Planner templates", 116010},
        {false, TModuleCommand::mcOverView, "OverViewType", "WaitingList", "Waiting list", 116008},
        {false, TModuleCommand::mcView, "ViewType", "vPlannerItem", "View appointment", 116013},
        {false, TModuleCommand::mcView, "ViewType", "vWaitingItem", "View place on waitinglist", 116014},
        {false, TModuleCommand::mcNew, "EditType", "eWaitingItem", "New place on waitinglist", 116002},
        {true, TModuleCommand::mcOverView, "OverViewType", "", "Appointments", 116011},
    };
    for (const Case& test : cases) {
        // Declared before the frame, so it outlives it: the frame is destroyed first at the end of
        // each round.
        test::ScriptedDialogs dialogs;
        m_party.SetContainer(test.casebook ? &m_casebook : &m_myWork);
        TZVOpenModuleCommand command;
        command.Parse(test::CommandText(test.kind, QString::fromLatin1(test.name), QString::fromLatin1(test.value)));
        const std::unique_ptr<QWidget> frame = CreateFrame(command);
        // A failed ASSERT leaves the whole test, so the rows after a missing frame are not tried.
        ASSERT_NE(frame, nullptr) << test.value;
        const auto* captionBar = frame->findChild<QLabel*>(QStringLiteral("lblCaption"));
        ASSERT_NE(captionBar, nullptr) << test.value;
        EXPECT_EQ(captionBar->text(), QString::fromLatin1(test.caption)) << test.value;
        EXPECT_EQ(HelpContextOf(frame.get()), test.helpContext) << test.value;
    }
}

} // namespace
} // namespace qor
