/*
 * Builds the Help menu, answers help requests and runs the macro the user picks from a list. A
 * help request becomes a context number, which opens the web help if GetWebHelpURL yields an
 * address and the local topic otherwise. The macro path goes from act01MacroExecute, which deals
 * with a macro still running, to ShowMacroList, which sends the chosen command to ExecuteCommand
 * behind a prefix naming the active casebook.
 */
#include "MainWindow.h"

#include "AboutBox.h"
#include "DataSet.h"
#include "DialogService.h"
#include "ExternalTools.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "HelpService.h"
#include "MacroContext.h"
#include "MenuEntry.h"
#include "ModuleRegistry.h"
#include "SystemInfo.h"
#include "SystemSettingFrameset.h"
#include "UserRights.h"
#include "WebHelp.h"
#include "ZVFrame.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVParty.h"
#include "frmSelectMacro.h"

#include <QAction>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcHelp, "qor.main.help")

constexpr auto kMacroRunningQuestion = "Macro running. Do you want the macro to stop?";

} // namespace

// Appends to the end of the bar, so the time of the call fixes the menu's place. The entries refer
// to m_actions, which must be filled before.
void TfrmMain::BuildHelpMenu(QMenuBar& menuBar)
{
    QMenu& help = *menuBar.addMenu(QStringLiteral("&Help"));
    help.setObjectName(QStringLiteral("mnuHelp"));
    AddActionEntry(help, QStringLiteral("&Help"), *m_actions.act00Help);
    AddActionEntry(help, QStringLiteral("&About..."), *m_actions.act00About);
}

// The active frame's help context, else the window's.
void TfrmMain::act00HelpExecute()
{
    const TZVFramesetContainer* active = ActiveContainer();
    const TZVFrame* frame = active ? active->GetActiveFrame() : nullptr;
    ShowHelpContext(frame ? HelpContextOf(frame) : HelpContextOf(this));
}

// The web help when the system setting names one, else the local help; no help for a negative
// context.
void TfrmMain::ShowHelpContext(int helpContext)
{
    if (helpContext < 0)
        return;
    const QString baseUrl = GetWebHelpURL();
    if (!baseUrl.isEmpty()) {
        // Stays empty when there is no rights object; the address is built all the same.
        QString customerId;
        if (m_userRights)
            m_userRights->GetCustomerInfo(QStringLiteral("CustomerID"), customerId);
        OpenDesktopAddress(
            WebHelpUrl(baseUrl, helpContext, WebHelpLanguage(QLocale::system()), customerId, MajorMinorVersion(GetExeVersion())));
        return;
    }
    Help().ShowHelpTopic(helpContext);
}

// Read anew at every request; only an http or https address is taken, and a setting that does
// not read gives none.
QString TfrmMain::GetWebHelpURL()
{
    // An empty result sends ShowHelpContext to the local help, so help also works without a login.
    if (!IsLoggedIn())
        return {};
    try {
        const std::unique_ptr<DataSet> setting = FacadeProxy::Call(m_frameData->Facade(), FrameSetFacade::GetSystemSetting,
                                                                   QStringLiteral("Frameset"));
        // Without a record there is no field to load from.
        if (setting->RecordCount() == 0)
            return {};
        TSystemSettingFrameset frameset;
        frameset.LoadFromBlob(setting->FieldByName(QStringLiteral("Setting")).AsBytes());
        const QString url = frameset.GetHelpURL();
        return IsWebHelpBase(url) ? url : QString();
    } catch (const std::exception& error) {
        // A failed read is only logged: the user gets the local help instead of an error.
        qCWarning(lcHelp).noquote() << "The web help address was not read:" << QString::fromUtf8(error.what());
        return {};
    }
}

// A running macro is stopped first when the user agrees.
void TfrmMain::act01MacroExecute()
{
    TZVFramesetContainer* active = ActiveContainer();
    if (!active)
        return;
    // Steps waiting in m_pendingSteps count as a running macro even when the container reports
    // none. Any answer but OK leaves everything as it is and shows no list.
    if (active->IsMacroRunning() || !m_pendingSteps.isEmpty()) {
        MessageRequest question;
        question.text = QString::fromUtf8(kMacroRunningQuestion);
        question.buttons = mbOKCancel;
        question.defaultButton = mbOK;
        if (Dialogs().ShowMessage(question) != mrOk)
            return;
        active->StopMacro();
    }
    ShowMacroList();
}

void TfrmMain::ShowMacroList()
{
    TZVFramesetContainer* active = ActiveContainer();
    TRegItem* settings = m_frameData->Settings();
    // The check on the container also covers GetJournalCommandPrefix below, which uses it
    // unchecked; the settings are dereferenced for the dialog's session.
    if (!active || !settings)
        return;
    TfrmSelectMacro dialog(TMacroSession{*settings, *m_frameData, GlobalModuleRegistry()}, this);
    // The container's kind, the journal type and the unit must be set before exec, as the dialog
    // runs until it is closed.
    dialog.SetContext(active->Kind(), active->Party().JournalTypeID(), m_frameData->UnitID());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // With journal type 3, patient 4711 and the chosen text "X", the command is
    // "Journal:3:4711#NoMacro#X".
    ExecuteCommand(GetJournalCommandPrefix() + dialog.GetCommandText());
}

// The active party's casebook without its default macro.
QString TfrmMain::GetJournalCommandPrefix() const
{
    // Needs an active container; the caller makes sure of it.
    const TZVParty& party = ActiveContainer()->Party();
    return QStringLiteral("Journal:%1:%2#NoMacro#").arg(party.JournalTypeID()).arg(party.Patient().ID());
}

void TfrmMain::act00AboutExecute()
{
    TAboutBox about(this);
    about.exec();
}

} // namespace qor
