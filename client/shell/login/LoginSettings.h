#pragma once

#include <QString>
#include <QStringList>

namespace qor {

class TRegItem;

// The server name of the embedded default: the server linked into the client.
inline constexpr auto kEmbeddedServerName = "embedded";

// What the "Login" settings branch keeps for the login, before any user is known.
struct LoginSettings {
    QStringList servers; // the servers logged in to before, in the order first used
    QString lastServer;  // empty: the embedded default
    QString lastUser;
    bool silent = false;
    bool winLogin = false;
    QString workstationServer; // the server the workstation is set up for (WorkstationServer.h); empty: none

    // Whether the login runs without dialog as the account running the client.
    bool AutomaticLogin() const { return silent && winLogin; }
    // The workstation's server, else the embedded default, then the known servers, each once
    // (without regard to case); on a workstation with a server no embedded one.
    QStringList ServerChoices() const;
    // The server to offer first: the workstation's server, else the last one used, else the
    // embedded default.
    QString PreferredServer() const;
};

LoginSettings ReadLoginSettings(const TRegItem& loginBranch);

// Notes a successful login in the branch: the last server and user, the server among the known ones.
void RememberLogin(TRegItem& loginBranch, const QString& server, const QString& userName);

// The branch through the settings stores (the user's registry), with the workstation's server; a
// store that cannot be read gives the defaults, a write that fails is logged: neither stops a login.
LoginSettings LoadLoginSettings();
void SaveLastLogin(const QString& server, const QString& userName);

} // namespace qor
