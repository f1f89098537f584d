#pragma once

#include "CommandModule.h"
#include "QorAdminUtils.h"

#include <memory>

namespace qor {

// The commands of a server node: "Log in".
class TZVComputerModule : public TZVCommandModule {
    Q_OBJECT

public:
    explicit TZVComputerModule(QObject* owner = nullptr);

    QAction* const ActionLogin;
};

// How a login with a user name and password ended.
enum class TLoginOutcome {
    LoggedIn,
    Refused,            // told to the user: wrong name or password, or no administrative rights
    MustChangePassword, // the server asks for a new password first
};

// One application server: logs in, holds the session ticket for every node below it and builds
// the administration nodes.
class TZVComputerItem : public TZVScopeItem {
public:
    TZVComputerItem(TScopeItems& collection, const QString& computerName);
    ~TZVComputerItem() override;

    // Logs in when no session is open, then builds the administration nodes once.
    void Populate() override;

    // The login dialog, a new password when the server asks for one; true when logged in.
    bool Login();
    // Logs in with the name and password (single sign-on: as the account running the console,
    // the server decides); ends an earlier session first. Failures other than the refusals are
    // passed on.
    TLoginOutcome LogInWith(const QString& userName, const QString& password, bool singleSignOn = false);

    TZVComputerModule& Module() const { return *m_module; }

private:
    void LoginCommand();
    void CreateAdministrationNodes();
    bool DeleteComputer();
    // The server's tiers in the settings dialog.
    void ShowProperties();
    void EndSession() const;

    std::unique_ptr<TZVComputerModule> m_module;
};

// A grouping node: its children are made on construction, and again by Populate after a
// refresh removed them.
class TZVGroupRootItem : public TZVScopeItem {
public:
    using ChildMaker = void (*)(TScopeItems& children);
    TZVGroupRootItem(TScopeItems& collection, const QString& caption, ChildMaker makeChildren);
    void Populate() override;

private:
    ChildMaker m_makeChildren;
};

// "Logs and Tracking": the four log nodes.
class TZVLogRootItem : public TZVGroupRootItem {
public:
    explicit TZVLogRootItem(TScopeItems& collection);
};

// "Settings": the nodes of the server's settings.
class TZVSettingsRootItem : public TZVGroupRootItem {
public:
    explicit TZVSettingsRootItem(TScopeItems& collection);
};

// The console's version as the server compares it: major and minor of the program's version.
QString ConsoleVersion();

} // namespace qor
