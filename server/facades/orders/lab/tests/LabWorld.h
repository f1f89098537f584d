#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "LabFacade.h"

namespace qor::test {

// The lab facade on a fresh database.
class LabServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby signs in "Primary care"; Söderby only reads it. Märta and Karl are patients; the
// laboratory "Klinlab" takes electronic orders and has the catalogue "Kemi" (P-Glukos, and B-Hb
// for results only, which asks for the additional information "Fastande"), "Mikrolab" for
// Söderby only keeps its catalogue outside.
class LabWorld : public CasebookWorld<LabServer> {
protected:
    LabWorld() : CasebookWorld({.norrby = {.primary = 3}, .soderby = {.primary = 1}}) {}

    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    void Exec(const QString& statement);
    // A laboratory of the unit, or of every unit for a null one.
    int AddLaboratory(const QString& name, const QString& eid, const QVariant& unit);
    // A catalogue the laboratory offers.
    int AddCatalog(int addressId, const QString& name);

    // An order as the editor writes it; Märta's "Primary care" unless given.
    struct Order {
        QStringList analyses = {QStringLiteral("P-Glukos")};
        int laboratory = -1; // Klinlab unless given
        QString priority = QStringLiteral("R");
        int patient = 0;
        bool sign = false;
    };
    LabFacade::OrderSet NewOrderSet(const Order& order);
    int Save(LabFacade::OrderSet& set, const FacadeSession& session);
    int SaveOrder(const Order& order);
    // A result of Märta with one group and the lines given as "analysis=value".
    int SaveResult(const QVariant& order, const QStringList& lines, const QString& text = QString());

    static QStringList Column(DataSet& rows, const QString& field);

    int m_marta = 0;
    int m_karl = 0;
    int m_klinlab = 0;
    int m_mikrolab = 0;
    int m_kemi = 0;
};

} // namespace qor::test
