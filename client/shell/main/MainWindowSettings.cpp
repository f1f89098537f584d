#include "MainWindow.h"

#include "AutoCorrectionSettingsPage.h"
#include "DesktopSettingsPage.h"
#include "FrameSetSettingsPage.h"
#include "HintHidePause.h"
#include "ModuleContexts.h"
#include "ModuleShortCuts.h"
#include "OpenModuleCommand.h"
#include "SessionWaitScope.h"
#include "SettingsDialog.h"
#include "ToolbarArea.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVExport.h"
#include "ZVParty.h"
#include "ZVSettings.h"
#include "ZVdaModule.h"
#include "ZVShortCutList.h"

#include <algorithm>

namespace qor {

int TfrmMain::HintHidePause() const
{
    return m_hintHidePause->HidePause();
}

void TfrmMain::ShowProgramSettings(TModuleID startModule, const QString& paramText)
{
    if (!IsLoggedIn())
        return;
    TfrmSettings dialog(this);
    dialog.setObjectName(QStringLiteral("frmSettings"));
    auto* general = new TfrmFrameSet_Settings(m_frameData->Settings(), HintHidePause(), &dialog);
    dialog.AddPage(general);
    // The main actions, then the module actions short cuts may be given to.
    QStringList actionNames;
    for (const TZVShortCutList* list : {&FramesetShortCuts(), &ModuleShortCuts()}) {
        for (int index = 0; index < list->Count(); ++index)
            actionNames.append(list->GetItem(index).Name());
    }
    auto* desktops = new TfrmDesktopSettings(m_frameData->Settings(), actionNames, &dialog);
    dialog.AddPage(desktops);
    dialog.AddPage(new TZVAutoCorrectionSettingsFrame({m_frameData->ServerName(), m_frameData->Ticket()},
                                                      m_frameData->LoginUser().ID(), &dialog));
    AddModuleSettingsPages(dialog, paramText);
    if (dialog.Execute(startModule) != mrOk || !(general->Modified() || desktops->Modified()))
        return;
    SaveSettingsNow();
    ApplyFramesetSettings();
    ApplyTabSettings();
    if (desktops->Modified())
        ToolbarsFromSettings();
    RefreshActions();
}

// The settings pages of "My work"'s modules, in the order of their captions in the user's locale.
void TfrmMain::AddModuleSettingsPages(TfrmSettings& dialog, const QString& paramText)
{
    if (!MyWorkContainer())
        return;
    QList<TZVdaModule*> modules = MyWorkContainer()->GetModules();
    std::stable_sort(modules.begin(), modules.end(), [](const TZVdaModule* left, const TZVdaModule* right) {
        return QString::localeAwareCompare(left->Caption(), right->Caption()) < 0;
    });
    for (TZVdaModule* module : std::as_const(modules)) {
        if (!(module->ModuleContexts() & kContextSettings) || module->ModuleID() == TModuleID::miNone)
            continue;
        TZVOpenModuleCommand command;
        command.SetModuleID(int(module->ModuleID()));
        command.SetCommand(TModuleCommand::mcSettings);
        if (!paramText.isEmpty())
            command.ParamCommand().SetParamsText(paramText);
        QWidget* frame = nullptr;
        module->CreateFrameForCommand(&dialog, frame, command);
        if (auto* page = dynamic_cast<ISettingsPage*>(frame))
            dialog.AddPage(page);
        else
            delete frame;
    }
}

void TfrmMain::act03SendCaseBookExecute()
{
    if (m_activeIndex <= 0 || !HasActiveContainer())
        return;
    TZVExport dialog(*m_frameData, this);
    dialog.SetExportPatients({{ActiveContainer()->Party().Patient().ID()}});
    dialog.SetExportKind(QStringLiteral("P"));
    dialog.exec();
}

// The changed branches of the settings tree go to the server now.
void TfrmMain::SaveSettingsNow()
{
    TZVSettings settings;
    settings.SetUserRec(m_frameData->GetUserRec());
    SessionWaitScope busy(*m_frameData);
    settings.SaveChanged(*m_frameData->Settings());
}

// What the actions, "New", "Overviews" and "Send to" offer after the shown container or the look
// changed.
void TfrmMain::RefreshActions()
{
    RefreshToolbars();
    BuildModuleMenus();
    UpdateActions();
    BuildSendToMenu();
}

// Binding disables the patient-bound actions; the shown container's own get their short cuts and
// run again.
void TfrmMain::RefreshToolbars()
{
    TZVFramesetContainer* active = ActiveContainer();
    m_toolbarArea->ShowByContext(m_workspaceHidden, active != nullptr, active ? active->Kind() : ContainerType::ctUser);
    ShowToolbarArea();
    if (!active)
        return;
    // A container's bottom tool bars are added once, the first time it is shown.
    const char* const bottomAdded = "BottomToolbarsAdded";
    QWidget* bottomBar = active->property(bottomAdded).toBool() ? nullptr : &active->BottomBar();
    active->setProperty(bottomAdded, true);
    m_toolbarArea->BindModuleActions(active->GetModules(), active->Kind(), *active, bottomBar);
    if (m_moduleShortCuts)
        m_moduleShortCuts->Apply(active->GetModules(), active->Kind());
}

// The area takes no room while none of its tool bars shows.
void TfrmMain::ShowToolbarArea()
{
    m_toolbarArea->parentWidget()->setVisible(!m_fullScreen && m_toolbarArea->HasShownToolbars());
}

} // namespace qor
