/*
 * Checks the report plug-in module from the outside: its identity and overview action, the way
 * from a command kind to a frame, and the parameters in the command texts. No real frame library
 * is needed, since the tests install makers of their own. Commands are checked by parsing the text
 * back, so writing and reading are tested together.
 */
#include "ActionImage.h"
#include "ModuleCommandList.h"
#include "OpenModuleCommand.h"
#include "ParamList.h"
#include "ReportPluginCommands.h"
#include "ReportPluginFrames.h"
#include "ReportPlugin_Data.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace qor {
namespace {

// CreateFrame hands the frame back through its reference argument. It starts as null and stays so
// when no frame is made, which the tests use to recognise a missing maker. As no owner is given,
// the caller must delete the result.
QWidget* Make(TZVReportPluginData& module, TModuleCommand kind)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(117);
    command.SetCommand(kind);
    QWidget* frame = nullptr;
    module.CreateFrame(nullptr, frame, command);
    return frame;
}

TEST(ReportPluginModuleTest, TheModuleIsNumber117WithItsOverviewActionUnderVisa)
{
    TZVReportPluginData module(nullptr);
    EXPECT_EQ(module.ModuleID(), TModuleID::miReport);
    EXPECT_EQ(ModuleIDToInt(module.ModuleID()), 117);
    // The value of kContextMyWork and kContextSettings combined.
    EXPECT_EQ(module.ModuleContexts(), 20u);
    EXPECT_EQ(module.Caption(), "Report");
    QAction* overview = module.OverviewAction();
    EXPECT_EQ(overview->objectName(), "act0BViewPluginReport");
    EXPECT_EQ(overview->text(), "Reports");
    EXPECT_EQ(overview->toolTip(), "Plugin reports");
    EXPECT_EQ(overview->property("Category").toString(), "catOverView");
    EXPECT_EQ(ActionImageIndex(*overview), TZVReportPluginData::kImageIndex);
    EXPECT_EQ(module.GetModuleImage(QString()).index, TZVReportPluginData::kImageIndex);

    TZVCustomTreeNavigator navigator;
    // The group is put into the navigator first, so that the module's item has its group to go
    // under.
    navigator.AddGroup(ngAdministration);
    TZVNavigatorItem* navigatorItem = module.AddNavigatorItems(&navigator, ContainerType::ctUser);
    ASSERT_NE(navigatorItem, nullptr);
    EXPECT_EQ(navigatorItem->GetGroupID(), int(ngAdministration));
    EXPECT_EQ(navigatorItem->GetOverviewAction(), overview);
    EXPECT_EQ(navigatorItem->GetNewAction(), nullptr);
    EXPECT_EQ(navigatorItem->text(0), "Reports");

    QStringList executed;
    // Takes the place of the real command handling: the text is only collected, and no frame is
    // opened.
    module.SetOnExecuteCommand([&](QObject*, const QString& text) { executed << text; });
    auto* item = module.MenuVisa().findChild<QAction*>("muViewPluginReport");
    ASSERT_NE(item, nullptr);
    // Triggers the menu item and not the action, so the connection between the two is tested as
    // well. One entry in the list shows that the command is sent once.
    item->trigger();
    ASSERT_EQ(executed.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(executed.front());
    EXPECT_EQ(command.GetModuleID(), 117);
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcOverView);

    TZVOpenModuleCommandList commands(117);
    module.GetModuleCommands(ContainerType::ctUser, commands);
    ASSERT_EQ(commands.Count(), 1);
    EXPECT_EQ(commands.GetItem(0).caption, "Overview");
    EXPECT_EQ(commands.GetItem(0).command->GetCommand(), TModuleCommand::mcOverView);
}

TEST(ReportPluginModuleTest, EachCommandKindGetsTheFrameItsLibraryInstalled)
{
    const struct {
        TModuleCommand kind;
        TReportPluginFrame frame;
    } cases[] = {
        {TModuleCommand::mcSettings, TReportPluginFrame::Settings},
        {TModuleCommand::mcOverView, TReportPluginFrame::OverView},
        {TModuleCommand::mcEdit, TReportPluginFrame::Report},
        {TModuleCommand::mcView, TReportPluginFrame::View},
    };
    TZVReportPluginData module(nullptr);
    for (const auto& c : cases) {
        // Asked before a maker is installed, the module must give null and not fail.
        EXPECT_EQ(Make(module, c.kind), nullptr) << "no maker installed";
        ReportPluginFrameMakers::Set(
            c.frame, [name = int(c.frame)](TZVReportPluginData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                auto* frame = new QWidget(owner);
                frame->setProperty("frame", name);
                return frame;
            });
        std::unique_ptr<QWidget> frame(Make(module, c.kind));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->property("frame").toInt(), int(c.frame));
        // The makers are shared by the whole process, not held by the module, so each one is taken
        // out again to leave nothing for other tests.
        ReportPluginFrameMakers::Set(c.frame, nullptr);
    }
    // mcNew was never given a frame in the module's constructor, so the result is null.
    EXPECT_EQ(Make(module, TModuleCommand::mcNew), nullptr);
}

TEST(ReportPluginModuleTest, TheReportAndViewCommandsCarryTheirParameters)
{
    TZVOpenModuleCommand report;
    report.Parse(ReportFrameCommand("{11111111-2222-3333-4444-555555555555}"));
    EXPECT_EQ(report.GetModuleID(), 117);
    EXPECT_EQ(report.GetCommand(), TModuleCommand::mcEdit);
    EXPECT_EQ(report.ParamCommand().ViewState(), TViewState::vsEdit);
    // The row id -1 has to survive the way through the text with its sign.
    EXPECT_EQ(report.ParamCommand().DataRowID(), -1);
    EXPECT_EQ(report.ParamCommand().ParamList().GetParam("DllID"), "{11111111-2222-3333-4444-555555555555}");

    TZVOpenModuleCommand view;
    view.Parse(ReportViewCommand("/tmp/Qor-1/0000002A.rep", "Visits", "Visits-Standard"));
    EXPECT_EQ(view.GetCommand(), TModuleCommand::mcView);
    EXPECT_EQ(view.ParamCommand().ViewState(), TViewState::vsView);
    EXPECT_EQ(view.ParamCommand().ParamList().GetParam("RepFile"), "/tmp/Qor-1/0000002A.rep");
    EXPECT_EQ(view.ParamCommand().ParamList().GetParam("RepName"), "Visits");
    EXPECT_EQ(view.ParamCommand().ParamList().GetParam("RepTemplName"), "Visits-Standard");
}

} // namespace
} // namespace qor
