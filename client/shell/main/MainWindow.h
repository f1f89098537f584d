#pragma once

#include "MainLogin.h"
#include "UserRec.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <memory>

class QLabel;
class QMenu;

namespace qor {

class IFramesetContainer;
class SessionReportContext;
class TZVFrameData;
class TZVUserRights;
class Timer;

// The text of the re-login after the server ended the session.
inline constexpr auto kTicketExpiredMessage = "Ticket has expired. Try logging in again.";

// Runs the login dialog modally (QDialog::exec).
int RunLoginDialogModally(TfrmLogin& dialog);

// The client's main window: logs the user in when first shown, keeps the session (frame data,
// user rights, settings tree) while it lives, logs in again when the server ends the session,
// changes the user on request and saves the settings and logs out when it closes.
class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMain(LoginDialogRunner runLoginDialog = RunLoginDialogModally, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The frame data exists and holds a ticket.
    bool IsLoggedIn() const;
    // The login sequence, then SetUpSession; false when cancelled or when the session could not
    // be set up (the user was told why).
    bool Login(const QString& message, bool lockUserAndUnit, bool noAutomaticLogin);
    // Saves the settings and logs out at the server; failures are logged and end the session anyway.
    void EndSession();
    // Ends the program at once after a lost session: nothing saved, no log-out sent.
    void EndProgram();

    const TUserRec& UserRec() const { return m_userRec; }
    quint8 AdminLevel() const { return m_adminLevel; }
    int ActiveIndex() const { return m_activeIndex; }
    int LastCasebookIndex() const { return m_lastCasebookIndex; }

public slots:
    // The desktop session was locked / unlocked: the module polling pauses meanwhile.
    void SessionEvent1SessionLock();
    void SessionEvent1SessionUnLock();

signals:
    // A login succeeded and its session is set up.
    void SessionStarted();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildWorkspace();
    void BuildStatusBar();
    void BuildActions();

    void FormShow();
    void SetUpSession();
    void ConnectSessionHandlers();
    void LoadSettingsTree();
    void FlushLocalErrorLog();
    void SaveSettingsTree();
    void ClearSession();
    void CloseProgram();

    bool FormCloseQuery();
    void FormClose();
    bool PopupMenuOpen() const;
    bool CloseAllContainers();

    qintptr TicketExpired();
    void act01ChangeUserExecute();

    LoginDialogRunner m_runLoginDialog;
    QList<IFramesetContainer*> m_containers;
    std::unique_ptr<TZVFrameData> m_frameData;
    std::unique_ptr<TZVUserRights> m_userRights;
    std::unique_ptr<SessionReportContext> m_reportContext;
    TUserRec m_userRec;
    quint8 m_adminLevel = kNoAdmin;
    int m_lastCasebookIndex = -1;
    int m_activeIndex = -1;
    bool m_closing = false;
    bool m_firstShowDone = false;

    QMenu* m_mainPopupMenu = nullptr;
    QMenu* m_navigatorPopupMenu = nullptr;
    QLabel* m_unitPanel = nullptr;
    QLabel* m_serverPanel = nullptr;
    Timer* m_tmrNotify = nullptr;
    Timer* m_tmrRemoveDblClik = nullptr;
};

} // namespace qor
