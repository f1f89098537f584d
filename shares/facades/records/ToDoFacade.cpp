/*
 * Defines the recordset layouts of to-do items, lists, links and categories as ordered field
 * lists. They name columns but no table or module.
 */
#include "ToDoFacade.h"

#include "FieldDefBuilders.h"

namespace qor::ToDoFacade {

using namespace FieldDefBuilders;
using namespace Fields;

QList<FieldDef> ItemFields()
{
    // Priority is a single letter, which sorts as H, L, M; ListFields adds the numeric
    // PriorityOrder, which ranks M before L.
    return {Integer(kToDoID),   Integer(kOwner),      Moment(kCreatedDate), Text(kSubject, kSubjectSize),
            Memo(kDescription), Moment(kStartDate),   Moment(kDueDate),     Moment(kDoneDate),
            Text(kPriority, 1), Integer(kCategoryID), Integer(kPatientID)};
}

QList<FieldDef> ListFields()
{
    // The 11 item fields come first, then 6 more, so a change to ItemFields changes this layout
    // too.
    return ItemFields() + QList<FieldDef>{Integer(kPriorityOrder), Integer(kAttachmentCount), Text(kPatientName, 200),
                                          Text(kCodeNumber, 40),   Text(kCodeNumberType, 10), Moment(kBirthDate)};
}

QList<FieldDef> LinkFields()
{
    return {Integer(kJournalTypeID), Integer(kDataRowID), Integer(kModuleID)};
}

QList<FieldDef> CategoryFields()
{
    return {Integer(kCategoryID), Text(kCategoryName, kCategoryNameSize), Integer(kOwner)};
}

} // namespace qor::ToDoFacade
