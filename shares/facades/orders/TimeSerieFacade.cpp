/*
 * Lays out the recordsets of the time series, from casebook types and templates down to the
 * values.
 */
#include "TimeSerieFacade.h"

#include "FieldDefBuilders.h"

namespace qor::TimeSerieFacade {

using namespace FieldDefBuilders;
using namespace Fields;

QList<FieldDef> CaseBookFields()
{
    return {Integer(kJournalTypeId), Text(kName, 100)};
}

QList<FieldDef> TemplateFields()
{
    return {Integer(kGroupId), Text(kName, 100)};
}

QList<FieldDef> TemplateRowFields()
{
    return {Integer(kGroupId), Integer(kRowId), Integer(kSortOrder), Text(kRowName, kRowNameSize), Text(kRowDescription, 200)};
}

QList<FieldDef> RowSourceFields()
{
    // The three source names and the growth letter are separate columns, tied to a template row by
    // RowId.
    return {Integer(kRowId), Text(kAnalysis, 100), Text(kMeasurementItemName, 100), Text(kKeywordName, 200), Text(kGrowth, 1)};
}

QList<FieldDef> ValueFields()
{
    // Value is text, with its unit in a column of its own. Type holds a TimeSerieValueType number,
    // so 7 marks a keyword value.
    return {Text(kItem, 200),        Integer(kItemComment), Flag(kPathological), Text(kValue, 100),   Integer(kGroupId),
            Integer(kRowId),         Integer(kItemExt),     Moment(kItemDate),   Integer(kDataRowId), Integer(kType),
            Integer(kJournalTypeId), Text(kUnit, 20),       Text(kRange, 50)};
}

} // namespace qor::TimeSerieFacade
