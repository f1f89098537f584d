#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeSession.h"

#include <QDateTime>

#include <optional>

namespace qor::test {

// The optometry co-class on a fresh database.
class OptometryServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby signs in "Primary care" and "Child health"; Söderby only reads "Primary care".
class OptometryWorld : public CasebookWorld<OptometryServer> {
protected:
    OptometryWorld() : CasebookWorld({.norrby = {.primary = 3, .child = 3}, .soderby = {.primary = 1}}) {}

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }

public:
    // An examination of the patient; absent values are null.
    struct Optometry {
        std::optional<int> method = {};
        QString methodText = {}; // empty: null
        std::optional<double> withoutRight = {};
        std::optional<double> withoutLeft = {};
        std::optional<double> withRight = {};
        std::optional<double> withLeft = {};
        std::optional<double> binocular = {};
        std::optional<bool> colorDefect = {};
        QString comment = {}; // empty: null
        QDateTime dataDate = {};
        int journalTypeId = 0; // 0: "Primary care"
    };

protected:
    // Saves a new examination of the patient in Anna's session; its DataRowID.
    int AddOptometry(const Optometry& optometry);

    static constexpr int kPatient = 4711;
};

} // namespace qor::test
