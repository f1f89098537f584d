/*
 * Builds the column lists for an occasion template, its occasions and their activities.
 */
#include "OccasionTemplateFacade.h"

#include "FieldDefBuilders.h"

namespace qor::OccasionTemplateFacade {

using namespace FieldDefBuilders;
using namespace Fields;

QList<FieldDef> TemplateFields()
{
    return {Integer(kOccasionTemplateID), Integer(kJournalTypeID), Text(kName, kTemplateNameSize), Memo(kDescription)};
}

QList<FieldDef> TemplateOccasionFields()
{
    return {Integer(kOccasionTemplateID), Integer(kSortOrder), Text(kName, kTemplateNameSize), Memo(kDescription)};
}

QList<FieldDef> TemplateActivityFields()
{
    // SortOrderOcc points to the occasion's SortOrder: a row with SortOrderOcc 2 and SortOrder 3
    // is activity 3 of occasion 2.
    return {Integer(kOccasionTemplateID),   Integer(kSortOrderOcc), Integer(kSortOrder),
            Text(kName, kTemplateNameSize), Memo(kDescription),     Memo(kModule)};
}

} // namespace qor::OccasionTemplateFacade
