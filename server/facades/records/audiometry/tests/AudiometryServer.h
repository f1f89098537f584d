#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeSession.h"

#include <QDateTime>
#include <QMap>

namespace qor::test {

// The audiometry co-class on a fresh database.
class AudiometryServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby signs in "Primary care" and "Child health"; Söderby only reads "Primary care".
class AudiometryWorld : public CasebookWorld<AudiometryServer> {
protected:
    AudiometryWorld() : CasebookWorld({.norrby = {.primary = 3, .child = 3}, .soderby = {.primary = 1}}) {}

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }

public:
    // An examination of the patient: thresholds by frequency (absent: null).
    struct Audiogram {
        QMap<int, int> right = {};
        QMap<int, int> left = {};
        bool noRemarkRight = false;
        bool noRemarkLeft = false;
        QString comment = {}; // empty: null
        QDateTime dataDate = {};
        int journalTypeId = 0; // 0: "Primary care"
    };

protected:
    // Saves a new examination of the patient in Anna's session; its DataRowID.
    int AddAudiogram(const Audiogram& audiogram);

    static constexpr int kPatient = 4711;
};

} // namespace qor::test
