#pragma once

#include "Migrations.h"

namespace qor {

class DemoWriter;
class Dispatcher;

// The migration's version within the address area, kept here alone.
inline constexpr int kMessageClientsMigrationVersion = 3;
// The clients' keys, the next version of the area, kept here alone.
inline constexpr int kMessageClientKeysMigrationVersion = 4;
// The clients' secrets sealed, the next version of the area, kept here alone.
inline constexpr int kMessageClientSecretsMigrationVersion = 5;

// message_server (the one record of the server's own), message_clients (each known by its EAN,
// with its session state and server list) and the send flags of msg_types.
Migration MessageClientsMigration();
// The clients' public key, private key set, its pass phrase and the install key's name.
Migration MessageClientKeysMigration();

// The private key sets and pass phrases kept in the clear before are sealed.
Migration MessageClientSecretsMigration();

// The demo's server record and two clients: Norrby's EID, installed, and a new one without a unit.
void AddMessageClientDemoData(DemoWriter& rows);

// AdminOrvex's operations on the server record, the clients, their units and the message types;
// every one needs administration rights, the changes a system administrator.
void RegisterMessageClientFacades(Dispatcher& dispatcher);

} // namespace qor
