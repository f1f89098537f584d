#pragma once

#include "DataSet.h"
#include "DataSetTypes.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace qor {

class CallContext;
class Database;

// What an administrator did to the object of an event.
enum class AdminEventAction : char { Insert = 'I', Delete = 'D', Modify = 'M' };

// The action of a delta row: Insert for a new row, Delete for a deleted one, else Modify.
inline AdminEventAction AdminEventActionOf(RowStatus status)
{
    if (status == RowStatus::New)
        return AdminEventAction::Insert;
    return status == RowStatus::Deleted ? AdminEventAction::Delete : AdminEventAction::Modify;
}

// Records a change an administrator made, in the call's transaction, with the server's time and
// the caller's user. `code` names the kind of object changed in four letters ("AccU", "JUni", ...);
// `name1` and `name2` name the objects, `extra1` is a number whose meaning the code gives.
// qor::Exception for a code that is not four letters or a call without a session.
void RecordAdminEvent(const CallContext& context, const QString& code, AdminEventAction action, const QString& name1,
                      const QString& name2, std::optional<int> extra1 = std::nullopt);

// Whether saving the delta row changes what is stored: an inserted or deleted row always, a
// changed row when one of its values differs from the value it was read with (null and an empty
// text count as the same).
bool DeltaRowChangesStore(const DeltaRow& row);

// Records the delta row as an event of the code, its action from the row's status; a changed row
// whose values are all as they were read records nothing, so that saving a register again
// unchanged logs no change.
void RecordAdminRowEvent(const CallContext& context, const QString& code, const DeltaRow& row, const QString& name1,
                         const QString& name2, std::optional<int> extra1 = std::nullopt);

// An event as it is read back: the creator's current name joined.
struct AdminEvent {
    QDateTime created;
    QString createdByName;
    QString eventCode;
    QString eventAction; // "I", "D" or "M"
    QString name1;
    QString name2;
    std::optional<int> extra1;
};

// The events created from `from` to `to`, both included, oldest first.
QList<AdminEvent> AdminEventsBetween(Database& database, const QDateTime& from, const QDateTime& to);

} // namespace qor
