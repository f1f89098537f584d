/*
 * Writes one export and one import entry for a demo casebook whose ids are looked up by name, not
 * assumed. The lookups come first, then the test for existing entries, and the inserts last, so a
 * database without the demo's basic rows is left as it was.
 */
#include "JournalAccessLogDemoData.h"

#include "Clock.h"
#include "DataSetValue.h"
#include "SqlQuery.h"

namespace qor {

namespace {

QVariant First(Database& database, const QString& select, const QString& name)
{
    return SqlQuery(database, select).Bind(QStringLiteral("name"), name).ExecScalar();
}

// The ids are kept as QVariant so that a lookup without a result can stay null until IsComplete
// has tested it.
struct DemoCasebook {
    QVariant patientId;
    QVariant journalTypeId;
    QVariant userId;
    QVariant unitId;

    bool IsComplete() const { return !patientId.isNull() && !journalTypeId.isNull() && !userId.isNull() && !unitId.isNull(); }
};

DemoCasebook FirstDemoCasebook(Database& database)
{
    // MIN over an empty table still yields a row, holding NULL, so a database without patients
    // ends up as an incomplete casebook.
    return {SqlQuery(database, QStringLiteral("SELECT MIN(patient_id) FROM patients")).ExecScalar(),
            First(database, QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"),
                  QStringLiteral("Primary care")),
            First(database, QStringLiteral("SELECT user_id FROM users WHERE login_name = :name"), QStringLiteral("anna")),
            First(database, QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                  QString::fromUtf8("Vårdcentralen Norrby"))};
}

// Counts calendar days, not spans of 24 hours: DaysAgo(30, 11) is 11:00 on the date thirty days
// before today, also across a clock change.
qint64 DaysAgo(int days, int hour)
{
    return WallClockMs(QDateTime(Now().date().addDays(-days), QTime(hour, 0)));
}

} // namespace

void AddJournalAccessLogDemoData(Database& database)
{
    const DemoCasebook casebook = FirstDemoCasebook(database);
    // The four ids go into NOT NULL columns, so one missing id rules out both inserts.
    if (!casebook.IsComplete())
        return;
    // The counts are added, so an entry in either log stops both inserts: 0 exports and 1 import
    // make 1.
    if (SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM journal_export_log")).ExecScalar().toInt() +
            SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM journal_import_log")).ExecScalar().toInt() >
        0)
        return;
    SqlQuery(database, QStringLiteral("INSERT INTO journal_export_log (patient_id, journal_type_id, user_id, unit_id, "
                                      "exported_to, comment, exported_at) VALUES (:patient, :type, :user, :unit, :to, "
                                      ":comment, :at)"))
        .Bind(QStringLiteral("patient"), casebook.patientId)
        .Bind(QStringLiteral("type"), casebook.journalTypeId)
        .Bind(QStringLiteral("user"), casebook.userId)
        .Bind(QStringLiteral("unit"), casebook.unitId)
        .Bind(QStringLiteral("to"), QStringLiteral("Regional hospital, medical clinic"))
        .Bind(QStringLiteral("comment"), QStringLiteral("Referral for a cardiology assessment"))
        .Bind(QStringLiteral("at"), DaysAgo(30, 11))
        .Exec();
    SqlQuery(database, QStringLiteral("INSERT INTO journal_import_log (patient_id, journal_type_id, user_id, unit_id, "
                                      "imported_from, imported_at) VALUES (:patient, :type, :user, :unit, :from, :at)"))
        .Bind(QStringLiteral("patient"), casebook.patientId)
        .Bind(QStringLiteral("type"), casebook.journalTypeId)
        .Bind(QStringLiteral("user"), casebook.userId)
        .Bind(QStringLiteral("unit"), casebook.unitId)
        .Bind(QStringLiteral("from"), QString::fromUtf8("Söderby health centre"))
        .Bind(QStringLiteral("at"), DaysAgo(200, 14))
        .Exec();
}

} // namespace qor
