#pragma once

#include "INSConnect.h"
#include "ZVApplicationEvents.h"
#include "ZVBusClient.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

class QMenu;

namespace qor {

class TfrmMain;

// The main window's actions other programs may start by [EXEC_ACTION].
inline constexpr const char* kLinkActions[] = {"act03GetPatient", "act03ClosePatient"};

// The main window's side of the integration link: answers the link's questions about the
// window, carries out the commands that arrive, keeps the integration server told of the active
// party and of the modules' data events, and offers the session's external modules in a menu.
class TMainWindowLink final : public QObject, public ILinkHost, public TZVBusClient {
    Q_OBJECT

public:
    explicit TMainWindowLink(TfrmMain& window);
    ~TMainWindowLink() override;

    TZVINSConnect& Link() { return *m_link; }

    // ILinkHost
    int ExecuteLinkCommand(const QString& text) override;
    int TryJournal(const QString& text) override;
    int BusyState() override;
    void FirstClient() override;
    TExternalCommandLookups Lookups() override;

    // TZVBusClient
    TModuleID BusModuleID() const override;
    bool QueryPartyActive() const override { return true; }
    bool QueryCanFocus() const override { return false; }
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;
    void DoPartyClosed() override;

private:
    void SessionStarted();
    void ContainerClosing(int index);
    void SendActiveParty();
    void PartyMessage(uint msg);
    void SendActivePartyAs(TZVINSConnect::TLinkAction action);
    void ForwardData(uint msg, TModuleID senderModuleID, const QString& data, int dataRowID);
    void RebuildModulesMenu();
    int ExecuteAction(const QString& name);
    // "UnitID=<id>;UnitName=<name>;": the window moves the session to the unit.
    int ChangeUnit(const QString& text);
    // Some container keeps its party or holds unsaved changes: a unit change closes nothing.
    bool UnitChangeBlocked() const;
    // Whether the logged-in unit may open casebooks of the type (an access level above 0).
    static bool UnitHasAccess(int journalTypeId);
    // The answer for a command that opens a casebook not open yet before anything is done: 1
    // for a patient the server does not know, 5 for a casebook type the unit has no access to,
    // else 0.
    int JournalRefusal(const QString& text) const;
    static void RegisterExternalPatient(const QString& document);

    TfrmMain& m_window;
    std::unique_ptr<TZVINSConnect> m_link;
    std::unique_ptr<TZVApplicationEvents> m_events;
    QPointer<QMenu> m_modulesMenu;
    // The party sends asked for while one is on its way, that one first.
    QList<TZVINSConnect::TLinkAction> m_partySends;
};

} // namespace qor
