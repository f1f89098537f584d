/*
 * Sets up the module behind the watch: the constructor makes one action, hangs it in the main menu
 * and the navigator, and registers the mini panel and the overview frame. The action runs
 * mcOverView, the command the overview frame is registered under, so the two must stay the same.
 */
#include "PrescWatch_Data.h"

#include "ModuleCategoryMenu.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "PrescWatch_Mini.h"
#include "PrescWatch_OverView.h"
#include "ZVTreeNavigator.h"

#include <QAction>

namespace qor {

namespace {

constexpr QSize kMiniDefaultSize{300, 100};

} // namespace

// The action is made in the initialiser list because the tool tip, menu item and navigator node in
// the body use it.
TZVPrescWatchData::TZVPrescWatchData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_viewPrescWatch(AddModuleAction(QStringLiteral("act0BViewPrescWatch"), tr("Phone prescriptions (SV)"),
                                       kPrescWatchImageIndex, TActionCategory::OverView,
                                       [this] { RunModuleCommand(TModuleCommand::mcOverView); }))
{
    SetCaption(tr("Telephone prescriptions (SV)"));
    SetOrgImageIndex(kPrescWatchImageIndex);
    m_viewPrescWatch->setToolTip(tr("Prescriptions to call in to pharmacy"));
    AddCategoryMenuItem(QStringLiteral("muViewPrescWatch"), m_viewPrescWatch);
    SetMenuCategory({.number = kMenuCategoryTracking});
    Frames().AddMiniPanel<TfrmPrescWatchMini>(QString(), tr("Telephone prescriptions (SV)"), kMiniDefaultSize);
    Frames().AddFrame<TfrmPrescWatchOverView>(TModuleCommand::mcOverView);
    SetNavigatorNode({ngTracking, {}, m_viewPrescWatch, -1});
}

void TZVPrescWatchData::GetModuleCommands(ContainerType, TZVOpenModuleCommandList& list)
{
    list.Add(tr("Overview"), TModuleCommand::mcOverView);
}

bool RegisterPrescWatchModule()
{
    return RegisterModule<TZVPrescWatchData>();
}

} // namespace qor
