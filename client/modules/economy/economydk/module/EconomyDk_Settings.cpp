/*
 * Builds a settings page with a single agreement box and ties it to the module by a load and a
 * save callback. The module fills the box and stores its choice, while the base class tracks
 * changes and decides when the callbacks run.
 */
#include "EconomyDk_Settings.h"

#include "ControlHelpers.h"
#include "EDkDataSetCombo.h"
#include "EconomyDk_Data.h"
#include "HelpService.h"

#include <QFormLayout>
#include <QLabel>

namespace qor {

TZVEconomyDkSettingsFrame::TZVEconomyDkSettingsFrame(TZVEconomyDkData& module, QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus), m_module(module),
      m_cbxDefAgreement(Named(new economydk::TDataSetCombo(this), QStringLiteral("cbxDefAgreement")))
{
    SetCaption(tr("Economy (DK)"));
    SetModuleId(TModuleID::miEconomyDk);
    SetHelpContext(this, kHelpContext);
    auto* layout = new QFormLayout(this);
    layout->addRow(new QLabel(tr("Default Agreement"), this), m_cbxDefAgreement);
    BindSetting([this] { m_module.FillDefaultAgreementBox(*m_cbxDefAgreement); },
                [this] {
                    // The tool bar boxes are refilled just when the store call returns true.
                    if (m_module.StoreDefaultAgreement(*m_cbxDefAgreement))
                        m_module.RefreshDefaultAgreementBoxes();
                })
        .ChangedBy(m_cbxDefAgreement, &QComboBox::currentIndexChanged);
}

void TZVEconomyDkSettingsFrame::ActivatePage()
{
    // Loading again on a later visit would refill the box over a choice not yet saved.
    if (!IsLoaded())
        LoadBoundSettings();
    TZVSettingsFrame::ActivatePage();
}

void TZVEconomyDkSettingsFrame::SavePage()
{
    SaveBoundSettings();
}

} // namespace qor
