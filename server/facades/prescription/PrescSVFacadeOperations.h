#pragma once

namespace qor {

class Dispatcher;

// The co-classes of the prescription module: "PrescSV" (medications, prescriptions, settings
// and look-ups, re-entry of the user's password, sent versions, the outgoing messages of
// prescriptions), "PrescSVWatch" (the watch list) and "AidProv" (reads of aid forms and
// settings, the outgoing messages of aid forms). The template operations of "PrescSV" are
// registered apart.
void RegisterPrescriptionFacades(Dispatcher& dispatcher);

} // namespace qor
