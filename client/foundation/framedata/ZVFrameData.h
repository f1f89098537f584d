#pragma once

#include "CaseBookCache.h"
#include "ContainerAccess.h"
#include "FacadeSession.h"
#include "IDataRowLinkList.h"
#include "ModuleAccessCache.h"
#include "PartyServices.h"
#include "RegItem.h"
#include "TermCache.h"
#include "UnitCache.h"
#include "UserCache.h"
#include "UserRec.h"
#include "WaitCursor.h"
#include "WinMessages.h"
#include "ModuleDataExchange.h"
#include "ZVFramesetColor.h"
#include "FramesetSettings.h"
#include "ZVPatient.h"

#include <QPointer>

#include <memory>
#include <optional>

class QObject;

namespace qor {

struct LoginResult;
class IModuleCatalog;

// What the frame data posts to the main form when the server ended the session.
inline constexpr uint kSessionExpiredMessage = WM_USER + 10;

// The client's session: ticket, server, unit and login user, the settings tree, the caches of
// lookups made with the ticket, and the main window's containers reached through the handlers
// it sets at login. One per process, reachable through FrameData() while it lives.
class TZVFrameData final : public IFrameDataServices {
public:
    // Registers the new frame data as the process's; Exception when one exists already.
    TZVFrameData();
    ~TZVFrameData() override;
    TZVFrameData(const TZVFrameData&) = delete;
    TZVFrameData& operator=(const TZVFrameData&) = delete;

    // Takes over the login: fills the fields, loads the login user and the unit name, installs the
    // session's code-number types and the reaction to the end of the session (server errors 12
    // and 13 clear the ticket and post kSessionExpiredMessage to the main form once). A session
    // still open is ended first; when loading fails, the session is ended and the error passes on.
    void StartSession(const QString& serverName, const LoginResult& login);
    // Clears the session, its settings, caches and handlers, and removes the reaction to the end
    // of the session. The server's session is ended by the caller.
    void EndSession();
    // From StartSession to EndSession, also after the server ended the session.
    bool InSession() const { return !m_session.serverName.isEmpty(); }

    // The receiver of kSessionExpiredMessage; kept, not owned. Nothing is posted without one.
    void SetMainForm(QObject* mainForm) { m_mainForm = mainForm; }

    // IFrameDataServices
    TZVPerson LoginUser() const override { return m_loginUser; }
    QString ServerName() const override { return m_session.serverName; }
    QString Ticket() const override { return m_session.ticket; }
    int UnitID() const override { return m_session.unitId; }
    QString UnitName() override { return m_unitName; }
    QString GetCaseBookName(int journalTypeId) override;

    // 2 system administrator, 1 administrator of the login unit, else 0.
    quint8 AdminLevel() const { return m_adminLevel; }
    TUserRec GetUserRec() const;

    // The settings tree; nullptr until one is set. The old tree is freed when replaced, and the
    // colour schema follows the new tree's frameset settings.
    TRegItem* Settings() const { return m_settings.get(); }
    void SetSettings(std::unique_ptr<TRegItem> root);

    // The colours of the containers and workspaces; the default schema while no settings are set.
    TZVFramesetColor& FramesetColor() { return *m_color; }

    // The start list came from "debug.txt" / holds the line "debuglogon".
    bool DebugStart() const { return m_debugStart; }
    void SetDebugStart(bool debugStart) { m_debugStart = debugStart; }
    bool DebugLog() const { return m_debugLog; }
    void SetDebugLog(bool debugLog) { m_debugLog = debugLog; }

    void BeginWait() { m_wait.Begin(); }
    void EndWait() { m_wait.End(); }
    void ResetWait() { m_wait.Reset(); }
    int BusyCount() const { return m_wait.Count(); }

    // Lookups, each loaded on first use and kept for the session. Cached objects belong to the
    // frame data.
    bool GetCaseBookUseTime(int journalTypeId) { return m_caseBooks.UseTime(journalTypeId); }
    bool GetCaseBookUnitPrivate(int journalTypeId) { return m_caseBooks.UnitPrivate(journalTypeId); }
    const TZVUnit& GetUnit(int unitId) { return m_units.Get(unitId); }
    const TZVPerson& GetUserByDataID(int dataId) { return m_users.ByDataID(dataId); }
    // The user's newest data; the empty person (ID -1) for an unknown user.
    const TZVPerson& GetUserByUserID(int userId) { return m_users.ByUserID(userId); }
    std::optional<TZVPerson> TryUserByUserID(int userId) { return m_users.TryByUserID(userId); }
    int GetCurrentUserDataID(int dataId) { return m_users.CurrentDataID(dataId); }
    // The login unit's access bits for an id used as a journal type.
    quint8 GetModuleAccess(int id) { return m_moduleAccess.Get(id); }
    TzvTerm* GetTerm(int termId) { return m_terms.Get(termId); }
    void LoadTermGroups(int firstGroupId, int secondGroupId) { m_terms.LoadGroups(firstGroupId, secondGroupId); }

