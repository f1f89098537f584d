#pragma once

#include "EmbeddedFacadeFixture.h"
#include "FacadeSession.h"

namespace qor::test {

// The diagnosis and measurement tables, for the test servers of the documents' reads of them
// (after the core, term and data-row head schemas).
QList<Migration> ClinicalTables();
// The diagnosis and measurement co-classes and the documents' reads of them.
void RegisterClinicalReads(Dispatcher& dispatcher);

// The diagnoses and measurements on a fresh database with the documents' reads of them.
class ClinicalServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// The demo installation as a new user meets it: "anna" at Norrby in the "Primary care" casebook
// of the first living demo patient, with the demo diagnoses and measurements.
class ClinicalDemoServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
    void SetUp() override;

    FacadeSession Session() const { return {kEmbeddedServerName, m_ticket, m_unit}; }

    QString m_ticket;
    int m_unit = 0;
    int m_primaryCare = 0;
    int m_patient = 0;
};

} // namespace qor::test
