#pragma once

namespace qor {

class Database;
class Dispatcher;

// AdminContactType (AdminContactTypeFacade.h) and AdminMeasure (AdminMeasureFacade.h): which
// contact types and procedure registers a casebook type offers, for administrators only (197).
// The tables belong to the contact and procedure areas.
void RegisterAdminJournalBindingFacades(Dispatcher& dispatcher);

// The demo's contact types join the contact-type usage of the terminology, so that the console
// offers them.
void AddAdminJournalBindingDemoData(Database& database);

} // namespace qor