    // Loaded on every call; ID -1 when the patient is not found.
    TZVPatient GetPatient(int patientId) const;
    TZVPerson GetPatientPerson(int patientId) const;

    // The main window's containers.
    void SetOnGetContainers(ContainersHandler handler) { m_containers.SetOnGetContainers(std::move(handler)); }
    void SetOnGetActiveContainerIndex(ContainerIndexHandler handler)
    {
        m_containers.SetOnGetActiveContainerIndex(std::move(handler));
    }
    void SetOnGetUserContainerIndex(ContainerIndexHandler handler)
    {
        m_containers.SetOnGetUserContainerIndex(std::move(handler));
    }
    void SetOnNotification(NotificationHandler handler) { m_containers.SetOnNotification(std::move(handler)); }
    QList<IFramesetContainer*> GetContainers() const { return m_containers.Containers(); }
    int GetActiveContainerIndex() const { return m_containers.ActiveIndex(); }
    int GetUserContainerIndex() const { return m_containers.UserContainerIndex(); }
    QList<TZVdaModule*> GetMainContainerModules() const { return m_containers.MainContainerModules(); }
    QList<TZVdaModule*> GetActiveContainerModules() const { return m_containers.ActiveContainerModules(); }
    int GetActiveJournalTypeID() const { return m_containers.ActiveJournalTypeID(); }
    void ExecuteCommand(const QString& commandText) const { m_containers.ExecuteCommand(commandText); }
    void ShowNotification(const QString& text, const QString& commandText) const
    {
        m_containers.ShowNotification(text, commandText);
    }
    QList<OpenPatient> GetOpenPatients() const { return m_containers.OpenPatients(); }

    // The program's data module classes; kept, not owned.
    void SetModuleCatalog(const IModuleCatalog* catalog);
    // Among the modules of container 0; nullptr when none has that id.
    TZVdaModule* FindModule(TModuleID moduleId) const { return m_containers.FindModule(moduleId); }
    // "" when unknown.
    QString GetModuleName(int moduleNumber) const;
    // The module class's capability flags; 0 when unknown.
    int GetModuleValue(int moduleNumber) const;

    // Kind 1 the link clipboard, kind 2 the system links; nullptr for other kinds or before
    // the framework handed them over.
    void SetLinkLists(std::unique_ptr<IDataRowLinkList> clientLinks, std::unique_ptr<IDataRowLinkList> systemLinks);
    IDataRowLinkList* GetLinkList(int kind) const;

    // The exchange documents on the clipboard (FrameDataClipboard.cpp): the MIME type named after
    // "CF_ZV_XML_EXCHANGE", holding the document's UTF-8 bytes without a terminating zero.
    static QString GetExchangeClipboardFormat();
    static bool ClipboardHasExchangeData();
    // Adds the exchange data and keeps the clipboard's other formats; empty bytes place nothing.
    static void CopyExchangeDataToClipboard(const QByteArray& utf8);
    static void CopyExchangeDataToClipboard(const ModuleDataExchange::TXMLQorModuleDataExchange& document);
    // None without exchange data; XmlError when it is not a well-formed, safe exchange document.
    static std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> GetExchangeDataFromClipboard();

private:
    void AfterConstruction();
    void LoadSessionData(const LoginResult& login);
    void OnSessionEnded();
    void ClearSessionData();

    FacadeSession m_session;
    TZVPerson m_loginUser;
    QString m_unitName;
    QString m_customerInfo;
    QString m_loginName;
    int m_userId = 0;
    quint8 m_adminLevel = 0;
    std::unique_ptr<TRegItem> m_settings;
    std::unique_ptr<TZVFramesetSettings> m_framesetSettings;
    std::unique_ptr<TZVFramesetColor> m_color = std::make_unique<TZVFramesetColor>();
    bool m_debugStart = false;
    bool m_debugLog = false;
    QPointer<QObject> m_mainForm;

    WaitCursor m_wait;
    CaseBookCache m_caseBooks{m_session};
    UnitCache m_units{m_session};
    UserCache m_users{m_session};
    ModuleAccessCache m_moduleAccess{m_session};
    TermCache m_terms{m_session};
    ContainerAccess m_containers;
    const IModuleCatalog* m_catalog = nullptr;
    std::unique_ptr<IDataRowLinkList> m_clientLinks;
    std::unique_ptr<IDataRowLinkList> m_systemLinks;
};

// The process's frame data; nullptr while there is none.
TZVFrameData* FrameData();
// The frame data holding the session's server and ticket, for code that cannot run without a
// session; qor::Exception when there is none.
TZVFrameData& SessionFrameData();
// The colour schema's marking colour (its highlight text colour); red while there is no frame data.
QColor MarkingColor();

} // namespace qor
