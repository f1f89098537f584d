#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeSession.h"

#include <QDateTime>

#include <memory>

namespace qor::test {

// The warning co-class, data rows and own operations, on a fresh database.
class WarningServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby signs in "Primary care" and reads "School health"; Söderby only reads "Primary care".
class WarningWorld : public CasebookWorld<WarningServer> {
protected:
    WarningWorld() : CasebookWorld({.norrby = {.primary = 3, .school = 1}, .soderby = {.primary = 1}}) {}

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    struct Warning {
        QString text;
        QString atcCode = {};
        QString comment = {};
        QDateTime dataDate = {};
    };
    // Saves a new warning of the patient in "Primary care" in Anna's session; its row as saved.
    std::unique_ptr<DataSet> AddWarning(const Warning& warning);
    int AddWarningId(const Warning& warning);

    static constexpr int kPatient = 4711;
};

} // namespace qor::test
