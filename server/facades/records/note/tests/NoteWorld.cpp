/*
 * Sets up the database, the facade and the notes that the note facade tests work on. The server
 * half joins the table migrations and registers the facade; the world half adds two patients and
 * creates notes through the facade itself. A note is thus stored and found again by the calls
 * under test, and no SQL is written here.
 */
#include "NoteWorld.h"

#include "CoreSchema.h"
#include "DataSetField.h"
#include "PatientSchema.h"
#include "TermSchema.h"
#include "TestPatients.h"
#include "YellowNotes.h"

namespace qor::test {

using namespace NoteFacade::Fields;

QList<Migration> NoteServer::Migrations() const
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + NoteMigrations();
}

void NoteServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterNoteFacade(dispatcher);
}

void NoteWorld::SetUp()
{
    CasebookWorld::SetUp();
    // A skip raised in the base set-up ends that function alone, so it is checked again here
    // before the database is used.
    if (IsSkipped())
        return;
    m_marta = AddTestPatient(Db(), {.name = QStringLiteral("Öberg, Märta")});
    m_karl = AddTestPatient(Db(), {.name = QStringLiteral("Ek, Karl")});
}

int NoteWorld::AddNote(const FacadeSession& session, const Scope& scope, const QString& text, int patientId)
{
    const FacadeDataSet notes = FacadeProxy::Call(session, NoteFacade::NewNote);
    notes->Append();
    notes->FieldByName(kPatientID).SetValue(patientId ? patientId : m_marta);
    // A zero leaves the field unset, so the facade sees no value instead of an id of 0.
    if (scope.journalTypeId)
        notes->FieldByName(kJournalTypeID).SetValue(scope.journalTypeId);
    if (scope.unitId)
        notes->FieldByName(kUnitID).SetValue(scope.unitId);
    notes->FieldByName(kText).SetAsString(text);
    notes->Post();
    FacadeProxy::Call(session, NoteFacade::SaveNotes, *notes);
    // The id is looked up by reading the notes back and matching the text. Tests need distinct
    // texts: of two equal ones the first listed wins, and 0 means none matched.
    const FacadeDataSet all = FacadeProxy::Call(session, NoteFacade::GetNotes, patientId ? patientId : m_marta,
                                                scope.journalTypeId, session.unitId);
    for (all->First(); !all->Eof(); all->Next())
        if (all->FieldByName(kText).AsString() == text)
            return all->FieldByName(kNoteID).AsInteger();
    return 0;
}

QStringList NoteWorld::Texts(DataSet& notes)
{
    QStringList texts;
    for (notes.First(); !notes.Eof(); notes.Next())
        texts << notes.FieldByName(kText).AsString();
    return texts;
}

} // namespace qor::test
