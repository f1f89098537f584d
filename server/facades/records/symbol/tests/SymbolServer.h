#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeSession.h"

#include <QDateTime>

#include <memory>

namespace qor::test {

// The symbol co-class, data rows and own operations, on a fresh database.
class SymbolServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby signs in "Primary care" and "School health"; Söderby only reads "Primary care".
class SymbolWorld : public CasebookWorld<SymbolServer> {
protected:
    SymbolWorld() : CasebookWorld({.norrby = {.primary = 3, .school = 3}, .soderby = {.primary = 1}}) {}

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    // A catalogue entry of the journal type after the ones added before; its SymbolId.
    int AddCatalogueSymbol(int journalTypeId, const QString& name, const QByteArray& image, const QString& description = {});

    struct Symbol {
        QString name;
        QByteArray image = {};
        QString comment = {};
        QDateTime dataDate = {};
        int journalTypeId = 0; // 0: "Primary care"
    };
    // Saves a new symbol of the patient in Anna's session; its row as saved.
    std::unique_ptr<DataSet> AddSymbol(const Symbol& symbol);
    int AddSymbolId(const Symbol& symbol);

    static constexpr int kPatient = 4711;
};

} // namespace qor::test
