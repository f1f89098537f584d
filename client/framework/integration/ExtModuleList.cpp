/*
 * Turns the rows of the server's GetExtModules answer into id and name entries, keeping the order
 * of the rows; an answer without rows gives an empty list.
 */
#include "ExtModuleList.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "IntSrvOperations.h"

namespace qor {

QList<TExtModuleEntry> GetExtModuleList(const FacadeSession& session)
{
    const FacadeDataSet rows = FacadeProxy::Call(session, IntSrvFacade::GetExtModules);
    QList<TExtModuleEntry> modules;
    for (rows->First(); !rows->Eof(); rows->Next())
        modules.append(
            {rows->FieldByName(QStringLiteral("ExtModuleID")).AsInteger(), rows->FieldByName(QStringLiteral("Name")).AsString()});
    return modules;
}

} // namespace qor
