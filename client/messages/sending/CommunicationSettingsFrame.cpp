#include "CommunicationSettingsFrame.h"

#include "ZVFrameData.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace qor {

namespace {

TZVCommunicationSettings ModuleSettings()
{
    TZVFrameData* frameData = FrameData();
    return TZVCommunicationSettings(frameData ? frameData->Settings() : nullptr);
}

} // namespace

TZVCommunicationSettingsFrame::TZVCommunicationSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus)
{
    SetModuleId(TModuleID::miCommunication);
    SetCaption(tr("Communication"));

    auto* confirmBox = new QGroupBox(tr("Confirm"), this);
    confirmBox->setObjectName(QStringLiteral("grpConfirm"));
    auto* confirmLayout = new QVBoxLayout(confirmBox);
    AddConfirmation(confirmLayout, QStringLiteral("chkConfOutBox"), tr("When message sent"),
                    &TZVCommunicationSettings::GetConfOutBox, &TZVCommunicationSettings::SetConfOutBox);
    AddConfirmation(confirmLayout, QStringLiteral("chkConfToSend"), tr("When added to 'To send' list"),
                    &TZVCommunicationSettings::GetConfToSend, &TZVCommunicationSettings::SetConfToSend);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(confirmBox);
    layout->addStretch();
}

void TZVCommunicationSettingsFrame::AddConfirmation(QVBoxLayout* layout, const QString& name, const QString& text,
                                                    bool (TZVCommunicationSettings::*read)() const,
                                                    void (TZVCommunicationSettings::*write)(bool))
{
    auto* check = new QCheckBox(text, layout->parentWidget());
    check->setObjectName(name);
    layout->addWidget(check);
    BindSetting([check, read] { check->setChecked((ModuleSettings().*read)()); },
                [check, write] {
                    TZVCommunicationSettings settings = ModuleSettings();
                    (settings.*write)(check->isChecked());
                })
        .ChangedBy(check, &QCheckBox::toggled);
}

void TZVCommunicationSettingsFrame::SavePage()
{
    SaveBoundSettings();
}

void TZVCommunicationSettingsFrame::ActivatePage()
{
    if (!IsLoaded())
        LoadBoundSettings();
    TZVSettingsFrame::ActivatePage();
}

} // namespace qor
