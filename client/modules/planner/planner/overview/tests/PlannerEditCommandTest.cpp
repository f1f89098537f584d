/*
 * Checks that the text built by AppointmentEditCommand, once parsed by TZVOpenModuleCommand, gives
 * back the module, command, view state, parameters and exchange document that went in. One loop
 * covers both a new appointment and a stored one.
 */
#include "ModuleIds.h"
#include "ModuleParamCmdExchange.h"
#include "OpenModuleCommand.h"
#include "PlannerEditCommand.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ModuleDataExchange;

TEST(AppointmentEditCommandTest, OpensTheEditFrameWithTheDocumentAndTheGridsScale)
{
    struct Case {
        bool stored;
        int plannerRes;
        TModuleCommand command;
        TViewState viewState;
        const char* res;
    };
    // The new appointment carries 3 through as PlannerRes; the -1 of the stored one leaves the
    // parameter empty.
    for (const Case& c : {Case{false, 3, TModuleCommand::mcNew, TViewState::vsNew, "3"},
                          Case{true, -1, TModuleCommand::mcEdit, TViewState::vsEdit, ""}}) {
        TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
        document.SetSourceModuleID(int(TModuleID::miWaitingList));
        document.Appointment().Unit().SetName(QStringLiteral("Norrby: room 2"));
        const QString text = AppointmentEditCommand(document, c.stored, c.plannerRes);

        TZVOpenModuleCommand command(std::make_unique<TZVModuleParamCmdExchange>());
        command.Parse(text);
        EXPECT_EQ(command.GetModuleID(), int(TModuleID::miPlanner));
        EXPECT_EQ(command.GetCommand(), c.command);
        // The cast holds because the command was built around a TZVModuleParamCmdExchange above.
        auto& params = static_cast<TZVModuleParamCmdExchange&>(command.ParamCommand());
        EXPECT_EQ(params.ViewState(), c.viewState);
        EXPECT_EQ(params.ParamList().GetParam(QStringLiteral("EditType")), "ePlannerItem");
        EXPECT_EQ(params.ParamList().GetParam(QStringLiteral("PlannerRes")), c.res);
        auto back = params.GetExchangeDocument();
        // Asserted and not just expected, because the lines below dereference it.
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->SourceModuleID(), int(TModuleID::miWaitingList));
        EXPECT_EQ(back->Appointment().Unit().Name(), "Norrby: room 2") << "a colon in the document survives";
    }
}

} // namespace
} // namespace qor
