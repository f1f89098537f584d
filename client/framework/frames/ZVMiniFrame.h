#pragma once

#include "BusFlags.h"
#include "ModuleFrameBinding.h"
#include "ZVBusClient.h"
#include "ZVBusDispatcher.h"
#include "ZVModuleFrame.h"

#include <functional>
#include <memory>

class QTextEdit;

namespace qor {

class TPanelActivation;
class TZVApplicationEvents;

// The compact view of a module in a mini panel of an overview page: its own bus endpoint, the
// mini variant's parameter text, an enabled mark and the New offer for the panel's popup (both
// off by default); either of them puts the module's rights test to work.
class TZVMiniFrame : public TZVModuleFrame, public TZVBusClient, public IModuleFrameBinding {
    Q_OBJECT

public:
    using TExecuteCommandHandler = std::function<void(QObject* sender, const QString& commandText)>;

    // Empty caption, enabled mark cleared, no New offer.
    explicit TZVMiniFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVMiniFrame() override;

    // IModuleFrameBinding: party, parameters, module and module id.
    void BindToModule(const TModuleFrameBinding& binding) override;

    void SetParty(TZVParty* party) { StoreParty(party); }
    // The key of the chosen mini variant.
    void SetParams(const QString& params) { StoreParams(params); }
    TZVApplicationEvents& Events() const { return *m_events; }
    void SetMessageFlags(TBusFlags flags);
    void ClearMessageQueue();

    bool EnabledMark() const { return m_enabledMark; }
    void SetEnabledMark(bool value) { m_enabledMark = value; }
    bool OffersNew() const { return m_offersNew; }
    void SetOffersNew(bool value) { m_offersNew = value; }
    // The mini frame takes part in the rights test (its enabled mark or its New offer) and the
    // session's rights allow the module for the party's journal type; false without rights or party.
    bool IsModuleAllowed() const;

    // The mini panel host's handler; nothing without one.
    void SetOnExecuteCommand(TExecuteCommandHandler handler) { m_onExecuteCommand = std::move(handler); }
    // Nothing for an empty text or while busy.
    void ExecuteCommand(QObject* sender, const QString& commandText);

    // TZVBusClient
    TModuleID BusModuleID() const override { return ModuleId(); }
    bool QueryPartyActive() const override;
    bool QueryCanFocus() const override;

    // --- Overridables, in slot order around the bus handlers. ---

    // Subscribes the endpoint; once, when bound. Nothing in the base.
    virtual void CreateEvents();
    // The host placed the frame. Nothing in the base.
    virtual void LoadData();
    // A left click or Enter on the mini frame or anything in it but a button. Nothing in the base.
    virtual void OpenOverview();
    // Delivers the endpoint's queued messages that can be delivered now.
    virtual void FlushMessages();
    virtual void RefreshData();
    // Opens the module's editor for a new row: mcNew, vsNew, row -1.
    virtual void NewItem();
    // The caption of the New offer; the mini frame's caption in the base.
    virtual QString GetNewCaption() const;

protected:
    // A click on a link of that view is the view's, not the mini frame's activation.
    void LeaveLinkClicksTo(QTextEdit& view);

private:
    TPanelActivation* m_activation;
    std::unique_ptr<TZVApplicationEvents> m_events;
    TExecuteCommandHandler m_onExecuteCommand;
    bool m_eventsCreated = false;
    bool m_enabledMark = false;
    bool m_offersNew = false;
};

} // namespace qor
