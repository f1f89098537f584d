/*
 * Keeps the plan of a case in memory as an ordered list of occasions with their ordered
 * activities, and converts it from and to data set rows. The readers FromCase and FromTemplate
 * collect rows, sort them and number them afresh; the editing methods then change the lists, and
 * the two writers append the result as rows. A sort order doubles as the list index, so each
 * change to the number or order of items ends in Renumber. A sort order or item pointer obtained
 * before such a change must be looked up again afterwards.
 */
#include "CasePlan.h"

#include "CasePlanFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "OccasionTemplateFacade.h"

#include <algorithm>

namespace qor {

namespace {

using namespace CasePlanFacade::Fields;

// A null field reads as empty text, so a plan doesn't tell null from empty.
QString TextOf(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).IsNull() ? QString() : rows.FieldByName(field).AsString();
}

QDate DateOf(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).IsNull() ? QDate() : rows.FieldByName(field).AsDateTime().date();
}

// The inverse of DateOf: a valid date is stored as the midnight that starts it, and an invalid one
// as null, so that "no date" survives writing and reading back.
QVariant DateValue(const QDate& date)
{
    return date.isValid() ? QVariant(QDateTime(date, QTime(0, 0))) : QVariant();
}

template <typename Item>
void SortBySortOrder(QList<Item>& items)
{
    // The sort is stable, so rows that share a sort order keep the order in which they were read;
    // Renumber then gives them different numbers.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.SortOrder < b.SortOrder; });
}

// The activity rows of the occasion, read with read.
template <typename Read>
QList<TActivity> ActivitiesOf(DataSet& activities, int occasionSortOrder, Read read)
{
    // Walks the whole activity set once per occasion and moves its cursor, so the rows may come in
    // any order. The match is on the stored occasion number, so this has to run before Renumber
    // replaces that number.
    QList<TActivity> found;
    for (activities.First(); !activities.Eof(); activities.Next())
        if (activities.FieldByName(kSortOrderOcc).AsInteger() == occasionSortOrder)
            found.append(read(activities));
    SortBySortOrder(found);
    return found;
}

} // namespace

const TOccasion* TCasePlan::Occasion(int sortOrder) const
{
    // The cast only lets both versions share one search; FindOccasion alters no occasion, and the
    // result goes out as const.
    return const_cast<TCasePlan*>(this)->FindOccasion(sortOrder);
}

// Searches by the stored number, so a negative or too large sort order simply finds nothing. The
// pointer refers into m_occasions and holds only until that list is changed.
TOccasion* TCasePlan::FindOccasion(int sortOrder)
{
    const auto found = std::find_if(m_occasions.begin(), m_occasions.end(),
                                    [sortOrder](const TOccasion& occasion) { return occasion.SortOrder == sortOrder; });
    return found == m_occasions.end() ? nullptr : &*found;
}

const TActivity* TCasePlan::Activity(int occasionSortOrder, int sortOrder) const
{
    const TOccasion* occasion = Occasion(occasionSortOrder);
    // Once the occasion is found, the activity's sort order is used directly as an index, which
    // works because Renumber keeps the two equal.
    if (!occasion || sortOrder < 0 || sortOrder >= occasion->Activities.size())
        return nullptr;
    return &occasion->Activities[sortOrder];
}

// Makes each number equal to its list position. Occasions numbered 2, 5 and 9 become 0, 1 and 2,
// and the activities of the last one get SortOrderOcc 2 and their own numbers from 0.
void TCasePlan::Renumber()
{
    for (int o = 0; o < m_occasions.size(); ++o) {
        TOccasion& occasion = m_occasions[o];
        occasion.SortOrder = o;
        for (int a = 0; a < occasion.Activities.size(); ++a) {
            occasion.Activities[a].SortOrder = a;
            occasion.Activities[a].SortOrderOcc = o;
        }
    }
}

// The sort order the caller put into the occasion is overwritten, and activities it already
// carries are numbered along with it.
int TCasePlan::AddOccasion(TOccasion occasion)
{
    m_occasions.append(std::move(occasion));
    Renumber();
    return OccasionCount() - 1;
}

// SortOrder and Activities of the given values are ignored, so an occasion edited in a dialog
// keeps its place and its activities. An unknown sort order changes nothing.
void TCasePlan::ReplaceOccasion(int sortOrder, const TOccasion& values)
{
    if (TOccasion* occasion = FindOccasion(sortOrder)) {
        occasion->Name = values.Name;
        occasion->Status = values.Status;
        occasion->Deviation = values.Deviation;
        occasion->Date = values.Date;
        occasion->Comment = values.Comment;
    }
}

