#pragma once

#include "DataSet.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace qor {

class CallContext;
class Database;

// A saved entry's priority is not H, N or L; its booking must end before it may start.
inline constexpr int kWaitingPriorityInvalidCode = 454;
inline constexpr int kWaitingBookBeforeTooEarlyCode = 455;

// The columns of a waiting-list entry row (table alias e) and the fields they load into.
const QString& WaitingEntryColumns();
QList<FieldDef> WaitingEntryFields();

// The unit of the list; 347 for an unknown list.
int UnitOfWaitList(Database& database, const QVariant& listId);
// The list, after checking that it exists (347) and that the caller is a member of its unit (244).
int RequireReadableWaitList(const CallContext& context, int listId);
// The entry's id in upper case after checking that it exists (344) and that the caller is a
// member of its list's unit (244).
QString RequireReadableWaitingEntry(const CallContext& context, const QString& entryId);
// The entry's list, or nothing for an unknown entry.
QVariant WaitListOfEntry(Database& database, const QString& entryId);

} // namespace qor
