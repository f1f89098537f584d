/*
 * Keeps a user's current choice of units for a casebook in casebook_unit_filters and a trail of
 * choices in casebook_unit_access_log. Storing deletes and rewrites the rows of one key, while
 * logging only adds rows. Neither function calls the other, so a caller that wants a choice both
 * kept and logged calls both.
 */
#include "CasebookUnits.h"

#include "Clock.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// Returns the query so that further values can be chained. The name "unit" is the session's unit
// here; a unit chosen for viewing is bound as "shown".
SqlQuery& BindKey(SqlQuery& query, const CasebookChoiceKey& key)
{
    return query.Bind(QStringLiteral("user"), key.userId)
        .Bind(QStringLiteral("unit"), key.sessionUnitId)
        .Bind(QStringLiteral("patient"), key.patientId)
        .Bind(QStringLiteral("type"), key.journalTypeId);
}

void InsertUnits(Database& database, const CasebookChoiceKey& key, const QList<int>& units, bool privateEntries)
{
    for (int unitId : units) {
        SqlQuery insert(database,
                        QStringLiteral("INSERT INTO casebook_unit_filters "
                                       "(user_id, session_unit_id, patient_id, journal_type_id, unit_id, private_entries) "
                                       "VALUES (:user, :unit, :patient, :type, :shown, :private)"));
        BindKey(insert, key).Bind(QStringLiteral("shown"), unitId).Bind(QStringLiteral("private"), privateEntries).Exec();
    }
}

void LogUnits(Database& database, const CasebookChoiceKey& key, const QList<int>& units, bool privateEntries,
              const PrivateEntriesReason& reason)
{
    // BindKey is not used because the log has no column for the session's unit. The reason is
    // written for private entries only: for the others the code is null and the text is empty,
    // whatever the caller passed.
    for (int unitId : units) {
        SqlQuery insert(database, QStringLiteral("INSERT INTO casebook_unit_access_log (patient_id, journal_type_id, "
                                                 "user_id, unit_id, is_private, reason_code, description, created_at) "
                                                 "VALUES (:patient, :type, :user, :shown, :private, :reason, :text, :at)"));
        insert.Bind(QStringLiteral("patient"), key.patientId)
            .Bind(QStringLiteral("type"), key.journalTypeId)
            .Bind(QStringLiteral("user"), key.userId)
            .Bind(QStringLiteral("shown"), unitId)
            .Bind(QStringLiteral("private"), privateEntries)
            .Bind(QStringLiteral("reason"), privateEntries ? QVariant(reason.code) : QVariant())
            .Bind(QStringLiteral("text"), privateEntries ? reason.text : QString())
            .Bind(QStringLiteral("at"), Now())
            .Exec();
    }
}

} // namespace

void LogCasebookUnits(Database& database, const CasebookChoiceKey& key, const CasebookUnits& choice,
                      const PrivateEntriesReason& reason)
{
    LogUnits(database, key, choice.units, false, reason);
    LogUnits(database, key, choice.privateUnits, true, reason);
}

CasebookUnits LoadCasebookUnits(Database& database, const CasebookChoiceKey& key)
{
    SqlQuery query(database, QStringLiteral("SELECT unit_id, private_entries FROM casebook_unit_filters "
                                            "WHERE user_id = :user AND session_unit_id = :unit AND patient_id = :patient "
                                            "AND journal_type_id = :type ORDER BY unit_id"));
    BindKey(query, key).Exec();
    CasebookUnits choice;
    // Each row goes to one of the two lists by its flag, in unit order. Units 3 and 8 without the
    // flag and 5 with it give units {3, 8} and privateUnits {5}.
    while (query.Next())
        (query.Value(1).toBool() ? choice.privateUnits : choice.units).append(query.Value(0).toInt());
    return choice;
}

void StoreCasebookUnits(Database& database, const CasebookChoiceKey& key, const CasebookUnits& choice)
{
    SqlQuery remove(database, QStringLiteral("DELETE FROM casebook_unit_filters WHERE user_id = :user "
                                             "AND session_unit_id = :unit AND patient_id = :patient "
                                             "AND journal_type_id = :type"));
    // The old rows go first, so units that are no longer chosen disappear and an empty choice
    // leaves no rows. No transaction is opened here, so the replacement is atomic only inside the
    // caller's.
    BindKey(remove, key).Exec();
    InsertUnits(database, key, choice.units, false);
    InsertUnits(database, key, choice.privateUnits, true);
}

} // namespace qor
