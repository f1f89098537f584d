#include "SelectUnits.h"

#include "AdminUnitFacade.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FacadeSession.h"

namespace qor {

bool SelectUnits(const QString& ticket, const QString& serverName, TNamedIds& units, bool multiSelect)
{
    using namespace AdminUnitFacade;
    const TPickerKind kind{QStringLiteral("ZVAddUnits"), QObject::tr("Select unit"), QObject::tr("&Units:"),
                           [](const FacadeSession& session) {
                               return NamedIdsOf(*FacadeProxy::Call(session, GetUnits), Fields::kName, Fields::kUnitID);
                           }};
    return SelectItems(kind, {serverName, ticket}, units, multiSelect);
}

} // namespace qor
