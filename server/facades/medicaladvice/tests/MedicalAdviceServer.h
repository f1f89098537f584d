#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeSession.h"

#include <QDateTime>
#include <QStringList>

#include <memory>

namespace qor::test {

// The medical advice co-class with the term tables on a fresh database.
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
    // The names of the terms, by id.
    QString TermName(int termId);

    static constexpr int kPatient = 4711;
};

} // namespace qor::test
