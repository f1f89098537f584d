#pragma once

namespace qor {

class DataRowEngine;
class Dispatcher;

// The co-classes of the prescription module: "PrescSV" (medications, prescriptions, settings
// and look-ups, re-entry of the user's password, sent versions, the outgoing messages of
// prescriptions), "PrescSVWatch" (the watch list) and "AidProv" (reads of aid forms and
// settings, the outgoing messages of aid forms). The template operations of "PrescSV" are
// registered apart.
void RegisterPrescriptionFacades(Dispatcher& dispatcher);

// The rows of another engine that PrescSV's SignDataRow signs as well (the Danish edition's, whose
// overview signs through PrescSV); an area adds its engines when it registers its facade.
void AddPrescSVSignedEngine(const DataRowEngine& engine);

} // namespace qor
