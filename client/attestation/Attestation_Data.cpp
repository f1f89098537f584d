/*
 * Sets up the attestation module around a single action that opens the overview, shared by a menu
 * item and the navigator node. The action is made in the initializer list because the constructor
 * body hands it to both.
 */
#include "Attestation_Data.h"

#include "Attestation_Mini.h"
#include "Attestation_OverView.h"
#include "MenuCategories.h"
#include "ModuleClassRegistration.h"
#include "ModuleMenuItem.h"
#include "ModuleCommandList.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QMenu>

namespace qor {

namespace {

constexpr QSize kMiniDefaultSize{380, 265};
constexpr int kMenuCategoryTracking = 4;

} // namespace

TZVAttestationData::TZVAttestationData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_attestation(AddModuleAction(QStringLiteral("act0BAttestation"), tr("Attestation"), kAttestationImageIndex,
                                    [this] { RunModuleCommand(TModuleCommand::mcOverView); }))
{
    SetCaption(tr("Attestations"));
    SetOrgImageIndex(kAttestationImageIndex);
    m_attestation->setToolTip(tr("Attestations"));
    // The overview is the one command this module offers, so its Create menu has nothing to start.
    MenuCreate().setEnabled(false);
    m_signMenuItem = AddModuleMenuItem(MenuVisa(), QStringLiteral("Signera1"), m_attestation);
    Frames().AddMiniPanel<TfrmAttestationMini>(QStringLiteral("0"), tr("Attestations"), kMiniDefaultSize);
    Frames().AddFrame<TfrmAttestationOverView>(TModuleCommand::mcOverView);
    SetNavigatorNode({ngTracking, {}, m_attestation, -1});
}

QMenu* TZVAttestationData::GetMainMenu()
{
    // The move is made when the menu is asked for, not in the constructor, and a repeated call
    // moves the same item to the same category again.
    MoveMenuItemToCategory(m_signMenuItem, kMenuCategoryTracking);
    return &MainMenu();
}

void TZVAttestationData::GetModuleCommands(ContainerType, TZVOpenModuleCommandList& list)
{
    list.Add(tr("Overview"), TModuleCommand::mcOverView);
}

bool RegisterAttestationModule()
{
    return RegisterModuleClass<TZVAttestationData>();
}

} // namespace qor
