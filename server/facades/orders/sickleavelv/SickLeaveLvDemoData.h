#pragma once

namespace qor {

class Database;

// A chain of three signed certificates (a first one and two extensions) of the first living demo
// patient, written by anna in "Ģimenes ārsta prakse" at the Latvian demo unit, numbered 1 to 3 from her
// sequence, which goes on at 4. Added only while no certificate exists and the casebook is there.
void AddSickLeaveLvDemoData(Database& database);

} // namespace qor
