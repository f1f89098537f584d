#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "DiagnoseFacade.h"
#include "FacadeSession.h"

#include <QDateTime>
#include <QStringList>
#include <memory>

namespace qor::test {

// The diagnosis co-class, data rows and own operations, on a fresh database.
class DiagnoseServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// The diagnosis rows' tables and co-class, for the test servers of the diagnoses' readers (after
// the data-row heads and the areas whose older tables they drop).
QList<Migration> DiagnoseTables();
void RegisterDiagnoses(Dispatcher& dispatcher);

// A new diagnosis of a casebook, and the complements it is saved with.
struct NewDiagnose {
    int patientId = 0;
    int journalTypeId = 0;
    QString code = {};
    QString name = {};
    int diaItemId = 0;
    bool chronic = false;
    QString chronicYear = {};
    bool main = false;
    bool secondary = false;
    int diaListId = 0;
    QStringList complements = {};
    bool sign = false;
    QDateTime dataDate = {};
    // The complements' codes by index; the first three letters of the name where none is given.
    QStringList complementCodes = {};
};
// Saves it through the co-class in the session; its DataRowID.
int SaveNewDiagnose(const FacadeSession& session, const NewDiagnose& diagnose);

// Norrby signs in "Primary care" and reads "School health"; Söderby only reads "Primary care".
// The demo registers are on the database.
class DiagnoseWorld : public CasebookWorld<DiagnoseServer> {
protected:
    DiagnoseWorld() : CasebookWorld({.norrby = {.primary = 3, .school = 1}, .soderby = {.primary = 1}}) {}
    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    // The demo register item with that code in the "Primary care" register.
    int ItemId(const QString& code);
    int PrimaryListId();
    int Save(const NewDiagnose& diagnose) { return SaveNewDiagnose(Anna(), diagnose); }
    DiagnoseFacade::DiagnoseRecordsets Read(int dataRowId);

    static constexpr int kPatient = 4711;
};

} // namespace qor::test
