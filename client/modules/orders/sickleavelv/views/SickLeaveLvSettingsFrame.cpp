/*
 * Builds the module's settings page from check boxes, each tied to one getter and setter pair.
 * BoundCheckBox registers a load and a save step with the base class; ActivatePage runs the load
 * steps and SavePage the save steps. The values live in the session's settings tree, not in the
 * page.
 */
#include "SickLeaveLvSettingsFrame.h"

#include "ControlHelpers.h"
#include "HelpService.h"
#include "SickLeaveLvFrames.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace qor {

TZVSickLeaveLvSettingsFrame::TZVSickLeaveLvSettingsFrame(QWidget* owner, TZVBusDispatcher& bus) : TZVSettingsFrame(owner, bus)
{
    SetCaption(tr("SickLeave (LV)"));
    SetModuleId(TModuleID::miSickLeaveLv);
    SetHelpContext(this, kHelpContext);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BoundCheckBox("chkSaveOnPrint", tr("Always print on save"), &TZVSickLeaveLvSettings::GetSavePrint,
                                    &TZVSickLeaveLvSettings::SetSavePrint));
    layout->addWidget(BoundCheckBox("chkWarnNoDiagnosis", tr("Warn when diagnosis not stated"),
                                    &TZVSickLeaveLvSettings::GetWarnNoDiagnosis, &TZVSickLeaveLvSettings::SetWarnNoDiagnosis));
    layout->addWidget(BoundCheckBox("chkWarnNoEmployer", tr("Warn when employer not  stated"),
                                    &TZVSickLeaveLvSettings::GetWarnNoEmployer, &TZVSickLeaveLvSettings::SetWarnNoEmployer));
    // Takes up the spare height, which keeps the boxes together at the top.
    layout->addStretch();
}

// Made anew for each load and save, so the tree is looked up at that moment and no settings object
// is kept.
TZVSickLeaveLvSettings TZVSickLeaveLvSettingsFrame::Settings() const
{
    return TZVSickLeaveLvSettings(SessionFrameData().Settings());
}

QCheckBox* TZVSickLeaveLvSettingsFrame::BoundCheckBox(const char* name, const QString& caption, TGetter get, TSetter set)
{
    auto* box = Named(new QCheckBox(caption, this), QString::fromLatin1(name));
    BindSetting([this, box, get] { box->setChecked((Settings().*get)()); },
                [this, box, set] {
                    // The setter writes through to the session's tree, so the change outlasts this
                    // local object.
                    TZVSickLeaveLvSettings settings = Settings();
                    (settings.*set)(box->isChecked());
                })
        .ChangedBy(box, &QCheckBox::toggled);
    return box;
}

void TZVSickLeaveLvSettingsFrame::ActivatePage()
{
    // Loads once. Loading again on a return to the page would overwrite boxes the user has changed
    // but not yet saved.
    if (!IsLoaded())
        LoadBoundSettings();
    TZVSettingsFrame::ActivatePage();
}

void TZVSickLeaveLvSettingsFrame::SavePage()
{
    SaveBoundSettings();
}

bool RegisterSickLeaveLvSettingsPage()
{
    SickLeaveLvFrameMakers::SetClass<TZVSickLeaveLvSettingsFrame>(TSickLeaveLvFrame::Settings);
    return true;
}

} // namespace qor
