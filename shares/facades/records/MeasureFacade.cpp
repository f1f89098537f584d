/*
 * Builds the field layouts for procedure rows, measure lists, list items and search hits from the
 * names and sizes in the header. Each function opens its own names namespace, because kName and
 * kMeasureListId exist in several of them and would be ambiguous if opened together for the file.
 */
#include "MeasureFacade.h"

#include "FieldDefBuilders.h"

namespace qor::MeasureFacade {

using namespace FieldDefBuilders;

DataRowModule MeasureModule()
{
    using namespace Fields;
    return {.coClass = kCoClass,
            .table = QStringLiteral("measure_rows"),
            .fields = {Text(kName, kNameSize), Text(kCode, kCodeSize), Memo(kComment), Integer(kMeasureListId)},
            .moduleId = kMeasureModuleID};
}

QList<FieldDef> ListFieldDefs()
{
    using namespace ListFields;
    // These names differ in case from the item fields ("name", not "Name"), and the list name is
    // limited to 100 where a procedure name gets 500.
    return {Integer(kMeasureListId), Text(kName, kListNameSize), Flag(kActive)};
}

QList<FieldDef> ItemFieldDefs()
{
    using namespace ItemFields;
    return {Integer(kMeasureItemId), Integer(kParentMeasureItemId),
            Text(kName, kNameSize),  Text(kCode, kCodeSize),
            Memo(kDescription),      Flag(kFolder),
            Integer(kMeasureListId)};
}

QList<FieldDef> SearchFieldDefs()
{
    using namespace ItemFields;
    // Shares names and sizes with ItemFieldDefs, but leaves out parent, description and folder
    // flag.
    return {Text(kName, kNameSize), Text(kCode, kCodeSize), Integer(kMeasureListId), Integer(kMeasureItemId)};
}

} // namespace qor::MeasureFacade
