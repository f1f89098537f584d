/*
 * Fills the demo note table once: a fixed set of notes for the first patients by id, then the
 * edition patients' notes. Both paths build their rows with DemoFirstVersion and put the text in
 * the first own field and the number in the second. The work is skipped when the default casebook
 * is incomplete or the table already holds a row.
 */
#include "DemoNoteDemoData.h"

#include "Clock.h"
#include "DataRowTable.h"
#include "DemoDataRows.h"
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

// The last note is left unsigned, so the demo data shows both states.
const DemoNote kDemoNotes[] = {
    {120, 9, "Annual check-up. Blood pressure 128/82, weight stable.", 128, true},
    {45, 14, "Sore throat for three days, no fever. Rapid strep test negative.", 0, true},
    {3, 10, "Follow-up call: feeling better, no further visit needed.", 1, false},
};

// Five patients with three notes make 15 rows; the edition notes add up to four more.
constexpr int kDemoPatients = 5;

// Søren's and Līga's notes in their own casebooks, in their edition's language, with the value.
QList<DemoEditionRow> EditionNotes()
{
    // The inner list follows the module's own fields in order, text before value, because
    // WithOwnFields assigns by position.
    return {{DemoEdition::Danish, 60, {QStringLiteral("Årskontrol. Blodtryk 132/84, vægt uændret."), 132}},
            {DemoEdition::Danish, 7, {QStringLiteral("Hoste i en uge, ingen feber. Lungerne fri ved stetoskopi."), 0}},
            {DemoEdition::Latvian, 40, {QStringLiteral("Migrēnas lēkme ar auru, sumatriptāns palīdz."), 0}},
            {DemoEdition::Latvian, 4, {QStringLiteral("Asinsspiediens 118/76, pašsajūta laba."), 118}}};
}

} // namespace

void AddDemoNoteDemoData(Database& database)
{
    const DataRowTable table(DemoNoteModule());
    const DemoCasebook author = FindDemoCasebook(database);
    // Leaves before the edition notes too, even if their own casebooks are complete.
    if (!author.IsComplete())
        return;
    // Any row in the table counts, whoever's patient it belongs to, so a second run adds nothing.
    if (SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM demo_note_rows")).ExecScalar().toInt() > 0)
        return;
    SqlQuery patients(database, QStringLiteral("SELECT patient_id FROM patients ORDER BY patient_id LIMIT :count"));
    patients.Bind(QStringLiteral("count"), kDemoPatients).Exec();
    QList<int> patientIds;
    while (patients.Next())
        patientIds << patients.Value(0).toInt();
    // Read once, so the notes of this loop count back from the same day even if midnight passes.
    const QDateTime now = Now();
    for (int patientId : patientIds) {
        for (const DemoNote& note : kDemoNotes) {
            const QDateTime date(now.date().addDays(-note.daysAgo), QTime(note.hour, 0));
            DataRowValues values = DemoFirstVersion(database, table, author, patientId, date, note.signedNote);
            // DemoFirstVersion sets this to false; here the note's hour is meant to count.
            values[int(DataRowColumn::UseTime)] = true;
            values[kDataRowColumnCount] = QString::fromUtf8(note.note);
            values[kDataRowColumnCount + 1] = note.value;
            table.InsertVersion(database, values);
        }
    }
    AddEditionDemoRows(database, table, EditionNotes());
}

} // namespace qor
