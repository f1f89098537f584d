/*
 * Adds notes written by the demo user mads that wait for a signature, so that the attestation
 * lists of the demo user anna have something to show. It needs the casebooks of both users and
 * does nothing if either is incomplete or if mads already has notes at that unit.
 */
#include "AttestationFacadeOperations.h"

#include "Clock.h"
#include "DataRowTable.h"
#include "DemoDataRows.h"
#include "DemoNoteModule.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// The owner decides the list: a note owned by anna but written by mads waits for her to
// contrasign, one left with mads waits among those she can sign for others.
struct WaitingNote {
    int patientOffset; // among the living demo patients
    int daysAgo;
    const char* note;
    bool ownedByAnna; // else mads's own, for anna to sign for him
};

const WaitingNote kWaitingNotes[] = {
    {0, 2, "Telephone contact: lab results discussed, no change of medication.", true},
    {1, 1, "Vaccination given by the nurse as planned, no reaction observed.", true},
    {0, 4, "Renewed the prescription after review of the home blood pressure readings.", false},
};

// Whether the writer wrote notes at the casebook's unit (mads writes at his own unit too).
bool HasNotesWrittenBy(Database& database, const DemoCasebook& writer)
{
    return SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM demo_note_rows WHERE created_by = :writer "
                                             "AND unit_id = :unit"))
               .Bind(QStringLiteral("writer"), writer.userDataId)
               .Bind(QStringLiteral("unit"), writer.unitId)
               .ExecScalar()
               .toInt() > 0;
}

} // namespace

void AddAttestationDemoData(Database& database)
{
    const DataRowTable table(DemoNoteModule());
    const DemoCasebook anna = FindDemoCasebook(database);
    const DemoCasebook mads = FindDemoCasebook(database, QStringLiteral("Primary care"), QStringLiteral("Vårdcentralen Norrby"),
                                               QStringLiteral("mads"));
    // Notes by mads at this unit are taken as the mark of an earlier run, so the notes are not
    // added twice.
    if (!anna.IsComplete() || !mads.IsComplete() || HasNotesWrittenBy(database, mads))
        return;
    const QList<int> patients = LivingDemoPatients(database, 0, 2);
    const QDateTime now = Now();
    for (const WaitingNote& note : kWaitingNotes) {
        // With fewer living patients than the offsets ask for, a note is left out; with just one
        // patient, the first and third notes remain.
        if (note.patientOffset >= patients.size())
            continue;
        // Dates count back from today, so the notes stay recent whenever the data is loaded.
        const QDateTime date(now.date().addDays(-note.daysAgo), QTime(11, 30));
        DataRowValues values = DemoFirstVersion(database, table, mads, patients[note.patientOffset], date, false);
        // DemoFirstVersion is given mads as the writer; only the owner is replaced here.
        if (note.ownedByAnna)
            values[int(DataRowColumn::OwnedBy)] = anna.userDataId;
        values[int(DataRowColumn::UseTime)] = true;
        // The note text and the 0 are the module's own fields, which follow the columns common to
        // all data rows.
        table.InsertVersion(database, WithOwnFields(values, {QString::fromUtf8(note.note), 0}));
    }
}

} // namespace qor
