#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeSession.h"

#include <QDate>

namespace qor::test {

// The certificate co-class and data rows on a fresh database.
class SickLeaveLvServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Anna writes in "Primary care"; Bo only reads it.
class SickLeaveLvWorld : public CasebookWorld<SickLeaveLvServer> {
protected:
    SickLeaveLvWorld() : CasebookWorld({.norrby = {.primary = 3}, .soderby = {.primary = 1}}) {}

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    // A new form A certificate of the patient in "Primary care" for a week from start, still
    // open, extending the chain `origin` when it is not 0.
    FacadeDataSet Certificate(int patientId, const QDate& start, int origin = 0);
    // The certificates of the patient in "Primary care" that Anna reads.
    int StoredCount(int patientId = kPatient);

    static constexpr int kPatient = 4711;
    static constexpr int kOtherPatient = 4712;
};

} // namespace qor::test
