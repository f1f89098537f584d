#pragma once

#include "DataRowFacade.h"
#include "DataSetTypes.h"

#include <QByteArray>
#include <QList>
#include <memory>
#include <optional>

namespace qor {

class DataSet;
class Database;
struct Session;

// The rows of every data-row module read as one journal: each module's newest versions with
// the module's client id, the caller's cached rendering, unit name and owner name and title.
// Only rows of journal types the caller's unit may read, and private rows of that unit alone.
class JournalRows {
public:
    // qor::Exception for a module whose table is not a plain identifier.
    explicit JournalRows(QList<DataRowModule> modules);

    // The fields of GetJournal's records.
    static const QList<FieldDef>& JournalFields();

    // The patient's rows with an id above afterDataRowId, by row id.
    std::unique_ptr<DataSet> OfPatient(Database& database, const Session& viewer, int patientId, int afterDataRowId) const;
    // The same rows in the dataset's wire form, for a reply that sends them as they are read.
    QByteArray OfPatientCbor(Database& database, const Session& viewer, int patientId, int afterDataRowId) const;

    // Where a row's versions live: its module, or nullopt for a row no listed module holds.
    std::optional<DataRowModule> ModuleOf(Database& database, int dataRowId) const;

    const QList<DataRowModule>& Modules() const { return m_modules; }

private:
    QList<DataRowModule> ModulesWithRows(Database& database, int patientId, int afterDataRowId) const;

    QList<DataRowModule> m_modules;
};

} // namespace qor
