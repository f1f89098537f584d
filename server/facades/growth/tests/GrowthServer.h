#pragma once

#include "CasebookWorld.h"
#include "FacadeSession.h"

#include <QDateTime>

namespace qor::test {

// The growth co-class, data rows and own operations, with the patients, the contacts and the
// planner's bookings they read, on a fresh database.
class GrowthServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby signs in "Child health" and reads "Primary care"; Söderby has no access.
class GrowthWorld : public CasebookWorld<GrowthServer> {
protected:
    GrowthWorld() : CasebookWorld({.norrby = {.primary = 1, .child = 3}}) {}

    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    // A patient row; its id.
    int AddPatient(const QString& name, const QDate& birthDate, const QString& sex);

    int m_patient = 0; // Lindqvist, Björn, a boy born 2015-09-01
};

} // namespace qor::test
