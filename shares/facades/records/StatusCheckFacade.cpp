/*
 * Describes a status check in two layers: a module descriptor for the versioned data row, and
 * plain field lists for the recordsets that travel beside it. Item rows carry DataRowID and
 * Version themselves, which ties each to one version of a check.
 */
#include "StatusCheckFacade.h"

#include "FieldDefBuilders.h"

namespace qor::StatusCheckFacade {

DataRowModule StatusCheckModule()
{
    using namespace Fields;
    using namespace FieldDefBuilders;
    return {.coClass = kCoClass,
            .table = QStringLiteral("status_check_rows"),
            .fields = {Integer(kSectionID), Text(kSectionName, kSectionNameSize), Memo(kComment)},
            .moduleId = kStatusModuleID};
}

// Adding Fields to the using directives here would make kComment ambiguous, since both namespaces
// declare it.
QList<FieldDef> ItemFieldDefs()
{
    using namespace ItemFields;
    using namespace FieldDefBuilders;
    return {Integer(kDataRowID),
            Integer(kVersion),
            Integer(kItemID),
            Text(kItemName, kItemNameSize),
            Text(kItemValue, kItemValueSize),
            Integer(kSortOrder),
            Memo(kComment),
            Flag(kRemark)};
}

QList<FieldDef> TemplateFieldDefs()
{
    using namespace FieldDefBuilders;
    return {Integer(TemplateFields::kTermID), Text(TemplateFields::kTermName, kItemNameSize)};
}

QList<FieldDef> TemplateItemFieldDefs()
{
    using namespace TemplateFields;
    using namespace FieldDefBuilders;
    // Starts with the template layout, so a field added to TemplateFieldDefs also lands here,
    // ahead of DefaultValue.
    return TemplateFieldDefs() + QList<FieldDef>{Integer(kDefaultValue), Integer(kRemarkValue), Integer(kSortOrder)};
}

QList<FieldDef> JournalTypeFieldDefs()
{
    using namespace FieldDefBuilders;
    return {Integer(JournalTypeFields::kJournalTypeID), Text(JournalTypeFields::kName, kSectionNameSize)};
}

} // namespace qor::StatusCheckFacade
