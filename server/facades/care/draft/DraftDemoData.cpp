/*
 * Seeds the draft worklist with demo notes, stored as first versions through the note module's
 * data-row table.
 */
#include "DraftFacadeOperations.h"

#include "Clock.h"
#include "DataRowTable.h"
#include "DemoDataRows.h"
#include "DemoNoteModule.h"
#include "SqlQuery.h"

namespace qor {

void AddDraftDemoData(Database& database)
{
    const DataRowTable table(DemoNoteModule());
    const DemoCasebook anna = FindDemoCasebook(database);
    const DemoCasebook mads = FindDemoCasebook(database, QStringLiteral("Primary care"), QStringLiteral("Vårdcentralen Norrby"),
                                               QStringLiteral("mads"));
    // The count makes a repeated run add nothing once a draft note exists.
    if (!anna.IsComplete() || !mads.IsComplete() ||
        SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM demo_note_rows WHERE draft")).ExecScalar().toInt() > 0)
        return;
    const QList<int> patients = LivingDemoPatients(database, 0, 2);
    const QDateTime today(Now().date(), QTime(8, 15));
    const struct {
        const DemoCasebook& writer;
        const char* note;
    } drafts[] = {
        {anna, "Started: history of recurring headaches, examination to follow."},
        {mads, "Dictated summary of the home visit, to be completed."},
    };
    // The shorter list ends the loop, so with a single patient only the first note is added.
    for (int i = 0; i < int(std::size(drafts)) && i < patients.size(); ++i) {
        DataRowValues values = DemoFirstVersion(database, table, drafts[i].writer, patients[i], today, false);
        // Replaces the owner after the version was built for its writer, so the note mads writes
        // is also owned by anna.
        values[int(DataRowColumn::OwnedBy)] = anna.userDataId;
        values[int(DataRowColumn::Draft)] = true;
        table.InsertVersion(database, WithOwnFields(values, {QString::fromUtf8(drafts[i].note), 0}));
    }
}

} // namespace qor
