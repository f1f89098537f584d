#include "MainWindowLink.h"

#include "BusMessages.h"
#include "CommandText.h"
#include "DataSet.h"
#include "DialogService.h"
#include "ExtModuleList.h"
#include "FacadeProxy.h"
#include "FramesetSettings.h"
#include "FrameSetFacade.h"
#include "GetPatientFacade.h"
#include "MacroCommand.h"
#include "MacroStorage.h"
#include "MainWindow.h"
#include "PatientAttributesXML.h"
#include "XmlError.h"
#include "ZVBusDispatcher.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVParty.h"
#include "UserListFacade.h"
#include "ufrmSelectPatient.h"

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcMainLink, "qor.main.link")

constexpr auto kModulesMenuCaption = "External modules";

} // namespace

TMainWindowLink::TMainWindowLink(TfrmMain& window)
    : m_window(window), m_link(std::make_unique<TZVINSConnect>(QDBusConnection::sessionBus(), *this))
{
    m_events = std::make_unique<TZVApplicationEvents>(*this);
    m_events->SetFlags(kBusAcceptOtherChanged | kBusAcceptOtherAdded | kBusAcceptOtherDeleted | kBusDeliverWhilePartyInactive |
                       kBusNoQueueWithoutFocus);
    m_events->SetOnNewWithData([this](TModuleID sender, const QString& text) { ForwardData(WM_NEW_WITH_DATA, sender, text, 0); });
    m_events->SetOnMessage([this](const TBusMessage& message, bool&) { PartyMessage(message.Msg); });
    connect(&window, &TfrmMain::SessionStarted, this, &TMainWindowLink::SessionStarted);
    connect(&window, &TfrmMain::ContainerClosing, this, &TMainWindowLink::ContainerClosing);
    m_link->Start();
}

// The window is closing: the server learns that the client goes.
TMainWindowLink::~TMainWindowLink()
{
    m_link->State = TZVINSConnect::TLinkState::Close;
    m_link->Action = TZVINSConnect::TLinkAction::Close;
    m_link->SetParty(nullptr);
}

TModuleID TMainWindowLink::BusModuleID() const
{
    return TModuleID::miNone;
}

// The state published after a login carries the active party, and with it the user and the
// unit: the party is set first, since setting it sends nothing while no event client listens.
void TMainWindowLink::SessionStarted()
{
    m_link->State = TZVINSConnect::TLinkState::Idle;
    m_link->Action = TZVINSConnect::TLinkAction::Idle;
    SendActiveParty();
    try {
        m_link->ConnectOrSendState();
    } catch (const std::exception& error) {
        qCWarning(lcMainLink).noquote() << error.what();
    }
    RebuildModulesMenu();
}

// A closing container goes with its party as closed, the client with My work; the modules
// hear of it through 1062.
void TMainWindowLink::ContainerClosing(int index)
{
    if (!m_window.IsLoggedIn() || !m_link->IsConnected())
        return;
    const TZVParty& party = m_window.ContainerAt(index)->Party();
    m_link->State = index == 0 ? TZVINSConnect::TLinkState::Close : TZVINSConnect::TLinkState::Idle;
    m_link->Action = TZVINSConnect::TLinkAction::Close;
    m_link->SetParty(&party);
    m_link->ForgetParty(&party);
    ApplicationBus().Post(WM_INTSRV_PARTY_CHANGED, int(TModuleID::miAll), party.JournalTypeID());
}

void TMainWindowLink::SendActiveParty()
{
    const TZVFramesetContainer* active = m_window.ActiveContainer();
    m_link->SetParty(active && m_window.IsLoggedIn() ? &active->Party() : nullptr);
}

// The settings of a login and a changed care provider send the shown party again; a casebook
// shown for the first time goes as a new one.
void TMainWindowLink::PartyMessage(uint msg)
{
    if (!m_window.IsLoggedIn() || !m_window.ActiveContainer())
        return;
    const bool firstShown = msg == WM_PARTY_ACTIVATED;
    if (firstShown && m_window.ActiveIndex() < 1)
        return;
    if (!firstShown && msg != WM_SETTINGS_LOADED && msg != WM_WORKFOR_CHANGED)
        return;
    SendActivePartyAs(firstShown ? TZVINSConnect::TLinkAction::New : TZVINSConnect::TLinkAction::Idle);
}

