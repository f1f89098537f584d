#pragma once

#include <QList>
#include <QString>

namespace qor {

class Dispatcher;
struct Migration;

// The casebook types' note rules beside their properties, and the order and privacy of their
// modules.
QList<Migration> AdminJournalTypeMigrations();

// "SELECT <the casebook type record's fields><extraColumns> FROM journal_types t LEFT JOIN
// journal_type_properties p ON ... ": the reads of casebook type records append their joins,
// conditions and order.
QString JournalTypeRecordSelect(const QString& extraColumns = {});

// AdminJournalType but its access-level links (AdminAccessLevelStore.h), for administrators.
void RegisterAdminJournalTypeFacade(Dispatcher& dispatcher);

} // namespace qor
