/*
 * Builds a settings page whose two controls are each tied to a stored value by a pair of
 * functions, one that reads it and one that writes it. ActivatePage runs the reading functions
 * once, and SavePage runs the writing ones when something was changed. Both go through Settings(),
 * which makes a new accessor for every use.
 */
#include "Aid_Settings.h"

#include "AidSettings.h"
#include "ControlHelpers.h"
#include "HelpService.h"
#include "PrescriptionSvCommon.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace qor {

TZVAidSettingsFrame::TZVAidSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus), m_output(Named(new QComboBox(this), QStringLiteral("cmbOutPut"))),
      m_showPrinterSettings(Named(new QCheckBox(tr("Show printer settings"), this), QStringLiteral("cbShowPSettings")))
{
    SetModuleId(TModuleID::miAidProvisions);
    SetCaption(tr("Aid/Provisions (SV)"));
    SetHelpContext(this, kHelpContext);
    auto* hint = new QLabel(tr("To edit settings for e-prescription, please select Prescription (SV) settings."), this);
    hint->setWordWrap(true);
    auto* group = new QGroupBox(tr("Default output"), this);
    auto* groupLayout = new QVBoxLayout(group);
    m_output->setParent(group);
    m_showPrinterSettings->setParent(group);
    groupLayout->addWidget(m_output);
    groupLayout->addWidget(m_showPrinterSettings);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(group);
    layout->addStretch();
    // The combo index itself is the stored value, so reordering the entries would change the
    // meaning of settings already saved.
    BindSetting([this] { m_output->setCurrentIndex(Settings().GetOutputType()); },
                [this] { Settings().SetOutputType(m_output->currentIndex()); })
        .ChangedBy(m_output, &QComboBox::currentIndexChanged);
    BindSetting([this] { m_showPrinterSettings->setChecked(Settings().GetShowPrinterSettings()); },
                [this] { Settings().SetShowPrinterSettings(m_showPrinterSettings->isChecked()); })
        .ChangedBy(m_showPrinterSettings, &QCheckBox::toggled);
}

TZVAidSettings TZVAidSettingsFrame::Settings() const
{
    return TZVAidSettings(AidSettingsRoot(*SessionFrameData().Settings()));
}

void TZVAidSettingsFrame::ActivatePage()
{
    // A second activation must not load again, or it would overwrite edits that are not saved yet.
    if (IsLoaded())
        return;
    // The entries have to exist before the stored index is applied, since QComboBox cannot select
    // an index it does not have.
    FillOutputTypeCombo(*m_output, 1);
    LoadBoundSettings();
    TZVSettingsFrame::ActivatePage();
}

void TZVAidSettingsFrame::SavePage()
{
    if (IsModified())
        SaveBoundSettings();
}

} // namespace qor
