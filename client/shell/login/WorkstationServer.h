#pragma once

#include <QString>

namespace qor {

class Registry;

// The machine registry's key of the workstation's server.
inline constexpr auto kWorkstationServerKey = "\\software\\Kavlen\\Qor\\Login";

// The server a workstation is set up for by its administrator (a site rollout): in the machine's
// registry (GetMachineConfigDir() + "registry.xml"), key kWorkstationServerKey, the strings
// "Server" (a server name, "host:port" or "https://host:port") and "CAFile" (a PEM file of the CA
// certificates HTTPS trusts, instead of the system store); the environment variables QOR_SERVER
// and QOR_CA_FILE, when set and not empty, stand in for them. With a server set, the login offers
// it first and the workstation has no embedded server: no demo database is made on it.
struct WorkstationServer {
    QString server; // empty: none, the embedded default serves
    QString caFile; // empty: the system CA store

    bool Configured() const { return !server.isEmpty(); }
};

WorkstationServer ReadWorkstationServer(const Registry& machine);

// From the machine's registry; one that cannot be read is logged and leaves the environment alone.
WorkstationServer ConfiguredWorkstationServer();

} // namespace qor
