/*
 * Asks the IntSrv facade on the named server for its GetExtModules rows and turns each into an
 * entry of id and name.
 */
#include "ExtModuleList.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "FacadeWire.h"

namespace qor {

QList<TExtModuleEntry> GetExtModuleList(const QString& serverName, const QString& ticket)
{
    const FacadeProxy proxy(QStringLiteral("IntSrv"), serverName);
    const std::unique_ptr<DataSet> rows =
        ArgDataSet(proxy.Invoke(QStringLiteral("GetExtModules"), {ticket}), 0, FacadeItem::Result);
    QList<TExtModuleEntry> modules;
    // Entries keep the order of the rows; no rows give an empty list.
    for (rows->First(); !rows->Eof(); rows->Next())
        modules.append({rows->FieldByName(QStringLiteral("ExtModuleID")).AsInteger(),
                        rows->FieldByName(QStringLiteral("Name")).AsString()});
    return modules;
}

} // namespace qor
