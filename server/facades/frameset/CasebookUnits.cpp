/*
 * Keeps a user's choice of units in casebook_unit_filters, with one row for each chosen unit and a
 * flag that tells private entries from ordinary ones. Loading splits the rows into two lists by
 * that flag; storing deletes the old rows and inserts both lists anew.
 */
#include "CasebookUnits.h"

#include "SqlQuery.h"

namespace qor {

namespace {

// A statement passed here must contain all four placeholders. Returning the query lets the caller
// go on binding.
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
        SqlQuery insert(database, QStringLiteral("INSERT INTO casebook_unit_filters "
                                                 "(user_id, session_unit_id, patient_id, journal_type_id, unit_id, private_entries) "
                                                 "VALUES (:user, :unit, :patient, :type, :shown, :private)"));
        // The key has already taken the name unit for the session's unit, so the unit to be shown
        // is bound as shown.
        BindKey(insert, key).Bind(QStringLiteral("shown"), unitId).Bind(QStringLiteral("private"), privateEntries).Exec();
    }
}

} // namespace

CasebookUnits LoadCasebookUnits(Database& database, const CasebookChoiceKey& key)
{
    SqlQuery query(database, QStringLiteral("SELECT unit_id, private_entries FROM casebook_unit_filters "
                                            "WHERE user_id = :user AND session_unit_id = :unit AND patient_id = :patient "
                                            "AND journal_type_id = :type ORDER BY unit_id"));
    BindKey(query, key).Exec();
    CasebookUnits choice;
    // Rows (3, false), (3, true) and (5, false) give units {3, 5} and privateUnits {3}, both
    // ascending by the query's order.
    while (query.Next())
        (query.Value(1).toBool() ? choice.privateUnits : choice.units).append(query.Value(0).toInt());
    return choice;
}

void StoreCasebookUnits(Database& database, const CasebookChoiceKey& key, const CasebookUnits& choice)
{
    SqlQuery remove(database, QStringLiteral("DELETE FROM casebook_unit_filters WHERE user_id = :user "
                                             "AND session_unit_id = :unit AND patient_id = :patient "
                                             "AND journal_type_id = :type"));
    // Without the delete, units dropped from the choice would stay. Two empty lists leave no row,
    // which loads as empty lists again.
    BindKey(remove, key).Exec();
    InsertUnits(database, key, choice.units, false);
    InsertUnits(database, key, choice.privateUnits, true);
}

} // namespace qor
