/*
 * Collects the engines of the server's areas into three lists that grow from the data row engine's
 * own modules, and builds a lookup from table to module id.
 */
#include "ServerModules.h"

#include <QHash>

namespace qor {

ServerModules::ServerModules(QList<DataRowEngine> dataRowEngines, const QList<DataRowEngine>& casebookEngines,
                             const QList<DataRowEngine>& journalEngines)
    : dataRowEngines(std::move(dataRowEngines))
{
    // The parameter dataRowEngines has been moved from and hides the member, hence this->.
    this->casebookEngines = this->dataRowEngines + casebookEngines;
    journalModules = DataRowModules();
    for (const DataRowEngine& engine : casebookEngines + journalEngines)
        journalModules.append(engine.Module());
}

QList<DataRowModule> ServerModules::DataRowModules() const
{
    QList<DataRowModule> modules;
    for (const DataRowEngine& engine : dataRowEngines)
        modules.append(engine.Module());
    return modules;
}

std::function<int(const QString& table)> ServerModules::JournalModuleOfTable() const
{
    QHash<QString, int> moduleOfTable;
    for (const DataRowModule& module : journalModules)
        moduleOfTable.insert(module.table, module.moduleId);
    // The map is copied into the function, which therefore does not depend on this object's
    // lifetime.
    return [moduleOfTable](const QString& table) { return moduleOfTable.value(table); };
}

} // namespace qor
