#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "PrescriptionTestSupport.h"

#include <QStringList>

namespace qor::test {

// The Presc facade on a fresh database.
class PrescIntServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby signs in "Primary care"; Söderby only reads it. Anna works at Norrby, Bo at Söderby.
// Märta and Karl are patients; a register "Test register" holds Paramol 500 mg and 1 g, PARAMOL
// forte 1 g and Ibufen 400 mg, all tablets of "100 tablets", and the forms TAB and CAP.
class PrescIntWorld : public CasebookWorld<PrescIntServer>, protected AnswerColumns {
protected:
    PrescIntWorld() : CasebookWorld({.norrby = {.primary = 3}, .soderby = {.primary = 1}}) {}

    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo}; }

    // A new row of Märta's (or the patient's) "Primary care" casebook.
    FacadeDataSet NewRow(const QString& name, int patient = 0);

    // A template list of Anna's; answers its ListID.
    int SaveAnnasTemplateList(const QString& name);

    int m_marta = 0;
    int m_karl = 0;
    int m_register = 0;
};

} // namespace qor::test
