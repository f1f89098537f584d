/*
 * Locates the contact module's settings folder and runs the settings page with the reminder
 * checkbox. The page loads through a bound pair of functions on first activation, and SavePage
 * writes the value back and then notifies the module.
 */
#include "Kontakt_Settings.h"

#include "HelpService.h"
#include "ModuleIds.h"
#include "RegItem.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace qor {

TRegItem* ContactSettingsRoot(TRegItem& settingsTree)
{
    bool create = true;
    return settingsTree.FindOrAdd(QStringLiteral("dbUser\\Module\\") + ModuleIDToStr(TModuleID::miContact), create);
}

TZVKontaktSettingsFrame::TZVKontaktSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus),
      m_cbCheckContact(new QCheckBox(tr("Show contact reminder when saving new medical record"), this))
{
    SetModuleId(TModuleID::miContact);
    SetCaption(tr("Contact"));
    SetHelpContext(this, kHelpContext);
    m_cbCheckContact->setObjectName(QStringLiteral("cbCheckContact"));
    auto* group = new QGroupBox(tr("Contact check"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    (new QVBoxLayout(group))->addWidget(m_cbCheckContact);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch();
    // The first function brings the stored value into the checkbox, the second writes it back;
    // toggling the box is what marks the setting as changed.
    BindSetting([this] { m_cbCheckContact->setChecked(Settings().GetCheckContactNewData()); },
                [this] { Settings().SetCheckContactNewData(m_cbCheckContact->isChecked()); })
        .ChangedBy(m_cbCheckContact, &QCheckBox::toggled);
}

TZVContactSettings TZVKontaktSettingsFrame::Settings() const
{
    return TZVContactSettings(ContactSettingsRoot(*SessionFrameData().Settings()));
}

void TZVKontaktSettingsFrame::ActivatePage()
{
    // Loading is skipped once done, so returning to the page keeps a tick that is not saved yet.
    if (!IsLoaded())
        LoadBoundSettings();
    TZVSettingsFrame::ActivatePage();
}

void TZVKontaktSettingsFrame::SavePage()
{
    // Without a change nothing is written and no notice is posted.
    if (!IsModified())
        return;
    SaveBoundSettings();
    SetModified(false);
    // Posted last, so a module that rereads its settings on this notice finds the new value.
    PostModuleNotify(1);
}

} // namespace qor
