#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeSession.h"
#include "TalonLvFacade.h"

#include <QDate>

namespace qor::test {

// The talon co-class on a fresh database.
class TalonLvServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Anna writes in "Primary care" at Norrby; Bo at Söderby only reads it. "Primary care" offers the
// talon module. Märta is a patient.
class TalonLvWorld : public CasebookWorld<TalonLvServer> {
protected:
    TalonLvWorld() : CasebookWorld({.norrby = {.primary = 3}, .soderby = {.primary = 1}}) {}

    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    // A new talon of Märta in Anna's casebook from start, open, with the main diagnosis "J06.9",
    // as NewTalon gives it and filled; its four recordsets, positioned on the talon row.
    TalonLvFacade::Talon NewMartaTalon(const QDate& start);
    // Saves the talon as Anna with that start number; its id.
    QString Save(TalonLvFacade::Talon& talon, int startNumber = 0);
    // A saved talon of Märta from start, with Anna's series started at 1 when it was not yet.
    QString AddMartaTalon(const QDate& start);

    // Stores Märta's talon attributes as Anna.
    void SaveMartaInfo(const QString& payer, const QString& insurer, const QString& territory, const QString& groups);

    int m_marta = 0;
};

} // namespace qor::test
