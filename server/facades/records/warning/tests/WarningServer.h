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

// The warning rows' tables and co-class, for the test servers of the warnings' readers (after the
// data-row heads).
QList<Migration> WarningTables();
void RegisterWarnings(Dispatcher& dispatcher);

// A new warning of a casebook.
struct NewWarning {
    int patientId;
    int journalTypeId;
    QString text;
    QString atcCode = {};
    QString comment = {};
    QDateTime dataDate = {};
};
// Saves it through the warning co-class in the session; its row as saved.
std::unique_ptr<DataSet> SaveNewWarning(const FacadeSession& session, const NewWarning& warning);
// Discontinues the warning saved with the session's user as the care provider.
void DiscontinueSavedWarning(const FacadeSession& session, int careProviderUserId, const DataSet& saved);
// Saves it, then discontinues it with the session's user as the care provider.
void SaveDiscontinuedWarning(const FacadeSession& session, int careProviderUserId, const NewWarning& warning);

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
