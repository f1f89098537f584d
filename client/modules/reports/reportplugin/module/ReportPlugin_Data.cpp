/*
 * Sets up the report plug-in module: its overview action, the menu item and navigator node that
 * lead to it, and a frame maker for each of four command kinds. Triggering the action sends the
 * overview command, which comes back to the module as a request for a frame.
 */
#include "ReportPlugin_Data.h"

#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "OpenModuleCommand.h"
#include "ReportPluginCommands.h"
#include "ZVTreeNavigator.h"

#include <QMenu>

namespace qor {

// The action is made in the initializer list because the body already needs it for the menu item
// and the navigator node.
TZVReportPluginData::TZVReportPluginData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_overview(AddModuleAction(QStringLiteral("act0BViewPluginReport"), tr("Reports"), kImageIndex, TActionCategory::OverView,
                                 [this] { ExecuteCommand(this, ReportOverviewCommand()); }))
{
    SetCaption(tr("Report"));
    m_overview->setToolTip(tr("Plugin reports"));
    SetOrgImageIndex(kImageIndex);
    QAction* item = MenuVisa().addAction(m_overview->icon(), m_overview->text());
    item->setObjectName(QStringLiteral("muViewPluginReport"));
    connect(item, &QAction::triggered, m_overview, &QAction::trigger);

    AddFrame(TModuleCommand::mcSettings, TReportPluginFrame::Settings);
    AddFrame(TModuleCommand::mcOverView, TReportPluginFrame::OverView);
    AddFrame(TModuleCommand::mcEdit, TReportPluginFrame::Report);
    AddFrame(TModuleCommand::mcView, TReportPluginFrame::View);
    SetNavigatorNode({ngAdministration, {}, m_overview, -1});
}

void TZVReportPluginData::AddFrame(TModuleCommand kind, TReportPluginFrame frame)
{
    // The maker is looked up when a frame is asked for, not here, so a frame's library may install
    // it after the module was built.
    Frames().AddFrame(kind, [this, frame](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return ReportPluginFrameMakers::Make(frame, *this, owner, command);
    });
}

QMenu* TZVReportPluginData::GetMainMenu()
{
    return &MainMenu();
}

void TZVReportPluginData::GetModuleCommands(ContainerType, TZVOpenModuleCommandList& list)
{
    list.Add(tr("Overview"), TModuleCommand::mcOverView, TViewState::vsNone);
}

bool RegisterReportPluginModule()
{
    return RegisterModule<TZVReportPluginData>();
}

} // namespace qor
