#pragma once

namespace qor {

class Database;

// The EID of the demo's address service: "Vårdcentralen Söderby", whose address messages may
// change the register.
inline constexpr auto kDemoAddressServiceEid = "7350000000015";

// A register a new user meets with content: care providers, a pharmacy, laboratories and
// schools with persons, codes, message types and usages; the message-type catalogue; a system
// group, a group of the demo unit and a personal group of the demo user; the demo patient
// "Öberg, Märta Åsa" employed at the school; the address download service (its page and
// kDemoAddressServiceEid) unless one is configured. Returns the rows added (none on a second run).
int AddAddressDemoData(Database& database);

} // namespace qor
