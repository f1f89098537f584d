#pragma once

#include "CasePlanFacade.h"
#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeProxy.h"

#include <QDate>

namespace qor::test {

// The case and occasion-template facades on a fresh database, with the tables of the diagnosis
// and health-issue rows a case may name.
class CasePlanServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// Norrby writes "Primary care" and reads "School health"; Söderby writes "School health". Märta
// and Karl are patients; "Care plan" and "Follow-up" are the case types.
class CasePlanWorld : public CasebookWorld<CasePlanServer> {
protected:
    CasePlanWorld() : CasebookWorld({.norrby = {.primary = 2, .school = 1}, .soderby = {.school = 2}}) {}

    void SetUp() override;

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo, m_soderby}; }

    struct PlanActivity {
        QString name;
        int status = CasePlanFacade::csActive;
        QString module = {};
    };
    struct PlanOccasion {
        QString name;
        int status = CasePlanFacade::csActive;
        QList<PlanActivity> activities = {};
    };
    struct PlanCase {
        QString name = QStringLiteral("Asthma plan");
        int patientId = 0;     // Märta
        int journalTypeId = 0; // "Primary care"
        QVariant type = {};    // "Care plan"; 0 for none
        int status = CasePlanFacade::csActive;
        QList<PlanOccasion> occasions = {};
        QList<int> careProviderDataIds = {}; // anna's
    };

    // The five recordsets of a new case as the editor fills them.
    CasePlanFacade::CaseRecordsets NewCaseRecordsets(const PlanCase& plan);
    // Stores a new case through the facade as the session; its GUID.
    QString AddCase(const FacadeSession& session, const PlanCase& plan);
    // Column values of the rows, as texts.
    static QStringList Column(DataSet& rows, const QString& field);

    int m_marta = 0;
    int m_karl = 0;
    int m_carePlanType = 0;
    int m_followUpType = 0;
};

} // namespace qor::test