// The activities live inside the occasion and go with it. A sort order out of range is ignored.
void TCasePlan::DeleteOccasion(int sortOrder)
{
    if (sortOrder < 0 || sortOrder >= OccasionCount())
        return;
    m_occasions.removeAt(sortOrder);
    Renumber();
}

// Swaps whole occasions, so the activities travel with theirs, and Renumber then corrects their
// SortOrderOcc. With three occasions, moving 2 by +1 gives 3, which is out of range, so nothing
// changes and the result is false.
bool TCasePlan::MoveOccasion(int sortOrder, int delta)
{
    const int to = sortOrder + delta;
    if (sortOrder < 0 || sortOrder >= OccasionCount() || to < 0 || to >= OccasionCount())
        return false;
    m_occasions.swapItemsAt(sortOrder, to);
    Renumber();
    return true;
}

// Both sort orders of the given activity are overwritten by Renumber, so the caller needn't set
// them.
int TCasePlan::AddActivity(int occasionSortOrder, TActivity activity)
{
    TOccasion* occasion = FindOccasion(occasionSortOrder);
    if (!occasion)
        return -1;
    occasion->Activities.append(std::move(activity));
    Renumber();
    // The occasion pointer still holds here, because Renumber writes numbers in place and moves no
    // occasion.
    return int(occasion->Activities.size()) - 1;
}

// The activity keeps its own two sort orders; those in the given values are ignored. An unknown
// occasion or activity changes nothing.
void TCasePlan::ReplaceActivity(int occasionSortOrder, int sortOrder, const TActivity& values)
{
    TOccasion* occasion = FindOccasion(occasionSortOrder);
    if (!occasion || sortOrder < 0 || sortOrder >= occasion->Activities.size())
        return;
    TActivity& activity = occasion->Activities[sortOrder];
    activity.Name = values.Name;
    activity.Module = values.Module;
    activity.Status = values.Status;
    activity.Deviation = values.Deviation;
    activity.Date = values.Date;
    activity.Comment = values.Comment;
}

void TCasePlan::DeleteActivity(int occasionSortOrder, int sortOrder)
{
    TOccasion* occasion = FindOccasion(occasionSortOrder);
    if (!occasion || sortOrder < 0 || sortOrder >= occasion->Activities.size())
        return;
    occasion->Activities.removeAt(sortOrder);
    Renumber();
}

// Moves within one occasion only: the first activity can't move up into the occasion before, and
// the call returns false instead.
bool TCasePlan::MoveActivity(int occasionSortOrder, int sortOrder, int delta)
{
    TOccasion* occasion = FindOccasion(occasionSortOrder);
    const int to = sortOrder + delta;
    if (!occasion || sortOrder < 0 || sortOrder >= occasion->Activities.size() || to < 0 || to >= occasion->Activities.size())
        return false;
    occasion->Activities.swapItemsAt(sortOrder, to);
    Renumber();
    return true;
}

// Builds the plan in a fixed order: occasions are read and sorted, activities are matched by the
// stored occasion numbers, and only then is everything renumbered. With stored occasions 1 and 3,
// an activity with SortOrderOcc 3 goes to the second one, and both numbers then become 1. Activity
// rows that match no occasion are left out.
TCasePlan TCasePlan::FromCase(DataSet& occasions, DataSet& activities)
{
    TCasePlan plan;
    for (occasions.First(); !occasions.Eof(); occasions.Next()) {
        TOccasion occasion{occasions.FieldByName(kSortOrder).AsInteger(),
                           TextOf(occasions, kName),
                           occasions.FieldByName(kStatus).AsInteger(),
                           !occasions.FieldByName(kDeviation).IsNull() && occasions.FieldByName(kDeviation).AsBoolean(),
                           DateOf(occasions, kDateOfOccasion),
                           TextOf(occasions, kComment),
                           {}};
        plan.m_occasions.append(occasion);
    }
    SortBySortOrder(plan.m_occasions);
    for (TOccasion& occasion : plan.m_occasions)
        occasion.Activities = ActivitiesOf(activities, occasion.SortOrder, [](const DataSet& row) {
            return TActivity{row.FieldByName(kSortOrderOcc).AsInteger(),
                             row.FieldByName(kSortOrder).AsInteger(),
                             TextOf(row, kName),
                             TextOf(row, kModule),
                             row.FieldByName(kStatus).AsInteger(),
                             !row.FieldByName(kDeviation).IsNull() && row.FieldByName(kDeviation).AsBoolean(),
                             DateOf(row, kDateOfActivity),
                             TextOf(row, kComment)};
        });
    // Has to come last, since the matching above relies on the stored numbers.
    plan.Renumber();
    return plan;
}

