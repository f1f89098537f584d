/*
 * Supplies the unit-specific part of the general picker: SelectItems calls the reader inside its
 * own try block, so a server error while listing units ends as a message and false.
 */
#include "SelectUnits.h"

#include "AdminUnitFacade.h"
#include "DataSetField.h"
#include "FacadeSession.h"
#include "OrganisationFacades.h"

namespace qor {

bool SelectUnits(const QString& ticket, const QString& serverName, TNamedIds& units, bool multiSelect)
{
    using namespace AdminUnitFacade;
    const TPickerKind kind{QStringLiteral("ZVAddUnits"), QObject::tr("Select unit"), QObject::tr("&Units:"),
                           [](const FacadeSession& session) {
                               const TRemoteFacade units = CoAdminUnit::CreateRemote(session.serverName);
                               // The dataset is a temporary that lives until the end of this
                               // statement; the names and keys are copied out before it goes.
                               return NamedIdsOf(*units.Call(session.ticket, GetUnits), Fields::kName, Fields::kUnitID);
                           }};
    return SelectItems(kind, {serverName, ticket}, units, multiSelect);
}

} // namespace qor
