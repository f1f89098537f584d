#include "AdminAccessLevelFacade.h"

#include "FieldDefBuilders.h"

namespace qor::AdminAccessLevelFacade {

using namespace Fields;
using namespace FieldDefBuilders;

QList<FieldDef> AccessLevelFields()
{
    return {Integer(kAccessLevelID), Text(kName, kNameSize)};
}

QList<FieldDef> JournalTypeAccessLevelFields()
{
    return AccessLevelFields() << Integer(kAccessType);
}

} // namespace qor::AdminAccessLevelFacade
