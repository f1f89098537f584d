#pragma once

namespace qor {

class Dispatcher;

// The TmWaitList co-class: waiting lists of units and their entries (Entry, Patients, Links),
// each saved entry kept as a version. Reading or saving an entry needs membership of its list's
// unit (244); an unknown entry is 344, an unknown list 347.
void RegisterTmWaitListFacade(Dispatcher& dispatcher);

} // namespace qor
