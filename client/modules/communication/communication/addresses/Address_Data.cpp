/*
 * Sets up the address module: its two menu actions, the frames that serve its commands and its
 * place in the navigator. Constructing the module fills all of these at once. Afterwards an action
 * only runs a module command, and the frame table picks the frame by the command's kind, so menus
 * and frames know nothing of each other.
 */
#include "Address_Data.h"

#include "AddressPreview.h"
#include "DataSet.h"
#include "ImageModules.h"
#include "ModuleClassRegistration.h"
#include "ZVTreeNavigator.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PreViewRich.h"

#include <QAction>
#include "ZVAddressSettingsFrame.h"
#include "frmAddressEdit.h"
#include "frmAddressOverview.h"

namespace qor {

TZVAddressData::TZVAddressData(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus)
{
    SetCaption(tr("Addresses"));
    m_newAddress = AddModuleAction(QStringLiteral("act0BNewAddress"), tr("Address"), kModuleImage, TActionCategory::New,
                                   [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); });
    m_newAddress->setToolTip(tr("New address"));
    // Stays -1 unless the overlay call reports the image the action had before; the module's own
    // image, 3, is then taken as the original one.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_newAddress, orgImageIndex, ModuleID());
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kModuleImage);
    m_viewAddresses = AddModuleAction(QStringLiteral("act0BViewAddress"), tr("Addresses"), kModuleImage,
                                      TActionCategory::OverView, [this] { RunModuleCommand(TModuleCommand::mcOverView); });
    m_viewAddresses->setToolTip(tr("Addresses overview"));
    MenuCreate().addAction(m_newAddress);
    MenuVisa().addAction(m_viewAddresses);
    Frames().AddFrame<TfrmAddressOverview>(TModuleCommand::mcOverView);
    // One frame class serves all three kinds; it goes by the view state in the command, not by the
    // kind.
    for (const TModuleCommand kind : {TModuleCommand::mcNew, TModuleCommand::mcEdit, TModuleCommand::mcView})
        Frames().AddFrame<TfrmAddressEdit>(kind);
    Frames().AddFrame<TZVAddressSettingsFrame>(TModuleCommand::mcSettings);
    // The preview takes its address from the command's data row id and not from a named parameter
    // as the edit frame does; person -1 leaves the person part out.
    Frames().AddFrame(TModuleCommand::mcPreView, [](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) -> QWidget* {
        auto* preview = new TfrmPreViewRich(owner);
        RenderAddressPreview(*preview, command.ParamCommand().DataRowID(), -1);
        return preview;
    });
    SetNavigatorNode({ngAdministration, {}, m_viewAddresses, 0, m_newAddress});
}

QMenu* TZVAddressData::GetMainMenu()
{
    return &MainMenu();
}

bool RegisterAddressModule()
{
    return RegisterModule<TZVAddressData>();
}

} // namespace qor
