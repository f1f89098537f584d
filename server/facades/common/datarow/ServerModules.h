#pragma once

#include "DataRowEngine.h"

#include <QList>
#include <QString>
#include <functional>

namespace qor {

// The clinical modules the areas declare (qor_add_server_area ... ENGINE, CASEBOOK_ENGINE,
// JOURNAL_ENGINE), for the areas that work over the modules of every other one.
struct ServerModules {
    // The engines of the modules whose versioned journal entries the data row engine keeps.
    QList<DataRowEngine> dataRowEngines;
    // The engines a casebook is sent and filed with: those above and the casebook notes'.
    QList<DataRowEngine> casebookEngines;
    // Every module whose rows are journal entries in the head table data_rows: those above and
    // those behind a facade of their own.
    QList<DataRowModule> journalModules;

    // From the engines of each kind: the casebook's and the journal's are those beyond the data
    // row engine's.
    ServerModules(QList<DataRowEngine> dataRowEngines, const QList<DataRowEngine>& casebookEngines,
                  const QList<DataRowEngine>& journalEngines);

    // The modules of dataRowEngines.
    QList<DataRowModule> DataRowModules() const;
    // The module of a journal module's table; 0 for any other table.
    std::function<int(const QString& table)> JournalModuleOfTable() const;
};

} // namespace qor
