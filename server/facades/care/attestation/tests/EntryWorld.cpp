/*
 * Sets up the small server that the worklist tests run on: two modules with a table each, one
 * patient, and entries put straight into those tables. EntryServer provides the modules,
 * migrations and facades; EntryWorld adds the patient on top of the casebook world's users and
 * units. AddEntry then writes a head and its first version, with defaults for whatever the test
 * leaves out.
 */
#include "EntryWorld.h"

#include "AttestationFacadeOperations.h"
#include "Clock.h"
#include "CoreSchema.h"
#include "DataRowEngine.h"
#include "DataRowTable.h"
#include "DataSetValue.h"
#include "DraftFacadeOperations.h"
#include "PatientSchema.h"
#include "TestPatients.h"
#include "SqlValues.h"
#include "TermSchema.h"

#include <QVariant>

namespace qor::test {

DataRowModule EntryServer::NoteModule()
{
    return {.coClass = {"EntryNote"},
            .table = QStringLiteral("entry_note_rows"),
            .fields = {{QStringLiteral("Note"), FieldType::String, 200}},
            .moduleId = kNoteModuleID};
}

DataRowModule EntryServer::ScoreModule()
{
    return {.coClass = {"EntryScore"},
            .table = QStringLiteral("entry_score_rows"),
            .fields = {{QStringLiteral("Score"), FieldType::Integer}},
            .moduleId = kScoreModuleID};
}

QList<Migration> EntryServer::Migrations() const
{
    // The modules' tables come after the shared ones. A further module has to be added here as
    // well as to both facades below.
    return CoreMigrations() + TermMigrations() + PatientMigrations() + DataRowHeadMigrations() +
           DataRowEngine(NoteModule()).TableMigrations() + DataRowEngine(ScoreModule()).TableMigrations();
}

void EntryServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterAttestationFacade(dispatcher, {NoteModule(), ScoreModule()});
    RegisterDraftFacade(dispatcher, {NoteModule(), ScoreModule()});
}

void EntryWorld::SetUp()
{
    CasebookWorld::SetUp();
    if (IsSkipped())
        return;
    // AddEntry gives this patient to every entry, so the row must be there before the patient's
    // name and number can be listed.
    AddTestPatient(Db(), {.id = kPatient,
                          .name = QStringLiteral("Lindqvist, Björn"),
                          .codeNumber = QStringLiteral("201509012383"),
                          .codeNumberType = QStringLiteral("PNR"),
                          .birthDate = QDate(2015, 9, 1),
                          .created = QDateTime(QDate(2026, 1, 5), QTime(8, 0))});
}

// A 0 or an invalid date in the Entry means the default: anna, primary care, Norrby, now. No
// rights are checked, so entries can also be put in casebooks that the unit may only read or not
// see.
int EntryWorld::AddEntry(const Entry& entry)
{
    const DataRowTable table(entry.scoreModule ? ScoreModule() : NoteModule());
    const int writer = entry.createdBy ? entry.createdBy : m_annaDataId;
    const qint64 at = WallClockMs(entry.dataDate.isValid() ? entry.dataDate : Now());
    // One value per column; those not set below, such as SignedBy of an unsigned entry, keep their
    // default.
    DataRowValues values(table.FieldDefs().size());
    // The head comes first, because the version row needs its id.
    const int id = table.AddRow(Db());
    // Columns are set by name through their enum position, so the calls may come in any order.
    const auto set = [&](DataRowColumn column, const QVariant& value) { values[int(column)] = value; };
    set(DataRowColumn::DataRowID, id);
    set(DataRowColumn::Version, 1);
    set(DataRowColumn::PatientID, kPatient);
    set(DataRowColumn::JournalTypeID, entry.journalTypeId ? entry.journalTypeId : m_primary);
    set(DataRowColumn::UnitID, entry.unitId ? entry.unitId : m_norrby);
    set(DataRowColumn::OwnedBy, entry.ownedBy ? entry.ownedBy : writer);
    set(DataRowColumn::DataDate, at);
    set(DataRowColumn::UseTime, false);
    set(DataRowColumn::Private, entry.privateEntry);
    set(DataRowColumn::Draft, entry.draft);
    set(DataRowColumn::Deleted, false);
    set(DataRowColumn::Created, at);
    set(DataRowColumn::CreatedBy, writer);
    // The writer signs the first version, at the time the entry was written.
    if (entry.signedEntry) {
        set(DataRowColumn::SignedBy, writer);
        set(DataRowColumn::SignedDate, at);
        set(DataRowColumn::FirstSignedVersion, 1);
    }
    table.InsertVersion(Db(), values);
    return id;
}

// A set, so tests compare which rows are listed whatever their order.
QSet<int> EntryWorld::RowIds(DataSet& entries)
{
    QSet<int> ids;
    for (entries.First(); !entries.Eof(); entries.Next())
        ids << entries.FieldByName(QStringLiteral("DataRowID")).AsInteger();
    return ids;
}

} // namespace qor::test
