#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Database;
class Dispatcher;

// Lets a diagnosis register stand without a journal type, as the console creates it; follows the
// diagnosis area's migrations.
QList<Migration> AdminDiaListMigrations();

// Names the demo registers' links from a diagnosis to a symptom, once: while no link has a name.
void AddAdminDiaListDemoData(Database& database);

// AdminDiaList (AdminDiaListFacade.h): every operation needs an administrator (197); changes of
// registers, folders and diagnoses are written to the administration event log.
void RegisterAdminDiaListFacade(Dispatcher& dispatcher);

} // namespace qor
