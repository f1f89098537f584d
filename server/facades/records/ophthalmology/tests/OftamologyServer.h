#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeSession.h"

#include <QDateTime>
#include <QMap>

namespace qor::test {

// The ophthalmology co-class and the diagnoses on a fresh database (the term tables come with
// the casebook module tests).
class OftamologyServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby signs in "Primary care" and "Child health"; Söderby only reads "Primary care".
class OftamologyWorld : public CasebookWorld<OftamologyServer> {
protected:
    OftamologyWorld() : CasebookWorld({.norrby = {.primary = 3, .child = 3}, .soderby = {.primary = 1}}) {}

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }

public:
    // An examination of the patient: field values by name (see OftamologyFacade.h), the rest null.
    struct Oftamology {
        QMap<QString, QVariant> values = {};
        QDateTime dataDate = {};
        int journalTypeId = 0; // 0: "Primary care"
    };

protected:
    // Saves a new examination of the patient in Anna's session; its DataRowID.
    int AddOftamology(const Oftamology& oftamology);
    // A term at the end of the term list; its id. The term tables must be there.
    int AddListTerm(int list, const QString& name);

    static constexpr int kPatient = 4711;
};

} // namespace qor::test
