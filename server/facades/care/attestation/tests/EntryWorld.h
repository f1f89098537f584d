#pragma once

#include "CasebookWorld.h"
#include "DataRowFacade.h"
#include "DataSet.h"
#include "FacadeSession.h"

#include <QDateTime>
#include <QSet>

namespace qor::test {

// The attestation and draft co-classes over two data-row modules, with the patients table.
class EntryServer : public EmbeddedFacadeTest {
public:
    static constexpr int kNoteModuleID = 901;
    static constexpr int kScoreModuleID = 902;

protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;

    static DataRowModule NoteModule();
    static DataRowModule ScoreModule();
};

// Norrby signs in "Primary care" and reads "Child health", Söderby signs in "Primary care";
// anna works at Norrby, bo at Söderby. Entries are written straight into the modules'
// tables.
class EntryWorld : public CasebookWorld<EntryServer> {
public:
    struct Entry {
        int ownedBy = 0; // user data id; 0: the writer
        int createdBy = 0;
        int journalTypeId = 0;
        int unitId = 0;
        QDateTime dataDate = {};
        bool draft = false;
        bool signedEntry = false;
        bool privateEntry = false;
        bool scoreModule = false; // else the note module
    };

protected:
    EntryWorld() : CasebookWorld({.norrby = {.primary = 3, .child = 1}, .soderby = {.primary = 3}}) {}

    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    // Version 1 of the entry for the patient; its DataRowID.
    int AddEntry(const Entry& entry);
    static QSet<int> RowIds(DataSet& entries);

    static constexpr int kPatient = 4711;
};

} // namespace qor::test
