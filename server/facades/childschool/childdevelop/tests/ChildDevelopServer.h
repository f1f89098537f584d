#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeSession.h"

#include <QDateTime>

#include <memory>

namespace qor::test {

// The child development co-class on a fresh database.
class ChildDevelopServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby signs in "Primary care" and "School health"; Söderby only reads "Primary care".
class ChildDevelopWorld : public CasebookWorld<ChildDevelopServer> {
protected:
    ChildDevelopWorld() : CasebookWorld({.norrby = {.primary = 3, .school = 3}, .soderby = {.primary = 1}}) {}

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    struct Examination {
        int examType;
        QString comment = {};
        QDateTime dataDate = {};
        int journalTypeId = 0; // 0: "Primary care"
        // Empty: the examination's document as the writers make it.
        QByteArray development = {};
    };
    // A new examination of the patient in the layout of NewExamination, posted, not saved.
    std::unique_ptr<DataSet> NewExamination(const Examination& examination) const;
    // Saves a new examination in Anna's session; its DataRowID.
    int AddExamination(const Examination& examination) const;

    static constexpr int kPatient = 4711;
};

} // namespace qor::test
