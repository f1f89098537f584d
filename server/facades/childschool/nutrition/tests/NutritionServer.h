#pragma once

#include "CasebookWorld.h"
#include "FacadeSession.h"

#include <QDate>
#include <QStringList>

namespace qor::test {

// The nutrition co-class on a fresh database.
class NutritionServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// One period a test stores: its dates, the flags of the kinds it has and its texts.
struct TestNutritionPeriod {
    QDate from;
    QDate to;
    QStringList kinds = {};
    QString occasion = {};
    QString otherText = {};
    QString comment = {};
};

// Norrby writes in "Primary care" and "Child health"; Söderby reads only "Primary care".
class NutritionWorld : public CasebookWorld<NutritionServer> {
protected:
    NutritionWorld() : CasebookWorld({.norrby = {.primary = 3, .child = 3}, .soderby = {.primary = 1}}) {}

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    // Saves a new period of the patient in the session; its DataRowID.
    int AddPeriod(const FacadeSession& session, int patientId, int journalTypeId, const TestNutritionPeriod& period);

    static constexpr int kPatient = 4711;
};

} // namespace qor::test