// A call to the integration server waits in a run loop of its own, where the next bus message
// may ask for another send: it goes after this one, in the order asked.
void TMainWindowLink::SendActivePartyAs(TZVINSConnect::TLinkAction action)
{
    m_partySends.append(action);
    if (m_partySends.size() > 1)
        return;
    while (!m_partySends.isEmpty()) {
        m_link->State = TZVINSConnect::TLinkState::Idle;
        m_link->Action = m_partySends.first();
        SendActiveParty();
        m_partySends.removeFirst();
    }
}

void TMainWindowLink::DoPartyClosed()
{
    SendActivePartyAs(TZVINSConnect::TLinkAction::Idle);
}

void TMainWindowLink::ForwardData(uint msg, TModuleID senderModuleID, const QString& data, int dataRowID)
{
    m_link->State = TZVINSConnect::TLinkState::Idle;
    m_link->Action = TZVINSConnect::TLinkAction::Idle;
    m_link->ForwardDataMessage(msg, int(senderModuleID), data, dataRowID);
}

void TMainWindowLink::DoDataRowChanged(TModuleID senderModuleID, int dataRowID)
{
    ForwardData(WM_DATAROW_CHANGED, senderModuleID, QString(), dataRowID);
}

void TMainWindowLink::DoDataRowAdded(TModuleID senderModuleID, int dataRowID)
{
    ForwardData(WM_DATAROW_ADDED, senderModuleID, QString(), dataRowID);
}

void TMainWindowLink::DoDataRowDeleted(TModuleID senderModuleID, int dataRowID)
{
    ForwardData(WM_DATAROW_DELETED, senderModuleID, QString(), dataRowID);
}

void TMainWindowLink::FirstClient()
{
    if (!m_window.IsLoggedIn())
        return;
    m_link->State = TZVINSConnect::TLinkState::Idle;
    m_link->Action = TZVINSConnect::TLinkAction::Idle;
    SendActiveParty();
}

// 0 free; 2 a modal dialog is open or no container exists; 6 the active casebook runs a macro
// or module steps wait to be started in it.
int TMainWindowLink::BusyState()
{
    const TZVFramesetContainer* active = m_window.ActiveContainer();
    if (m_window.ContainerCount() == 0)
        return ecBusy;
    if ((active && active->IsMacroRunning()) || m_window.HasPendingSteps())
        return ecCasebookBusy;
    return QApplication::activeModalWidget() ? ecBusy : ecDone;
}

int TMainWindowLink::ExecuteAction(const QString& name)
{
    for (const char* allowed : kLinkActions) {
        if (name != QLatin1String(allowed))
            continue;
        QAction* action = m_window.findChild<QAction*>(name);
        if (!action || !action->isEnabled())
            return ecNothingDone;
        action->trigger();
        return ecDone;
    }
    return ecNothingDone;
}

int TMainWindowLink::ExecuteLinkCommand(const QString& text)
{
    const int status = BusyState();
    if (status != ecDone)
        return status;
    if (text.contains(QLatin1String("UnitID")))
        return ChangeUnit(text);
    if (text.startsWith(QLatin1String("EXEC_ACTION;")))
        return ExecuteAction(text.mid(text.indexOf(u';') + 1));
    try {
        if (const int refusal = JournalRefusal(text); refusal != ecDone)
            return refusal;
        m_window.ExecuteCommand(text);
    } catch (const ECommandError& error) {
        qCWarning(lcMainLink).noquote() << "An external command did not read:" << error.what();
        return ecInvalid;
    }
    return ecDone;
}

