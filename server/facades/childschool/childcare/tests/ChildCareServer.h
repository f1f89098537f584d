#pragma once

#include "CasebookWorld.h"
#include "DataSet.h"
#include "FacadeSession.h"

#include <QDate>
#include <QString>

namespace qor::test {

// The child care co-class on a fresh database with the patient and address tables.
class ChildCareServer : public EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
};

// The casebook world with Anna's session at Norrby and an administrator's there; a child, and
// addresses to make centres, schools and care places of. "Child health" offers the child
// development module, which makes it a child health type, and both units may write it.
class ChildCareWorld : public CasebookWorld<ChildCareServer> {
protected:
    ChildCareWorld() : CasebookWorld({.norrby = {.primary = 3, .child = 3}, .soderby = {.primary = 1, .child = 3}}) {}

    void SetUp() override;

    // Makes the journal type offer the child development module.
    void OfferChildDevelopment(int journalTypeId);

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna, m_norrby}; }
    FacadeSession Admin() const { return {kEmbeddedServerName, m_admin, m_norrby}; }

    // A patient "Family, Given" born on that day, with a code number of type "C"; its id.
    int AddPatient(const QString& name, const QDate& birthDate, const QString& sex = QStringLiteral("F"));
    // An address of the register; its id.
    int AddAddress(const QString& name, const QString& city = QStringLiteral("Malmö"));
    // Marks the address a centre of the unit (0: of none), active or not.
    void AddCentre(int addressId, int unitId, bool active = true);
    void AddResponsible(int centreId, int userId, bool active = true);
    // Marks the address in childcare_schools or childcare_care_places.
    void MarkAddress(const QString& table, int addressId, bool active = true);

    // Saves a new centre registration of the patient in Anna's session; its CCItemID.
    QString AddRegistration(int patientId, int centreId, const QDate& start, const QDate& end = {}, int personId = 0,
                            const QString& comment = {});

    QString m_admin;
    int m_adminUserId = 0;
    int m_childPatient = 0;
};

} // namespace qor::test
