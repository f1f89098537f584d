/*
 * Sets up the attestation module: its action, menu entry, mini panel, overview frame and navigator
 * node. The menu entry and the node share one action, which runs mcOverView, the command the
 * overview frame is registered under.
 */
#include "Attestation_Data.h"

#include "Attestation_Mini.h"
#include "Attestation_OverView.h"
#include "ModuleCategoryMenu.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QMenu>

namespace qor {

namespace {

constexpr QSize kMiniDefaultSize{380, 265};

} // namespace

TZVAttestationData::TZVAttestationData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_attestation(AddModuleAction(QStringLiteral("act0BAttestation"), tr("Attestation"), kAttestationImageIndex,
                                    TActionCategory::OverView, [this] { RunModuleCommand(TModuleCommand::mcOverView); }))
{
    SetCaption(tr("Attestations"));
    SetOrgImageIndex(kAttestationImageIndex);
    m_attestation->setToolTip(tr("Attestations"));
    // Nothing is created from here, since the entries to sign belong to other modules.
    MenuCreate().setEnabled(false);
    AddCategoryMenuItem(QStringLiteral("Signera1"), m_attestation);
    SetMenuCategory({.number = kMenuCategoryTracking});
    Frames().AddMiniPanel<TfrmAttestationMini>(QStringLiteral("0"), tr("Attestations"), kMiniDefaultSize);
    Frames().AddFrame<TfrmAttestationOverView>(TModuleCommand::mcOverView);
    SetNavigatorNode({ngTracking, {}, m_attestation, -1});
}

// The container type makes no difference: the same single command is listed for each.
void TZVAttestationData::GetModuleCommands(ContainerType, TZVOpenModuleCommandList& list)
{
    list.Add(tr("Overview"), TModuleCommand::mcOverView);
}

bool RegisterAttestationModule()
{
    return RegisterModule<TZVAttestationData>();
}

} // namespace qor
