/*
 * Gives a mini frame its bus endpoint, its activation and its way to send commands. Binding stores
 * the party and module first and then lets the derived frame subscribe its endpoint. NewItem turns
 * its request into command text, which ExecuteCommand passes to the host's handler. The loading
 * and refreshing hooks are empty here.
 */
#include "ZVMiniFrame.h"

#include "ActiveParty.h"
#include "OpenModuleCommand.h"
#include "PanelActivation.h"
#include "SessionRights.h"
#include "UserRights.h"
#include "ZVApplicationEvents.h"
#include "ZVParty.h"

namespace qor {

TZVMiniFrame::TZVMiniFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVModuleFrame(owner), m_activation(new TPanelActivation(*this, [this] { OpenOverview(); })),
      m_events(std::make_unique<TZVApplicationEvents>(*this, bus))
{
    setFocusPolicy(Qt::StrongFocus);
}

// Defined here because the header only forward-declares TZVApplicationEvents, and unique_ptr needs
// the complete type to delete it.
TZVMiniFrame::~TZVMiniFrame() = default;

void TZVMiniFrame::BindToModule(const TModuleFrameBinding& binding)
{
    SetParty(binding.party);
    SetParams(binding.params);
    SetDataModule(binding.module);
    SetModuleId(binding.moduleId);
    // CreateEvents is virtual, so a derived override could not be reached from the base
    // constructor. The flag is set before the call; binding again replaces party and module
    // without a second subscription.
    if (!m_eventsCreated) {
        m_eventsCreated = true;
        CreateEvents();
    }
}

void TZVMiniFrame::SetMessageFlags(TBusFlags flags)
{
    m_events->SetFlags(flags);
}

void TZVMiniFrame::ClearMessageQueue()
{
    m_events->ClearQueue();
}

bool TZVMiniFrame::IsModuleAllowed() const
{
    TZVUserRights* rights = SessionUserRights();
    return (m_enabledMark || m_offersNew) && rights && Party() && rights->IsModuleAllowed(Party()->JournalTypeID(), ModuleId());
}

void TZVMiniFrame::ExecuteCommand(QObject* sender, const QString& commandText)
{
    if (commandText.isEmpty() || !IsIdle() || !m_onExecuteCommand)
        return;
    // The copy keeps the callable alive while it runs, even if the handler replaces
    // m_onExecuteCommand or destroys this frame.
    const TExecuteCommandHandler handler = m_onExecuteCommand;
    handler(sender, commandText);
}

bool TZVMiniFrame::QueryPartyActive() const
{
    return IsActiveParty(Party());
}

bool TZVMiniFrame::QueryCanFocus() const
{
    return isVisible() && isEnabled();
}

void TZVMiniFrame::CreateEvents() {}

void TZVMiniFrame::LoadData() {}

void TZVMiniFrame::OpenOverview() {}

void TZVMiniFrame::FlushMessages()
{
    m_events->FlushMessages();
}

void TZVMiniFrame::RefreshData() {}

void TZVMiniFrame::NewItem()
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(ModuleId()));
    command.SetCommand(TModuleCommand::mcNew);
    command.ParamCommand().SetViewState(TViewState::vsNew);
    command.ParamCommand().SetDataRowID(-1);
    ExecuteCommand(this, command.ToString());
}

QString TZVMiniFrame::GetNewCaption() const
{
    return Caption();
}

void TZVMiniFrame::LeaveLinkClicksTo(QTextEdit& view)
{
    m_activation->LeaveLinkClicksTo(view);
}

} // namespace qor