// 5 when a container blocks the change or refuses to close, or the server refuses the unit; 1 for
// an id that is not a whole number.
int TMainWindowLink::ChangeUnit(const QString& text)
{
    constexpr QLatin1StringView kUnitField("UnitID=");
    const qsizetype start = text.indexOf(kUnitField) + kUnitField.size();
    bool whole = false;
    const int unitId = text.mid(start, text.indexOf(u';', start) - start).toInt(&whole);
    if (!whole)
        return ecInvalid;
    if (UnitChangeBlocked())
        return ecRefused;
    try {
        return m_window.ChangeSessionUnit(unitId) ? ecDone : ecRefused;
    } catch (const std::exception& error) {
        qCWarning(lcMainLink).noquote() << "The unit was not changed:" << error.what();
        return ecRefused;
    }
}

bool TMainWindowLink::UnitChangeBlocked() const
{
    for (int index = 0; index < m_window.ContainerCount(); ++index) {
        TZVFramesetContainer& container = *m_window.ContainerAt(index);
        if (!container.CanCloseParty() || container.HasModifiedFrames())
            return true;
    }
    return false;
}

int TMainWindowLink::TryJournal(const QString& text)
{
    if (QApplication::activeModalWidget())
        return ecBusy;
    if (!text.contains(QLatin1String("TRY_Journal")))
        return ecNothingDone;
    TZVMacroCommand command;
    command.Parse(QString(text).remove(QLatin1String("TRY_")));
    const TZVOpenJournalCommand& journal = command.Journal();
    TZVFramesetContainer* active = m_window.ActiveContainer();
    if (active && active->Party().JournalTypeID() == journal.JournalTypeID() &&
        active->Party().Patient().ID() == journal.PatientID())
        return ecAlreadyActive;
    if (active && !active->CanChangeParty())
        return ecCannotLeave;
    if (!FrameData())
        return ecBusy;
    return UnitHasAccess(journal.JournalTypeID()) ? ecDone : ecRefused;
}

bool TMainWindowLink::UnitHasAccess(int journalTypeId)
{
    const TZVFrameData* frameData = FrameData();
    return frameData &&
           FacadeProxy::Call(frameData->Facade(), FrameSetFacade::GetAccessLevel, frameData->UnitID(), journalTypeId) > 0;
}

int TMainWindowLink::JournalRefusal(const QString& text) const
{
    TZVMacroCommand command;
    command.Parse(text);
    const TZVOpenJournalCommand& journal = command.Journal();
    // My work, the patient administration and a casebook chosen by the user are left to the window.
    const TZVFrameData* frameData = FrameData();
    if (!frameData || !journal.Assigned() || journal.PatientID() <= 0 || journal.JournalTypeID() <= 0 ||
        m_window.FindContainer(journal.PatientID(), journal.JournalTypeID()) >= 0)
        return ecDone;
    if (frameData->GetPatient(journal.PatientID()).ID() <= 0)
        return ecInvalid;
    return UnitHasAccess(journal.JournalTypeID()) ? ecDone : ecRefused;
}

