/*
 * Writes administrators' changes to the admin_events table and reads them back for a period. A
 * delta row first passes DeltaRowChangesStore, and only a real change goes on to RecordAdminEvent,
 * which checks the code and inserts the event. Writing and reading convert times with the same
 * wall clock function, so the bounds of a period compare directly with the stored numbers.
 */
#include "AdminEvents.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataSetValue.h"
#include "Error.h"
#include "SqlQuery.h"

#include <algorithm>

namespace qor {

namespace {

// Either case and letters outside ASCII pass: "JUni" is a code, "Acc" and "Acc1" are not.
bool IsEventCode(const QString& code)
{
    return code.size() == 4 && std::all_of(code.begin(), code.end(), [](QChar c) { return c.isLetter(); });
}

// No value becomes a null of type int instead of 0, so that AdminEventsBetween can tell "no
// number" from the number 0.
QVariant NullableInt(std::optional<int> value)
{
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Int));
}

} // namespace

void RecordAdminEvent(const CallContext& context, const QString& code, AdminEventAction action, const QString& name1,
                      const QString& name2, std::optional<int> extra1)
{
    if (!IsEventCode(code))
        throw Exception(QStringLiteral("Admin event code \"%1\" is not four letters").arg(code));
    // CurrentSession() throws while the values are being bound, so a call without a session fails
    // before anything is inserted.
    SqlQuery(context.Db(),
             QStringLiteral("INSERT INTO admin_events (created, created_by, event_code, event_action, name1, name2, extra1) "
                            "VALUES (:created, :by, :code, :action, :name1, :name2, :extra1)"))
        .Bind(QStringLiteral("created"), WallClockMs(Now()))
        .Bind(QStringLiteral("by"), context.CurrentSession().userId)
        .Bind(QStringLiteral("code"), code)
        .Bind(QStringLiteral("action"), QString(QChar::fromLatin1(static_cast<char>(action))))
        .Bind(QStringLiteral("name1"), name1)
        .Bind(QStringLiteral("name2"), name2)
        .Bind(QStringLiteral("extra1"), NullableInt(extra1))
        .Exec();
}

namespace {

// Only nulls and empty strings are blank; the number 0 is a value, so a change from null to 0
// counts as a change.
bool IsBlank(const QVariant& value)
{
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

bool SameValue(const QVariant& stored, const QVariant& saved)
{
    return (IsBlank(stored) && IsBlank(saved)) || stored == saved;
}

} // namespace

bool DeltaRowChangesStore(const DeltaRow& row)
{
    // Originals and values are compared by position; when the lists differ in length that is
    // impossible, and the row is taken as changed rather than left out of the log.
    if (row.status != RowStatus::Modified || row.originals.size() != row.values.size())
        return true;
    for (qsizetype i = 0; i < row.values.size(); ++i)
        if (!SameValue(row.originals.at(i), row.values.at(i)))
            return true;
    return false;
}

void RecordAdminRowEvent(const CallContext& context, const QString& code, const DeltaRow& row, const QString& name1,
                         const QString& name2, std::optional<int> extra1)
{
    if (DeltaRowChangesStore(row))
        RecordAdminEvent(context, code, AdminEventActionOf(row.status), name1, name2, extra1);
}

QList<AdminEvent> AdminEventsBetween(Database& database, const QDateTime& from, const QDateTime& to)
{
    // A user may have several user_data rows; the subquery picks the one with the highest id, so
    // each event comes back once. The LEFT JOIN keeps events whose creator has no such row, with
    // an empty name. Events of the same millisecond are ordered by their id.
    SqlQuery query(database, QStringLiteral("SELECT e.created, d.name, e.event_code, e.event_action, e.name1, e.name2, e.extra1 "
                                            "FROM admin_events e LEFT JOIN user_data d ON d.user_data_id = "
                                            "(SELECT MAX(n.user_data_id) FROM user_data n WHERE n.user_id = e.created_by) "
                                            "WHERE e.created BETWEEN :from AND :to ORDER BY e.created, e.admin_event_id"));
    query.Bind(QStringLiteral("from"), WallClockMs(from)).Bind(QStringLiteral("to"), WallClockMs(to)).Exec();
    QList<AdminEvent> events;
    while (query.Next()) {
        // Tested for null before the conversion, because toInt() would turn a null into 0.
        const QVariant extra1 = query.Value(6);
        events.append({FromWallClockMs(query.Value(0).toLongLong()), query.Value(1).toString(), query.Value(2).toString(),
                       query.Value(3).toString(), query.Value(4).toString(), query.Value(5).toString(),
                       extra1.isNull() ? std::nullopt : std::optional<int>(extra1.toInt())});
    }
    return events;
}

} // namespace qor
