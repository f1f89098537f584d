/*
 * Describes the measurement data row and the record layouts around it: items, chosen values,
 * series, templates and terms. One set of field names serves them all, so a changed name reaches
 * every layout that uses it, while sizes are chosen per layout.
 */
#include "MeasurementFacade.h"

#include "FieldDefBuilders.h"

namespace qor::MeasurementFacade {

using namespace Fields;
using namespace FieldDefBuilders;

DataRowModule MeasurementModule()
{
    return {.coClass = kCoClass,
            .table = QStringLiteral("measurement_rows"),
            .fields = {Text(kName, kNameSize), Memo(kComment)},
            .moduleId = kMeasurementModuleID};
}

QList<FieldDef> ItemFields()
{
    // DataRowID and Version together tie an item to one version of its measurement; ItemID tells
    // the items of that version apart.
    return {Integer(kDataRowID),    Integer(kVersion), Integer(kItemID),  Integer(kTermID),    Text(kTermName, kTermNameSize),
            Text(kUnit, kUnitSize), Flag(kDeviation),  Moment(kItemDate), Integer(kSortOrder), Text(kTermValue, kTermValueSize),
            Memo(kComment)};
}

QList<FieldDef> ValueFields()
{
    // The first three fields repeat the item's key, which is how a value finds the item it belongs
    // to.
    return {Integer(kDataRowID), Integer(kVersion), Integer(kItemID), Integer(kTermID), Text(kTermName, kTermNameSize)};
}

QList<FieldDef> SeriesFields()
{
    return {Integer(kTermID), Text(kTermValue, kTermValueSize), Text(kUnit, kUnitSize), Moment(kItemDate)};
}

QList<FieldDef> TemplateFields()
{
    // The same field "Name" as in the measurement row, but limited to 100 here instead of 500.
    return {Integer(kMeasurementTemplateID), Text(kName, kTemplateNameSize), Memo(kDescription)};
}

QList<FieldDef> TemplateItemFields()
{
    // Carries the term's id without its name; ItemListFields has the name under the same TermID.
    return {Integer(kMeasurementTemplateID), Integer(kTermID), Integer(kSortOrder)};
}

QList<FieldDef> ItemListFields()
{
    return {Integer(kTermID), Text(kTermName, kTermNameSize), Memo(kDescription)};
}

} // namespace qor::MeasurementFacade
