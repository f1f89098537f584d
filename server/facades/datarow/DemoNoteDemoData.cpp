#include "DemoNoteDemoData.h"

#include "Clock.h"
#include "DataRowTable.h"
#include "DataSetValue.h"
#include "DemoNoteModule.h"
#include "SqlQuery.h"

namespace qor {

namespace {

struct DemoNote {
    int daysAgo;
    int hour;
    const char* note;
    int value;
    bool signedNote;
};

const DemoNote kDemoNotes[] = {
    {120, 9, "Annual check-up. Blood pressure 128/82, weight stable.", 128, true},
    {45, 14, "Sore throat for three days, no fever. Rapid strep test negative.", 0, true},
    {3, 10, "Follow-up call: feeling better, no further visit needed.", 1, false},
};

constexpr int kDemoPatients = 5;

// The id of the first row the select finds; null without one.
QVariant First(Database& database, const QString& select, const QString& name)
{
    return SqlQuery(database, select).Bind(QStringLiteral("name"), name).ExecScalar();
}

struct DemoAuthor {
    QVariant userDataId;
    QVariant unitId;
};

DemoAuthor AuthorAt(Database& database, const QString& loginName, const QString& unitName)
{
    return {First(database, QStringLiteral("SELECT MAX(d.user_data_id) FROM user_data d JOIN users u ON u.user_id = d.user_id "
                                           "WHERE u.login_name = :name"),
                  loginName),
            First(database, QStringLiteral("SELECT unit_id FROM units WHERE name = :name"), unitName)};
}

} // namespace

void AddDemoNoteDemoData(Database& database)
{
    const DataRowModule module = DemoNoteModule();
    const DataRowTable table(module);
    const QVariant journalType =
        First(database, QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"), "Primary care");
    const DemoAuthor author = AuthorAt(database, QStringLiteral("anna"), QString::fromUtf8("Vårdcentralen Norrby"));
    if (journalType.isNull() || author.userDataId.isNull() || author.unitId.isNull())
        return;
    if (SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM demo_note_rows")).ExecScalar().toInt() > 0)
        return;
    SqlQuery patients(database, QStringLiteral("SELECT patient_id FROM patients ORDER BY patient_id LIMIT :count"));
    patients.Bind(QStringLiteral("count"), kDemoPatients).Exec();
    QList<int> patientIds;
    while (patients.Next())
        patientIds << patients.Value(0).toInt();
    const QDateTime now = Now();
    for (int patientId : patientIds) {
        for (const DemoNote& note : kDemoNotes) {
            const QDateTime date(now.date().addDays(-note.daysAgo), QTime(note.hour, 0));
            const qint64 at = WallClockMs(date);
            DataRowValues values(table.FieldDefs().size());
            values[int(DataRowColumn::DataRowID)] = table.AddRow(database);
            values[int(DataRowColumn::Version)] = 1;
            values[int(DataRowColumn::PatientID)] = patientId;
            values[int(DataRowColumn::JournalTypeID)] = journalType;
            values[int(DataRowColumn::UnitID)] = author.unitId;
            values[int(DataRowColumn::OwnedBy)] = author.userDataId;
            values[int(DataRowColumn::DataDate)] = at;
            values[int(DataRowColumn::UseTime)] = true;
            values[int(DataRowColumn::Private)] = false;
            values[int(DataRowColumn::Draft)] = false;
            values[int(DataRowColumn::Deleted)] = false;
            values[int(DataRowColumn::Created)] = at;
            values[int(DataRowColumn::CreatedBy)] = author.userDataId;
            if (note.signedNote) {
                values[int(DataRowColumn::SignedBy)] = author.userDataId;
                values[int(DataRowColumn::SignedDate)] = at;
                values[int(DataRowColumn::FirstSignedVersion)] = 1;
            }
            values[kDataRowColumnCount] = QString::fromUtf8(note.note);
            values[kDataRowColumnCount + 1] = note.value;
            table.InsertVersion(database, values);
        }
    }
}

} // namespace qor
