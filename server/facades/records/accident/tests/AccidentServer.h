#pragma once

#include "AccidentFacade.h"
#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeSession.h"

#include <QDateTime>
#include <QStringList>

namespace qor::test {

// The accident co-class, data rows, term lists and own operations, on a fresh database with the
// shared terms.
class AccidentServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// What an accident to save names, by the terms' names (empty for none).
struct AccidentSpec {
    QDateTime dateOfAccident;
    QString event;
    QString site = {};
    QString circumstance = {};
    QStringList bodyParts = {};
    QString comment = {};
};

// Norrby writes and signs in "Primary care"; Söderby only reads it. The lists: events "Fall" and
// "Cut", body parts "Head", "Left arm" and "Right leg", circumstance "At work", scene "Home".
class AccidentWorld : public CasebookWorld<AccidentServer> {
protected:
    AccidentWorld() : CasebookWorld({.norrby = {.primary = 3}, .soderby = {.primary = 1}}) {}

    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    // The term id of that name; 0 for none.
    int TermId(const QString& name);
    // Fills the row (appended when the recordset is empty, else edited) and the body parts.
    void FillAccident(DataSet& row, DataSet& bodyParts, const AccidentSpec& spec);
    // Saves a new accident of the patient in "Primary care" in Anna's session; its DataRowID.
    int AddAccident(const AccidentSpec& spec);

    static constexpr int kPatient = 4711;
};

} // namespace qor::test
