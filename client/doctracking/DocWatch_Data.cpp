/*
 * Ties document tracking into the client's menus, navigator and frames. A single action is shared
 * by the visa menu, the main menu and the navigator item, and triggering it runs the overview
 * command, for which the constructor has registered the overview frame. The two mini panels are
 * one class registered under two variants.
 */
#include "DocWatch_Data.h"

#include "DocWatch_Mini.h"
#include "DocWatch_OverView.h"
#include "ImageModules.h"
#include "MenuCategories.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QMenu>

namespace qor {

namespace {

constexpr QSize kMiniDefaultSize{300, 100};
constexpr int kMenuCategoryTracking = 4;

} // namespace

// The action is created in the initialiser list because the body already sets its tooltip and adds
// it to a menu.
TZVDocWatchData::TZVDocWatchData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_viewDocWatch(AddModuleAction(QStringLiteral("act0BViewDocWatch"), tr("Document"), kDocWatchImageIndex,
                                     [this] { RunModuleCommand(TModuleCommand::mcOverView); }))
{
    SetCaption(tr("Document tracking"));
    SetOrgImageIndex(kDocWatchImageIndex);
    m_viewDocWatch->setToolTip(tr("Document tracking overview"));
    MenuVisa().addAction(m_viewDocWatch);
    Frames().AddMiniPanel<TfrmDocWatchMini>(TfrmDocWatchMini::kWatchVariant, tr("Watch"), kMiniDefaultSize);
    Frames().AddMiniPanel<TfrmDocWatchMini>(TfrmDocWatchMini::kStatusVariant, tr("per Status"), kMiniDefaultSize);
    Frames().AddFrame<TfrmDocWatchOverView>(TModuleCommand::mcOverView);
}

QMenu* TZVDocWatchData::GetMainMenu()
{
    // The item is placed in its category when the main menu is asked for, not in the constructor.
    MoveMenuItemToCategory(m_viewDocWatch, kMenuCategoryTracking);
    return &MainMenu();
}

TZVNavigatorItem* TZVDocWatchData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    return navigator->AddModuleItem(ngTracking, ModuleIDToInt(kModuleID), QString(), m_viewDocWatch, -1, nullptr);
}

TModuleImage TZVDocWatchData::GetModuleImage(const QString&) const
{
    return {&ImageModule2().cxModules_32().Icons(), OrgImageIndex()};
}

void TZVDocWatchData::GetModuleCommands(ContainerType, TZVOpenModuleCommandList& list)
{
    // This is the same command id as the action and the frame use; the three must stay equal for
    // the overview to open.
    list.Add(tr("Overview"), TModuleCommand::mcOverView);
}

bool RegisterDocWatchModule()
{
    return RegisterModuleClass<TZVDocWatchData>();
}

} // namespace qor
