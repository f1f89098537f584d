/*
 * Checks the caption the planner module gives for a command string, going through overview, view,
 * new and edit commands in one table.
 */
#include "OpenModuleCommand.h"
#include "Planner_Data.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Builds a planner command with a single parameter and turns it into text, because
// GetCommandCaption takes the command in its string form.
QString CommandText(TModuleCommand kind, const QString& name, const QString& value)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miPlanner));
    command.SetCommand(kind);
    command.ParamCommand().ParamList().AddParam(name, value);
    return command.ToString();
}

TEST(PlannerModuleTest, CommandCaptionsByOverviewAndEditType)
{
    TZVplannerData module(nullptr);
    struct Case {
        TModuleCommand kind;
        const char* name;
        const char* value;
        const char* caption;
    };
    // Command kind and parameter count together: "Reception" as OverViewType gives "Reception"
    // with mcView, but with mcNew it falls back to "Planner".
    const Case cases[] = {
        {TModuleCommand::mcOverView, "OverViewType", "OverViewType", "Planner"},
        {TModuleCommand::mcView, "OverViewType", "Reception", "Reception"},
        {TModuleCommand::mcOverView, "OverViewType", "TemplatesEdit", "Planner templates"},
        {TModuleCommand::mcNew, "EditType", "eWaitingItem", "New place on waitinglist"},
        {TModuleCommand::mcEdit, "EditType", "ePlannerItem", "New appointment"},
        // Left as the module's own caption.
        {TModuleCommand::mcView, "ViewType", "vPlannerItem", "Planner"},
        {TModuleCommand::mcNew, "OverViewType", "Reception", "Planner"},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and the streamed
    // value tells which one failed.
    for (const Case& test : cases)
        EXPECT_EQ(module.GetCommandCaption(CommandText(test.kind, QString::fromLatin1(test.name),
                                                       QString::fromLatin1(test.value))),
                  QString::fromLatin1(test.caption))
            << test.value;
}

} // namespace
} // namespace qor
