/*
 * Defines the column layout of item type rows, borrowing the name's size from the client facade's
 * constant.
 */
#include "EcAdminFacade.h"

#include "EcClientFacade.h"
#include "FieldDefBuilders.h"

namespace qor::EcAdminFacade {

using namespace FieldDefBuilders;
using namespace Fields;

QList<FieldDef> ItemTypeFields()
{
    return {Integer(kEcItemTypeID), Integer(kEcModuleID), Text(kName, EcClientFacade::kNameSize), Integer(kType), Flag(kActive)};
}

} // namespace qor::EcAdminFacade
