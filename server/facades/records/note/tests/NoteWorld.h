#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "NoteFacade.h"

namespace qor::test {

// The note facade on a fresh database.
class NoteServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby writes "Primary care" and reads "School health"; Söderby only reads "Primary care".
// Märta and Karl are patients.
class NoteWorld : public CasebookWorld<NoteServer> {
protected:
    NoteWorld() : CasebookWorld({.norrby = {.primary = 3, .school = 1}, .soderby = {.primary = 1}}) {}

    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    // Where a new note is shown: a unit note when unitId is above 0, else a casebook note.
    struct Scope {
        int journalTypeId = 0;
        int unitId = 0;
    };
    // Stores a new note of the patient (Märta unless given) and returns its id.
    int AddNote(const FacadeSession& session, const Scope& scope, const QString& text, int patientId = 0);
    // The texts of the notes, in the order given.
    static QStringList Texts(DataSet& notes);

    int m_marta = 0;
    int m_karl = 0;
};

} // namespace qor::test
