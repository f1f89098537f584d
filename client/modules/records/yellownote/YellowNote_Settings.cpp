#include "YellowNote_Settings.h"

#include "ControlHelpers.h"
#include "HelpService.h"
#include "YellowNoteSettings.h"
#include "ZVFrameData.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

TZVYellowNoteSettingsFrame::TZVYellowNoteSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus),
      m_chkShowPopUp(Named(new QCheckBox(tr("Popup automatically")), QStringLiteral("chkShowPopUp"))),
      m_rdoDefaultNew(new QButtonGroup(this))
{
    SetModuleId(TModuleID::miYellowNote);
    SetCaption(tr("Yellow note"));
    SetHelpContext(this, kHelpContext);
    m_chkShowPopUp->setChecked(true);
    auto* openCasebook = new QGroupBox(tr("Open casebook"), this);
    (new QVBoxLayout(openCasebook))->addWidget(m_chkShowPopUp);
    auto* defaultNew = Named(new QGroupBox(tr("Default for new yellow note"), this), QStringLiteral("rdoDefaultNew"));
    auto* choices = new QVBoxLayout(defaultNew);
    const QString items[] = {tr("Show for users of unit"), tr("Show for users of casebook")};
    for (int index = 0; index < 2; ++index) {
        auto* item = new QRadioButton(items[index], defaultNew);
        m_rdoDefaultNew->addButton(item, index);
        choices->addWidget(item);
    }
    m_rdoDefaultNew->button(TZVYellowNoteSettings::kUnitNote)->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(openCasebook);
    layout->addWidget(defaultNew);
    layout->addStretch();

    BindSetting([this] { m_chkShowPopUp->setChecked(Settings().GetAutoPopUp()); },
                [this] { Settings().SetAutoPopUp(m_chkShowPopUp->isChecked()); })
        .ChangedBy(m_chkShowPopUp, &QCheckBox::toggled);
    BindSetting(
        [this] {
            if (QAbstractButton* item = m_rdoDefaultNew->button(Settings().GetDefaultNewUnit()))
                item->setChecked(true);
        },
        [this] { Settings().SetDefaultNewUnit(m_rdoDefaultNew->checkedId()); })
        .ChangedBy(m_rdoDefaultNew, &QButtonGroup::idToggled);
}

TZVYellowNoteSettings TZVYellowNoteSettingsFrame::Settings() const
{
    return TZVYellowNoteSettings(YellowNoteSettingsRoot(*SessionFrameData().Settings()));
}

void TZVYellowNoteSettingsFrame::ActivatePage()
{
    if (IsLoaded())
        return;
    LoadBoundSettings();
    TZVSettingsFrame::ActivatePage();
}

void TZVYellowNoteSettingsFrame::SavePage()
{
    if (IsModified())
        SaveBoundSettings();
}

} // namespace qor
