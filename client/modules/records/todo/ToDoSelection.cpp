/*
 * Filters and groups to-do items by reading the current record of a dataset, whose cursor stays
 * where it is, and supplies the sort text for the rows of a group.
 */
#include "ToDoSelection.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "ToDoFacade.h"

namespace qor {

namespace {

using namespace ToDoFacade::Fields;

// A null field matches no value, not even 0.
bool Equals(const Field& field, int value)
{
    return !field.IsNull() && field.AsInteger() == value;
}

} // namespace

bool TToDoSelection::Matches(const DataSet& items) const
{
    if (priority && items.FieldByName(kPriority).AsString() != *priority)
        return false;
    if (categoryId && !Equals(items.FieldByName(kCategoryID), *categoryId))
        return false;
    return !patientId || Equals(items.FieldByName(kPatientID), *patientId);
}

TToDoGroup GroupOf(const DataSet& items, const QDate& today)
{
    if (!items.FieldByName(kDoneDate).IsNull())
        return TToDoGroup::Completed;
    const Field& start = items.FieldByName(kStartDate);
    // A start date equal to today counts as current, and so does a missing one.
    return start.IsNull() || start.AsDateTime().date() <= today ? TToDoGroup::Current : TToDoGroup::Future;
}

QString ToDoSort(bool byPriority)
{
    return byPriority ? QStringLiteral("PriorityOrder ASC, DueDate ASC") : QStringLiteral("DueDate ASC, PriorityOrder ASC");
}

} // namespace qor
