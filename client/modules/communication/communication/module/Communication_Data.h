#pragma once

#include "ZVdaModule.h"

namespace qor {

// The communication module "Communication" (miCommunication, contexts mini panels, settings and
// My work): the inbox of the unit's received messages and the processing frame that files them
// (mcEdit), the outbox and the view of one sent message (mcView), each list opened by an
// overview command whose parameter text names it ("Inbox", "Outbox", "ToSend"), the settings
// page and the mini panels "Inbox",
// "ToSend" and "Outbox". Actions act0BViewInBox, act0BViewOutBox, act0BOverWiewToSend in category
// "catOverView".
class TZVCommunicationData : public TZVdaModuleOf<TZVCommunicationData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miCommunication;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextMyWork;

    static inline const QString kInbox = QStringLiteral("Inbox");
    static inline const QString kOutbox = QStringLiteral("Outbox");
    static inline const QString kToSend = QStringLiteral("ToSend");

    // The view menu's items Inbox1, muViewCommunication and oSend1 move into the menu category
    // Communication.
    explicit TZVCommunicationData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // The Inbox, Outbox and ToSend items under the navigator group Communication.
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    // The caption, "-" and the list's caption ("Inbox", "Outbox", "To send"); the caption and "-"
    // for any other parameter text.
    QString GetCommandCaption(const QString& commandText) const override;
    // The picture of the action that opens the list; the Inbox action's for any other.
    TModuleImage GetModuleImage(const QString& commandName) const override;
    // "Overview - Inbox", "Overview - Outbox", "Overview - To send".
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;

    // The list's caption for an overview parameter text; empty for any other.
    static QString ListCaption(const QString& parameter);

private:
    // The overview command of the list named by the parameter text.
    void OpenList(const QString& parameter);
    QAction* ListAction(const QString& parameter) const;

    QAction* m_viewInbox;
    QAction* m_viewOutbox;
    QAction* m_viewToSend;
};

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterCommunicationModule();

} // namespace qor
