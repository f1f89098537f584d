#pragma once

namespace qor {

class Database;
class Dispatcher;

// AdminContactType (AdminContactTypeFacade.h) and AdminMeasure (AdminMeasureFacade.h): which
// contact types and procedure registers a casebook type offers, for administrators only (197);
// the same of the health-issue and diagnosis registers and the symbols (AdminHealthIssues,
// AdminDiaList, AdminSymbolList). A change reaches every unit holding the type: a unit
// administrator changes only types no other unit holds (1029). The tables belong to the areas of
// the entries.
void RegisterAdminJournalBindingFacades(Dispatcher& dispatcher);

// The demo's contact types join the contact-type usage of the terminology, so that the console
// offers them.
void AddAdminJournalBindingDemoData(Database& database);

} // namespace qor