TExternalCommandLookups TMainWindowLink::Lookups()
{
    TExternalCommandLookups lookups;
    lookups.StoredMacro = [this](const QString& macroId) {
        const TZVFrameData* frameData = FrameData();
        const TZVFramesetContainer* active = m_window.ActiveContainer();
        if (!frameData || !frameData->Settings() || !active)
            return QString();
        const int kind = int(active->Kind());
        const QString common = GetMacroCommandString(*frameData->Settings(), false, kind, macroId);
        return common.isEmpty() ? GetMacroCommandString(*frameData->Settings(), true, kind, macroId) : common;
    };
    lookups.RegisterPatient = [](const QString& document) { RegisterExternalPatient(document); };
    lookups.DefaultCasebook = [] {
        const TZVFrameData* frameData = FrameData();
        if (!frameData || !frameData->Settings())
            return -1;
        return TUserModFramesetSettings(frameData->Settings()).GetDefaultCasebookID(frameData->UnitID());
    };
    lookups.JournalTypeByName = [](const QString& name) {
        const TZVFrameData* frameData = FrameData();
        if (!frameData)
            return 0;
        const std::unique_ptr<DataSet> types = FacadeProxy::Call(frameData->Facade(), FrameSetFacade::GetJournalTypes,
                                                                 frameData->UnitID());
        for (types->First(); !types->Eof(); types->Next()) {
            if (types->FieldByName(QStringLiteral("Name")).AsString() == name)
                return types->FieldByName(QStringLiteral("JournalTypeID")).AsInteger();
        }
        return 0;
    };
    lookups.UnitByKey = [](const QString& key) -> std::optional<TExternalUnit> {
        const TZVFrameData* frameData = FrameData();
        if (!frameData)
            return std::nullopt;
        bool whole = false;
        const int unitId = key.toInt(&whole);
        const std::unique_ptr<DataSet> units = FacadeProxy::Call(frameData->Facade(), UserListFacade::GetUserUnits,
                                                                 frameData->GetUserRec().userId);
        for (units->First(); !units->Eof(); units->Next()) {
            const TExternalUnit unit{units->FieldByName(QStringLiteral("UnitID")).AsInteger(),
                                     units->FieldByName(QStringLiteral("Name")).AsString()};
            if (whole ? unit.UnitID == unitId : unit.Name == key)
                return unit;
        }
        return std::nullopt;
    };
    return lookups;
}

// One stored patient with the document's code number is updated, else a new one is registered;
// both through the patient card's dialogs, where the user confirms or cancels.
void TMainWindowLink::RegisterExternalPatient(const QString& document)
{
    const TZVFrameData* frameData = FrameData();
    if (!frameData)
        return;
    std::optional<PatientAttributes::TXMLPatientAttributes> attributes;
    try {
        attributes = PatientAttributes::LoadPatientAttributes(document);
    } catch (const XmlError& error) {
        qCWarning(lcMainLink).noquote() << "A patient document from outside did not read:" << error.what();
        return;
    }
    const QString codeNumber = attributes->Patient().CodeNumber();
    const std::unique_ptr<DataSet> found =
        codeNumber.isEmpty() ? nullptr : FacadeProxy::Call(frameData->Facade(), GetPatientFacade::FindByCodeNumber, codeNumber);
    if (found && found->RecordCount() == 1) {
        found->First();
        TUpdatePatient update;
        update.SetPatientAttributes(attributes);
        update.PatientID = found->FieldByName(QStringLiteral("PatientID")).AsInteger();
        update.Execute();
        return;
    }
    TRegNewPatient registration;
    registration.SetPatientAttributes(attributes);
    registration.Execute();
}

// One entry per module the server offers; a module runs with the active party's state.
void TMainWindowLink::RebuildModulesMenu()
{
    TZVFrameData* frameData = FrameData();
    if (!frameData || !m_link->IsConnected())
        return;
    QList<TExtModuleEntry> modules;
    try {
        modules = GetExtModuleList(frameData->Facade());
    } catch (const std::exception& error) {
        qCWarning(lcMainLink).noquote() << "The external modules could not be listed:" << error.what();
    }
    if (!m_modulesMenu) {
        m_modulesMenu = m_window.menuBar()->addMenu(QString::fromLatin1(kModulesMenuCaption));
        m_modulesMenu->setObjectName(QStringLiteral("mnuExternalModules"));
    }
    m_modulesMenu->clear();
    for (const TExtModuleEntry& module : modules) {
        QAction* action = m_modulesMenu->addAction(module.Name);
        action->setObjectName(QStringLiteral("actExtModule%1").arg(module.ExtModuleID));
        connect(action, &QAction::triggered, this, [this, id = module.ExtModuleID] {
            try {
                m_link->ExecuteExtModule(id, QString());
            } catch (const std::exception& error) {
                Dialogs().ShowMessage({QString(), QString::fromUtf8(error.what()), MsgDlgType::mtError, mbOK});
            }
        });
    }
    m_modulesMenu->menuAction()->setVisible(!modules.isEmpty());
}

} // namespace qor
