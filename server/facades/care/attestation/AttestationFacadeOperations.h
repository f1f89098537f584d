#pragma once

#include "DataRowFacade.h"

#include <QList>

namespace qor {

class Database;
class Dispatcher;

// Server code: the entry is kept by none of the modules whose entries the worklist signs.
inline constexpr int kEntryNotSignableHereCode = 930;

// The co-class Attestation (AttestationFacade.h) over the data rows of the modules: the three
// worklists of unsigned entries, their counts, the unit's casebook type access and signing an
// entry through its module's data-row engine (whose rights apply).
void RegisterAttestationFacade(Dispatcher& dispatcher, const QList<DataRowModule>& modules);

// Unsigned demo notes waiting for anna at Norrby: her own, some written by mads in her name,
// and one of mads's to sign for him; nothing when the patients, casebook or users are missing or
// anna has unsigned notes already.
void AddAttestationDemoData(Database& database);

} // namespace qor
