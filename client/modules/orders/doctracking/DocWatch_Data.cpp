/*
 * Sets up the document tracking module: its action, menu entry, two mini panels, overview frame
 * and navigator node. The action and the command list both use mcOverView, the command the
 * overview frame is registered under, so both lead to that frame.
 */
#include "DocWatch_Data.h"

#include "DocWatch_Mini.h"
#include "DocWatch_OverView.h"
#include "ModuleCategoryMenu.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "ZVTreeNavigator.h"

#include <QAction>

namespace qor {

namespace {

constexpr QSize kMiniDefaultSize{300, 100};

} // namespace

TZVDocWatchData::TZVDocWatchData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_viewDocWatch(AddModuleAction(QStringLiteral("act0BViewDocWatch"), tr("Document"), kDocWatchImageIndex,
                                     TActionCategory::OverView, [this] { RunModuleCommand(TModuleCommand::mcOverView); }))
{
    SetCaption(tr("Document tracking"));
    SetOrgImageIndex(kDocWatchImageIndex);
    m_viewDocWatch->setToolTip(tr("Document tracking overview"));
    AddCategoryMenuItem(QStringLiteral("muViewDocWatch"), m_viewDocWatch);
    SetMenuCategory({.number = kMenuCategoryTracking});
    // One panel class serves both mini panels; the variant tells them apart, so each needs its
    // own.
    Frames().AddMiniPanel<TfrmDocWatchMini>(TfrmDocWatchMini::kWatchVariant, tr("Watch"), kMiniDefaultSize);
    Frames().AddMiniPanel<TfrmDocWatchMini>(TfrmDocWatchMini::kStatusVariant, tr("per Status"), kMiniDefaultSize);
    Frames().AddFrame<TfrmDocWatchOverView>(TModuleCommand::mcOverView);
    SetNavigatorNode({ngTracking, {}, m_viewDocWatch, -1});
}

// The container type is not looked at: the overview is offered everywhere.
void TZVDocWatchData::GetModuleCommands(ContainerType, TZVOpenModuleCommandList& list)
{
    list.Add(tr("Overview"), TModuleCommand::mcOverView);
}

bool RegisterDocWatchModule()
{
    return RegisterModule<TZVDocWatchData>();
}

} // namespace qor