// Works like FromCase but with the template field names. Status, deviation and date aren't read,
// so they keep the defaults of the structs: 0, false and no date.
TCasePlan TCasePlan::FromTemplate(DataSet& occasions, DataSet& activities)
{
    namespace templates = OccasionTemplateFacade::Fields;
    TCasePlan plan;
    for (occasions.First(); !occasions.Eof(); occasions.Next()) {
        TOccasion occasion;
        occasion.SortOrder = occasions.FieldByName(templates::kSortOrder).AsInteger();
        occasion.Name = TextOf(occasions, templates::kName);
        occasion.Comment = TextOf(occasions, templates::kDescription);
        plan.m_occasions.append(occasion);
    }
    SortBySortOrder(plan.m_occasions);
    for (TOccasion& occasion : plan.m_occasions)
        occasion.Activities = ActivitiesOf(activities, occasion.SortOrder, [](const DataSet& row) {
            TActivity activity;
            activity.SortOrderOcc = row.FieldByName(templates::kSortOrderOcc).AsInteger();
            activity.SortOrder = row.FieldByName(templates::kSortOrder).AsInteger();
            activity.Name = TextOf(row, templates::kName);
            activity.Module = TextOf(row, templates::kModule);
            activity.Comment = TextOf(row, templates::kDescription);
            return activity;
        });
    plan.Renumber();
    return plan;
}

// Adds to whatever the two sets already hold, without clearing them, and fills only the fields
// named here. The numbers are free of gaps by now, so each activity row finds its occasion row
// through SortOrderOcc.
void TCasePlan::WriteTo(DataSet& occasions, DataSet& activities) const
{
    for (const TOccasion& occasion : m_occasions) {
        occasions.Append();
        occasions.FieldByName(kSortOrder).SetValue(occasion.SortOrder);
        occasions.FieldByName(kName).SetAsString(occasion.Name);
        occasions.FieldByName(kStatus).SetValue(occasion.Status);
        occasions.FieldByName(kDeviation).SetValue(occasion.Deviation);
        occasions.FieldByName(kDateOfOccasion).SetValue(DateValue(occasion.Date));
        occasions.FieldByName(kComment).SetAsString(occasion.Comment);
        occasions.Post();
        for (const TActivity& activity : occasion.Activities) {
            activities.Append();
            activities.FieldByName(kSortOrderOcc).SetValue(activity.SortOrderOcc);
            activities.FieldByName(kSortOrder).SetValue(activity.SortOrder);
            activities.FieldByName(kName).SetAsString(activity.Name);
            activities.FieldByName(kModule).SetAsString(activity.Module);
            activities.FieldByName(kStatus).SetValue(activity.Status);
            activities.FieldByName(kDeviation).SetValue(activity.Deviation);
            activities.FieldByName(kDateOfActivity).SetValue(DateValue(activity.Date));
            activities.FieldByName(kComment).SetAsString(activity.Comment);
            activities.Post();
        }
    }
}

// Status, deviation and dates aren't written, so a plan stored this way and read back with
// FromTemplate starts again with the defaults.
void TCasePlan::WriteToTemplate(DataSet& occasions, DataSet& activities) const
{
    namespace templates = OccasionTemplateFacade::Fields;
    for (const TOccasion& occasion : m_occasions) {
        occasions.Append();
        occasions.FieldByName(templates::kSortOrder).SetValue(occasion.SortOrder);
        occasions.FieldByName(templates::kName).SetAsString(occasion.Name);
        occasions.FieldByName(templates::kDescription).SetAsString(occasion.Comment);
        occasions.Post();
        for (const TActivity& activity : occasion.Activities) {
            activities.Append();
            activities.FieldByName(templates::kSortOrderOcc).SetValue(activity.SortOrderOcc);
            activities.FieldByName(templates::kSortOrder).SetValue(activity.SortOrder);
            activities.FieldByName(templates::kName).SetAsString(activity.Name);
            activities.FieldByName(templates::kModule).SetAsString(activity.Module);
            activities.FieldByName(templates::kDescription).SetAsString(activity.Comment);
            activities.Post();
        }
    }
}

} // namespace qor
