/*
 * Joins a module's own and later added columns into one new list.
 */
#include "DataRowFacade.h"

namespace qor {

QList<FieldDef> ModuleFields(const DataRowModule& module)
{
    QList<FieldDef> fields = module.fields;
    for (const QList<FieldDef>& added : module.addedFields)
        fields += added;
    return fields;
}

} // namespace qor
