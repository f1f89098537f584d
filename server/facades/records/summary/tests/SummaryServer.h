#pragma once

#include "CasebookWorld.h"
#include "FacadeSession.h"

#include <QDateTime>

namespace qor::test {

// The summary co-class on a fresh database.
class SummaryServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby signs in "Primary care" and "School health", Söderby in "Primary care" and "Child health".
class SummaryWorld : public CasebookWorld<SummaryServer> {
protected:
    SummaryWorld() : CasebookWorld({.norrby = {.primary = 3, .school = 3}, .soderby = {.primary = 3, .child = 3}}) {}

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    // Saves a new summary of the patient in the session; its DataRowID.
    int AddSummary(const FacadeSession& session, int journalTypeId, const QString& text, const QDateTime& dataDate = {});

    static constexpr int kPatient = 4711;
};

} // namespace qor::test
