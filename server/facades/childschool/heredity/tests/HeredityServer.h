#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeSession.h"

#include <QDateTime>

#include <memory>

namespace qor::test {

// The heredity co-class on a fresh database.
class HeredityServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby signs in "Primary care" and "Child health"; Söderby only reads "Primary care".
class HeredityWorld : public CasebookWorld<HeredityServer> {
protected:
    HeredityWorld() : CasebookWorld({.norrby = {.primary = 3, .child = 3}, .soderby = {.primary = 1}}) {}

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

public:
    // A heredity row of the patient; the flags name the relatives it occurs in.
    struct Heredity {
        QString term;
        int termId = 0;
        bool mother = false;
        bool father = false;
        bool sibling = false;
        QString otherRelative = {}; // empty: no other relative
        bool risk = false;
        QString comment = {}; // empty: null
        QDateTime dataDate = {};
        int journalTypeId = 0; // 0: "Primary care"
    };

protected:
    // Saves a new heredity row of the patient in Anna's session; its DataRowID.
    int AddHeredity(const Heredity& heredity);

    static constexpr int kPatient = 4711;
};

} // namespace qor::test
