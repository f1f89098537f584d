#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeSession.h"

#include <QDateTime>
#include <QStringList>

#include <memory>

namespace qor::test {

// The medical advice co-class and the health issue rows on a fresh database; the term tables and
// the advice entries (TermMigrations, MedicalAdviceMigrations after them) are added by the test.
class MedicalAdviceServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby signs in "Primary care" and "Child health"; Söderby only reads "Primary care".
class MedicalAdviceWorld : public CasebookWorld<MedicalAdviceServer> {
public:
    // An advice of the patient: the health issue it concerns, its entries' term ids.
    struct Advice {
        int healthIssue = 0;
        QList<int> givenTo = {};
        QList<int> givenBy = {};
        QString comment = {};
        QDateTime dataDate = {};
        int journalTypeId = 0; // 0: "Primary care"
    };

protected:
    MedicalAdviceWorld() : CasebookWorld({.norrby = {.primary = 3, .child = 3}, .soderby = {.primary = 1}}) {}

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    // A term at the end of the term list; its id.
    int AddListTerm(int termList, const QString& name);
    // Saves a new advice of the patient in Anna's session, each entry named as its term; its
    // DataRowID.
    int AddAdvice(const Advice& advice);
    // The name of the term.
    QString TermName(int termId);
    // Saves a health issue of the patient in the casebook type (0: "Primary care"); its DataRowID.
    int AddHealthIssue(const QString& name, int journalTypeId = 0);

    static constexpr int kPatient = 4711;
};

} // namespace qor::test
