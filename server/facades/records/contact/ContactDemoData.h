#pragma once

namespace qor {

class Database;

// The contact types of every casebook type (terms of their own; "Visit" and "Telephone" the
// favourites) and a few signed contacts of the first demo patients; once per database.
void AddContactDemoData(Database& database);

} // namespace qor
